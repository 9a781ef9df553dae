/*
 * Keeps a file's whole content in memory while it is open. CreateFileA sets up the buffer, reads
 * and writes start at one shared position and advance it, and CloseFileOrEventHandle puts the
 * buffer on disk. Until that close, no change made here reaches the disk.
 */
#include "port/memory_file.h"

#include <algorithm>

#include "host/disk.h"
#include "port/front_end.h"

namespace vrk {
namespace {

void GrowTo(MemoryFile &file, size_t size)
{
    if (file.data.size() < size)
        file.data.resize(size);
}

} // namespace

std::unique_ptr<MemoryFile> CreateFileA(std::string_view path, FileDisposition disposition, uint32_t largestSize)
{
    auto file = std::make_unique<MemoryFile>();
    file->path = WithForwardSlashes(path);
    std::fprintf(stderr, "DUMMY: %s : file: %s (%s)\n", __func__, std::string(path).c_str(), file->path.c_str());
    // Other dispositions start with an empty buffer and do not read the disk.
    if (disposition == FileDisposition::OpenExisting
        && ReadDiskFile(file->path, file->data, largestSize) == ReadResult::Failed)
        return nullptr;
    return file;
}

uint32_t ReadMemoryFile(MemoryFile &file, std::span<uint8_t> bytes)
{
    if (file.position >= file.data.size())
        return 0;
    // The position is below the size here, so the subtraction cannot wrap. At 8 of 10 bytes, a
    // request for 4 yields 2.
    const auto count = static_cast<uint32_t>(std::min(bytes.size(), file.data.size() - file.position));
    std::copy_n(file.data.begin() + file.position, count, bytes.begin());
    file.position += count;
    return count;
}

void WriteMemoryFile(MemoryFile &file, std::span<const uint8_t> bytes)
{
    if (bytes.empty())
        return;
    GrowTo(file, file.position + bytes.size());
    std::copy(bytes.begin(), bytes.end(), file.data.begin() + file.position);
    file.position += static_cast<uint32_t>(bytes.size());
}

void SetFilePointer(MemoryFile &file, uint32_t offset)
{
    file.position = offset;
    // Seeking to 100 in an empty file makes it 101 bytes long; SetEndOfMemoryFile then cuts it to
    // 100.
    GrowTo(file, size_t{offset} + 1);
}

void SetEndOfMemoryFile(MemoryFile &file)
{
    file.data.resize(file.position);
}

uint32_t GetMemoryFileSize(const MemoryFile &file)
{
    return static_cast<uint32_t>(file.data.size());
}

// Takes ownership, so the buffer is gone after the call even when saving failed. A null file
// returns false without a dialog.
bool CloseFileOrEventHandle(std::unique_ptr<MemoryFile> file)
{
    if (file == nullptr)
        return false;
    if (ReplaceDiskFile(file->path, file->data))
        return true;
    UiRunErrorDialog("Out of Disk Space", "Failed to save, please free some disk space and try again.");
    return false;
}

void RestoreClosedFile(const std::string &path, const FileChecks &checks)
{
    if (RestoreDiskFile(path, checks))
        std::fprintf(stderr, "Restored file: %s\n", path.c_str());
}

} // namespace vrk
