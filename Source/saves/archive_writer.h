// The writer of save archives, which are MPQ files of format 0.
//
// An archive is edited as a value in memory and reaches the disk whole, when it is flushed. One that is dropped, or
// caught by a fatal error, leaves its file as it was.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/bytes.h"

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
    static std::optional<SaveArchive> FromBytes(Bytes bytes); // which the archive keeps as its file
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

// False when the entry's flags or its table of sectors are not as this writer leaves them.
bool IsArchiveEntryIntact(const SaveArchive &archive, std::string_view name);

// These two replace any entry that has the name.
void StoreArchiveEntry(SaveArchive &archive, std::string_view name, ByteSpan data);
void RenameArchiveEntry(SaveArchive &archive, std::string_view from, std::string_view to);

// Returns whether there was such an entry.
bool RemoveArchiveEntry(SaveArchive &archive, std::string_view name);

// Puts back an archive that a flush, cut short by a crash or a power cut, left only beside its path, provided that it
// is sound. Does nothing while the file exists, unless it is empty or shorter than its header says.
void RestoreArchiveFile(const std::string &path);

// A missing file is an archive without entries, once RestoreArchiveFile has found nothing to put in its place.
// Nothing when the file cannot be read or is damaged.
std::optional<SaveArchive> OpenArchiveFile(const std::string &path);

// Replaces the file. On failure the player has been told, and the old file stands.
[[nodiscard]] bool FlushSaveArchive(const SaveArchive &archive, const std::string &path);

} // namespace vrk
