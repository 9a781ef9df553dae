// Whole files on disk.
#pragma once

#include <cstdio>
#include <memory>
#include <string>

#include "base/bytes.h"

namespace vrk {

struct CloseFile {
    void operator()(std::FILE *file) const { std::fclose(file); }
};
using DiskFile = std::unique_ptr<std::FILE, CloseFile>;

enum class ReadResult : uint8_t { Read, Missing, Failed };

ReadResult ReadDiskFile(const std::string &path, Bytes &contents);

// Writes beside the file and renames, so that a failure leaves the old contents whole.
bool ReplaceDiskFile(const std::string &path, ByteSpan contents);

// The game writes its paths with backslashes.
std::string WithForwardSlashes(std::string_view path);

// Empty when the path is not a symbolic link.
std::string ReadLinkTarget(const std::string &path);

} // namespace vrk
