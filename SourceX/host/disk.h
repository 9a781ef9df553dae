// Whole files on disk.
#pragma once

#include <cstdio>
#include <memory>
#include <string>

#include "base/bytes.h"
#include "port/memory_file.h"

namespace vrk {

struct CloseFile {
    void operator()(std::FILE *file) const { std::fclose(file); }
};
using DiskFile = std::unique_ptr<std::FILE, CloseFile>;

enum class ReadResult : uint8_t { Read, Missing, Failed };

// Reads only a regular file, and none larger than `largestSize`: a device may never end, and a pipe may never answer.
// Contents that cannot be read are left empty.
ReadResult ReadDiskFile(const std::string &path, Bytes &contents, uint64_t largestSize = LargestMemoryFile);

// The calls through which files are opened, written, renamed and removed, one for each step, so that a test can put a
// stricter file system in their place. Each fails as its C library counterpart does, and sets errno.
struct FileSystemCalls {
    int (*openToRead)(const char *path); // a descriptor that never blocks, or -1
    std::FILE *(*open)(const char *path, const char *mode);
    size_t (*write)(ByteSpan bytes, std::FILE *file); // the number of bytes written
    int (*sync)(std::FILE *file);                     // to the disk itself, where the platform can tell it
    int (*close)(std::FILE *file);                    // which releases the file even when it fails
    int (*rename)(const char *from, const char *to);
    int (*remove)(const char *path);
    int (*syncFolder)(const char *path); // its names, to the disk, where the platform can
};

extern const FileSystemCalls systemFileCalls;
extern FileSystemCalls fileSystem;

// Writes beside the file, flushes that to the disk and renames, so that a failure leaves the old contents whole.
// Where the file system will not rename over a file, the old one stands aside under another name until the new one
// is in place: at every moment one of them lies whole where RestoreDiskFile looks. Then the folder is flushed too.
bool ReplaceDiskFile(const std::string &path, ByteSpan contents);

// Brings back a file that was being replaced when the program or the machine stopped, and so was left only beside
// its path, as RestoreClosedFile tells. False when the file is there already, or nothing whole was left.
bool RestoreDiskFile(const std::string &path, const FileChecks &checks);

// The game writes its paths with backslashes.
std::string WithForwardSlashes(std::string_view path);

// Empty when the path is not a symbolic link.
std::string ReadLinkTarget(const std::string &path);

} // namespace vrk
