// Reading the game's data and the save archives, and finding the program's own directory. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vrk {

// An open file, loose or inside an archive. It must not outlive its archive.
class VFile {
public:
    virtual ~VFile() = default;

    virtual uint32_t size() const = 0;

    // Fills all of `bytes` from the start of the file; false when the file is shorter or damaged.
    virtual bool read(std::span<uint8_t> bytes) = 0;
};

// An MPQ archive, open for reading.
class VArchive {
public:
    virtual ~VArchive() = default;

    // Null when the archive has no such entry.
    virtual std::unique_ptr<VFile> open(std::string_view name) = 0;
};

// Opens a data file such as "Levels\\L1Data\\L1.CEL": a loose file overrides the patch archive, which overrides the
// main archive. Null, and logged, when it is found nowhere.
std::unique_ptr<VFile> VFileOpenFile(std::string_view name);

// The whole of a data file that the game can do without. Empty when it is missing or unreadable.
std::vector<uint8_t> ReadOptionalFile(std::string_view name);

// Null when the file is missing or is not an archive.
std::unique_ptr<VArchive> VFileOpenArchive(const std::string &path);

// A file that was checked as it was opened, and is read from what was opened: whatever takes its path afterwards,
// even a pipe, changes nothing that is read through it.
class OpenedFile {
public:
    virtual ~OpenedFile() = default;

    // As it was when the file was opened.
    virtual uint64_t size() const = 0;

    // Fills all of `bytes` from `offset`; false when the file is shorter there or cannot be read.
    virtual bool readAt(uint64_t offset, std::span<uint8_t> bytes) = 0;
};

// Opens only a regular file no larger than `largestSize`, and never waits for one. Null otherwise.
std::unique_ptr<OpenedFile> OpenCheckedFile(const std::string &path, uint64_t largestSize);

// Where the settings, saves, screenshots and data archives live, with its final slash.
const std::string &ProgramDirectory();

bool FileExists(const std::string &path);

void DeleteFileByPath(std::string_view path);

// The name of this machine, cut to 15 characters.
std::string GetComputerNameA();

} // namespace vrk
