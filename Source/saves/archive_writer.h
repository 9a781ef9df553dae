// The writer of save archives, which are MPQ files of format 0, and the reader of what it writes.
//
// An archive is edited as a value in memory and reaches the disk whole, when it is flushed. One that is dropped, or
// caught by a fatal error, leaves its file as it was. Of a file that this writer did not write, only its entries are
// taken into memory, so that what is written back holds nothing else and stays within the largest save.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/bytes.h"
#include "port/files.h"

namespace vrk {

struct ArchiveHashEntry {
    static constexpr uint32_t NeverUsed = 0xFFFFFFFF;
    static constexpr uint32_t Deleted = 0xFFFFFFFE;

    uint32_t nameA = NeverUsed;
    uint32_t nameB = NeverUsed;
    uint16_t locale = 0xFFFF;
    uint16_t platform = 0xFFFF;
    uint32_t blockIndex = NeverUsed;

    bool isLive() const { return blockIndex < Deleted; }
};

struct ArchiveBlockEntry {
    uint32_t offset = 0;
    uint32_t allocatedSize = 0;
    uint32_t fileSize = 0;
    uint32_t flags = 0;

    bool operator==(const ArchiveBlockEntry &) const = default;
    bool isFreeSpace() const { return offset != 0 && fileSize == 0 && flags == 0; }
    uint32_t end() const { return offset + allocatedSize; }
};

struct SaveArchive {
    // Without entries.
    SaveArchive();

    // Nothing for bytes that are not a sound archive of this writer's.
    static std::optional<SaveArchive> FromBytes(ByteSpan bytes);

    // Reads the file only as far as its last entry. With `keptNames`, only the entries of those names are kept.
    // Entries that no name leads to, or that claim more than an entry can hold, are let go, and the free space is made
    // the gaps between the entries, as this writer leaves it; a file of this writer's comes back exactly as it was.
    static std::optional<SaveArchive> Read(OpenedFile &file, const std::vector<std::string> *keptNames);

    Bytes toBytes() const;

    std::vector<ArchiveHashEntry> hashTable;
    std::vector<ArchiveBlockEntry> blockTable;
    Bytes file; // Its header and tables are out of date.

private:
    // Its tables empty, for the caller to read from the file.
    explicit SaveArchive(Bytes contents);
};

// The largest file that the game's saves can take, by the number of their entries and the size of each. A larger
// file is no save, and is not read.
extern const uint32_t LargestSaveSize;

// An archive open for reading. Its tables are read as it is opened, and an entry only when it is asked for, so that
// what is read does not grow with the file. Only what this writer could have written is read, and all of it from the
// one file that was opened.
class ArchiveReader {
public:
    // Nothing for a file that is not a sound archive of this writer's.
    static std::optional<ArchiveReader> Open(std::unique_ptr<OpenedFile> file);
    static std::optional<ArchiveReader> Open(OpenedFile &file); // which must outlive the reader
    static std::optional<ArchiveReader> Open(ByteSpan bytes);   // which must outlive the reader

    // Null when the archive has no such entry.
    const ArchiveBlockEntry *find(std::string_view name) const;

    // Of every name in the archive, whether or not it is known.
    std::vector<ArchiveBlockEntry> namedBlocks() const;

    // The entry's data as it was stored. False when its flags or sectors are not as this writer leaves them, or
    // do not read.
    bool read(const ArchiveBlockEntry &block, Bytes &data) const;

private:
    explicit ArchiveReader(std::unique_ptr<OpenedFile> file);

    std::vector<ArchiveHashEntry> hashTable_;
    std::vector<ArchiveBlockEntry> blockTable_;
    std::unique_ptr<OpenedFile> file_;
};

// These two replace any entry that has the name.
void StoreArchiveEntry(SaveArchive &archive, std::string_view name, ByteSpan data);
void RenameArchiveEntry(SaveArchive &archive, std::string_view from, std::string_view to);

// Returns whether there was such an entry.
bool RemoveArchiveEntry(SaveArchive &archive, std::string_view name);

// Puts back an archive that a flush, cut short by a crash or a power cut, left only beside its path, provided that it
// is sound. Does nothing while the file exists, unless it is empty or shorter than its header says.
void RestoreArchiveFile(const std::string &path);

// A missing file is an archive without entries, once RestoreArchiveFile has found nothing to put in its place.
// Nothing when the file cannot be read or is damaged. The second keeps only the entries of the names given: see
// SaveArchive::Read.
std::optional<SaveArchive> OpenArchiveFile(const std::string &path);
std::optional<SaveArchive> OpenArchiveFile(const std::string &path, const std::vector<std::string> &keptNames);

// Replaces the file. On failure the player has been told, and the old file stands.
[[nodiscard]] bool FlushSaveArchive(const SaveArchive &archive, const std::string &path);

} // namespace vrk
