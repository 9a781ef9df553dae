// Files that are edited in memory and reach the disk whole, or not at all, when they are closed. Main thread only.
#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "port/files.h"

namespace vrk {

// Dropping one without closing it discards the changes.
struct MemoryFile {
    std::string path;
    std::vector<uint8_t> data;
    uint32_t position = 0;
};

enum class FileDisposition : uint8_t {
    CreateAlways = 2,
    OpenExisting = 3, // a missing file opens as empty
};

// As much as a memory file can hold.
constexpr uint32_t LargestMemoryFile = std::numeric_limits<uint32_t>::max();

// Null when an existing file cannot be read, is not a regular file or is larger than `largestSize`: it must then be
// left alone.
std::unique_ptr<MemoryFile> CreateFileA(std::string_view path, FileDisposition disposition,
                                        uint32_t largestSize = LargestMemoryFile);

// Returns the number of bytes copied, which is less than asked for at the end of the file.
uint32_t ReadMemoryFile(MemoryFile &file, std::span<uint8_t> bytes);

void WriteMemoryFile(MemoryFile &file, std::span<const uint8_t> bytes);

// Also grows the file, with zeros, to hold a byte at that offset.
void SetFilePointer(MemoryFile &file, uint32_t offset);

// Cuts the file at its position.
void SetEndOfMemoryFile(MemoryFile &file);

uint32_t GetMemoryFileSize(const MemoryFile &file);

// Writes the file to disk. On failure it tells the player, leaves the old file whole and returns false.
bool CloseFileOrEventHandle(std::unique_ptr<MemoryFile> file);

// What a kind of file can tell of its own contents, read through the file, so that none needs to be held whole.
struct FileChecks {
    uint32_t largestSize; // A larger file is not of the kind.
    // Written to the end. Null for a kind that cannot tell, such as plain text: see RestoreClosedFile.
    bool (*isWhole)(OpenedFile &file);
    // Only the start of a file, its end never written. Null for a kind that cannot tell.
    bool (*isCutShort)(OpenedFile &file);
    // How much of a whole file reads as its user will read it, higher for more: a file can be damaged after it was
    // written whole. Null for a kind where being whole is all there is to tell.
    int (*readability)(OpenedFile &file) = nullptr;
};

// When the program or the machine stopped while a file was being closed, the file may be missing, its old or new
// contents left beside it. This puts back the newest whole one of those that read best.
// An empty or cut short file counts as missing; nothing happens while any other file is there. Where the kind cannot
// tell whether the new contents are whole, they are taken only when the old stand aside, which they do once the new
// have reached the disk.
void RestoreClosedFile(const std::string &path, const FileChecks &checks);

} // namespace vrk
