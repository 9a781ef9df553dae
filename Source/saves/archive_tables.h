// The header and the two tables of a save archive, an MPQ file of format 0, as its writer and its reader both see
// them: where an entry lies, and whether a file is one of ours, and whole.
#pragma once

#include <cstdint>
#include <span>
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

constexpr uint32_t ArchiveTableEntries = 2048;
constexpr uint32_t ArchiveTableSize = ArchiveTableEntries * 16;
constexpr uint32_t ArchiveBlockTableOffset = 0x68;
constexpr uint32_t ArchiveHashTableOffset = ArchiveBlockTableOffset + ArchiveTableSize;
constexpr uint32_t ArchiveDataOffset = ArchiveHashTableOffset + ArchiveTableSize;

constexpr uint32_t ArchiveSectorShift = 3;
constexpr uint32_t ArchiveSectorSize = 512 << ArchiveSectorShift;
constexpr uint32_t ImplodedEntryFlags = 0x80000100;

constexpr uint32_t SectorTableSize(size_t dataSize)
{
    return static_cast<uint32_t>((dataSize + ArchiveSectorSize - 1) / ArchiveSectorSize + 1) * 4;
}

// The part of a block that the writer fills: an entry's sectors can lie nowhere else.
uint32_t FilledSize(const ArchiveBlockEntry &block);

// The largest file that the game's saves can take, by the number of their entries and the size of each. A larger
// file is no save, and is not read.
extern const uint32_t LargestSaveSize;

// The header that the writer gives a file of that size.
Bytes ArchiveHeader(size_t archiveSize);

// How much of a file is an archive of ours. A damaged one has our header, though perhaps with a size that the file
// falls short of, and tables that read, but some of its entries do not lie whole in the file's data area, apart from
// the others, or have no block of their own in the table: so a file cut off at its end leaves it, or a table that was
// written over. Its other entries may still read.
enum class ArchiveShape : uint8_t { Foreign, Damaged, Whole };

// Reads the header and both tables, which are left empty for a foreign file.
ArchiveShape ReadArchiveTables(OpenedFile &file, std::vector<ArchiveHashEntry> &hashTable,
                               std::vector<ArchiveBlockEntry> &blockTable);

// Into a file that has room for them, after its header.
void WriteArchiveTables(std::span<uint8_t> file, const std::vector<ArchiveHashEntry> &hashTable,
                        const std::vector<ArchiveBlockEntry> &blockTable);

// The slots that a name's probe walks, from its home slot on.
constexpr uint32_t ProbedSlot(uint32_t home, uint32_t probe)
{
    return (home + probe) % ArchiveTableEntries;
}

// The hash slot of the live entry, or -1. Its block index may lie beyond the table in a damaged file.
int FindArchiveEntry(const std::vector<ArchiveHashEntry> &hashTable, std::string_view name);

// Bytes held elsewhere, read as a file.
class FileOfBytes final : public OpenedFile {
public:
    explicit FileOfBytes(ByteSpan bytes) : bytes_(bytes) {}

    uint64_t size() const override { return bytes_.size(); }
    bool readAt(uint64_t offset, std::span<uint8_t> bytes) override;

private:
    ByteSpan bytes_;
};

} // namespace vrk
