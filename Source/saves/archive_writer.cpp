/*
 * Edits a save archive as a SaveArchive value: two tables and the file's bytes, with every offset
 * counted from the start of the file. Opening reads the tables, settles which entries keep their
 * blocks, makes the holes match the gaps, and only then reads the bytes. Storing, renaming and
 * removing go through the hash slot that a name leads to and the block that the slot points at.
 * Holes are blocks in the same table, so freeing space can itself need an empty block.
 */
#include "saves/archive_writer.h"

#include <algorithm>
#include <utility>

#include "port/compression.h"
#include "port/fatal.h"
#include "port/memory_file.h"
#include "saves/archive_cipher.h"
#include "saves/save_entries.h"

namespace vrk {
namespace {

// What compression saves stays with the entry unless it is at least this much.
constexpr uint32_t SmallestSurplusReleased = 1024;

void CopyTo(Bytes &file, uint32_t offset, ByteSpan bytes)
{
    std::copy(bytes.begin(), bytes.end(), file.begin() + offset);
}

// The table of sector offsets, and the sectors: each imploded if that makes it smaller.
Bytes PackSectors(ByteSpan data)
{
    // The first offset is the table's own size, and one more follows each sector, so the last
    // marks the end. For 5000 bytes the table takes (2 + 1) * 4 = 12 bytes; if the sectors of 4096
    // and 904 shrink to 1000 and 300, the offsets are 12, 1012 and 1312. Empty data gives the
    // single offset 4.
    const uint32_t tableSize = SectorTableSize(data.size());
    ByteWriter packed(ByteOrder::Little);
    Bytes sectors;
    packed.uint32(tableSize);
    for (size_t offset = 0; offset < data.size(); offset += ArchiveSectorSize) {
        const ByteSpan plain = data.subspan(offset, std::min<size_t>(ArchiveSectorSize, data.size() - offset));
        Bytes sector(plain.begin(), plain.end());
        sector.resize(ImplodeBuffer(sector));
        sectors.insert(sectors.end(), sector.begin(), sector.end());
        packed.uint32(tableSize + sectors.size());
    }
    packed.bytes(sectors);
    return packed.release();
}

// The header's first fields, the same in every archive, and then its size, which the file falls short of.
bool IsCutShort(OpenedFile &file)
{
    constexpr size_t SizeField = 8;
    const Bytes header = ArchiveHeader(0);
    // A file shorter than 12 bytes is compared as far as it goes and, if it agrees, counts as cut
    // short.
    Bytes start(std::min<uint64_t>(file.size(), SizeField + 4));
    if (!file.readAt(0, start))
        return false;
    if (!std::equal(start.begin(), start.begin() + std::min(start.size(), SizeField), header.begin()))
        return false;
    return start.size() < SizeField + 4
           || ByteReader(ByteSpan(start).subspan(SizeField), ByteOrder::Little).read<uint32_t>() > file.size();
}

// The name must not be live yet, so callers remove it first. A deleted slot is taken as readily as
// one never used, since the search has already shown that the name does not lie further on.
void AddArchiveEntry(SaveArchive &archive, std::string_view name, uint32_t blockIndex)
{
    if (FindArchiveEntry(archive.hashTable, name) >= 0)
        FatalError("Hash collision between \"%s\" and existing file\n", std::string(name).c_str());
    const uint32_t home = HashArchiveName(name, ArchiveHash::HomeSlot);
    for (uint32_t probe = 0; probe < ArchiveTableEntries; probe++) {
        ArchiveHashEntry &entry = archive.hashTable[ProbedSlot(home, probe)];
        if (!entry.isLive()) {
            entry = {HashArchiveName(name, ArchiveHash::NameA), HashArchiveName(name, ArchiveHash::NameB), 0, 0,
                     blockIndex};
            return;
        }
    }
    FatalError("Out of hash space");
}

// The entry stays empty until the caller fills it, so a second call before that returns the same
// one.
ArchiveBlockEntry &EmptyBlock(SaveArchive &archive)
{
    const auto block = std::find(archive.blockTable.begin(), archive.blockTable.end(), ArchiveBlockEntry{});
    if (block == archive.blockTable.end())
        FatalError("Out of free block entries");
    return *block;
}

// From the first hole that is large enough, or else from the end of the file.
uint32_t TakeArchiveSpace(SaveArchive &archive, uint32_t size)
{
    // Holes are tried in table order, not by offset. Taking 3000 bytes from a hole of 5000 at
    // 70000 returns 70000 and leaves {73000, 2000}; an exact fit empties the hole's block.
    for (ArchiveBlockEntry &hole : archive.blockTable) {
        if (!hole.isFreeSpace() || hole.allocatedSize < size)
            continue;
        const uint32_t offset = hole.offset;
        const uint32_t left = hole.allocatedSize - size;
        hole = left == 0 ? ArchiveBlockEntry{} : ArchiveBlockEntry{offset + size, left};
        return offset;
    }
    const auto offset = static_cast<uint32_t>(archive.file.size());
    archive.file.resize(archive.file.size() + size);
    return offset;
}

void ReleaseArchiveSpace(SaveArchive &archive, uint32_t offset, uint32_t size)
{
    ArchiveBlockEntry hole{offset, size};
    const auto touchesHole = [&hole](const ArchiveBlockEntry &block) {
        return block.isFreeSpace() && (block.end() == hole.offset || block.offset == hole.end());
    };
    // A hole can touch on either side, so the merged range is looked up again. Freeing 1000 bytes
    // at 70000 between {69000, 1000} and {71000, 500} gives {69000, 2500}. Both old blocks are
    // cleared, which leaves room to record the merged one.
    for (;;) {
        const auto neighbour = std::find_if(archive.blockTable.begin(), archive.blockTable.end(), touchesHole);
        if (neighbour == archive.blockTable.end())
            break;
        hole = {std::min(hole.offset, neighbour->offset), hole.allocatedSize + neighbour->allocatedSize};
        *neighbour = {};
    }

    if (hole.end() > archive.file.size())
        FatalError("MPQ free list error");
    if (hole.end() == archive.file.size())
        archive.file.resize(hole.offset);
    else
        EmptyBlock(archive) = hole;
}

// Reserves the most that the entry can need, then gives back what packing saves. For 5000 bytes,
// 5012 are reserved; if they pack to 1312, the surplus of 3700 is released, while one of 1000
// would stay in the block. The data must not point into archive.file, which can move as it grows.
void WriteArchiveEntryData(SaveArchive &archive, ArchiveBlockEntry &block, ByteSpan data)
{
    const auto size = static_cast<uint32_t>(data.size());
    const uint32_t reserved = size + SectorTableSize(size);
    // The block is filled in before any surplus is released, or EmptyBlock could pick this very
    // one for the hole.
    block = {TakeArchiveSpace(archive, reserved), reserved, size, ImplodedEntryFlags};
    const Bytes packed = PackSectors(data);
    CopyTo(archive.file, block.offset, packed);

    const uint32_t surplus = reserved - static_cast<uint32_t>(packed.size());
    if (surplus >= SmallestSurplusReleased) {
        block.allocatedSize -= surplus;
        ReleaseArchiveSpace(archive, block.end(), surplus);
    }
}

bool IsWhole(OpenedFile &file)
{
    std::vector<ArchiveHashEntry> hashTable;
    std::vector<ArchiveBlockEntry> blockTable;
    return ReadArchiveTables(file, hashTable, blockTable) == ArchiveShape::Whole;
}

// The hash slots of the entries, in the order in which they claim their bytes.
std::vector<uint32_t> ClaimingOrder(const SaveArchive &archive, const std::vector<std::string> *keptNames)
{
    // Null keeps every live entry, while an empty list keeps none. A name given twice yields its
    // slot twice, and DropUnkeptEntries passes over the second.
    std::vector<uint32_t> slots;
    if (keptNames != nullptr) {
        for (const std::string &name : *keptNames) {
            if (const int slot = FindArchiveEntry(archive.hashTable, name); slot >= 0)
                slots.push_back(slot);
        }
        return slots;
    }
    for (uint32_t slot = 0; slot < ArchiveTableEntries; slot++) {
        if (archive.hashTable[slot].isLive())
            slots.push_back(slot);
    }
    return slots;
}

// In the data area of a file of that size, and clear of the blocks taken.
bool LiesApart(const ArchiveBlockEntry &block, const std::vector<ArchiveBlockEntry> &taken, uint64_t fileSize)
{
    // Summed in 64 bits, since in a damaged table an offset plus a size can pass 32. Blocks that
    // only touch count as apart.
    const auto endOf = [](const ArchiveBlockEntry &each) { return uint64_t{each.offset} + each.allocatedSize; };
    return block.offset >= ArchiveDataOffset && endOf(block) <= fileSize
           && std::ranges::all_of(taken, [&](const ArchiveBlockEntry &other) {
                  return endOf(block) <= other.offset || endOf(other) <= block.offset;
              });
}

// Names that are not kept, and blocks that no name leads to, are let go; so is every entry that claims more than any
// entry can hold, which could never be read. In a damaged file, so is every entry whose name leads to no block, or
// whose block lies outside the data, or on a part of the file that one before it has taken: which of the two is right
// cannot be told, and keeping both would let the next entry written into the space of one overwrite the other.
void DropUnkeptEntries(SaveArchive &archive, const std::vector<std::string> *keptNames, uint64_t fileSize)
{
    std::vector<bool> kept(ArchiveTableEntries);
    std::vector<bool> named(ArchiveTableEntries);
    std::vector<ArchiveBlockEntry> taken;
    for (const uint32_t slot : ClaimingOrder(archive, keptNames)) {
        const uint32_t index = archive.hashTable[slot].blockIndex;
        if (index >= ArchiveTableEntries || named[index])
            continue;
        // An entry claims just the part it can fill, so spare space that runs into another block
        // does not cost that block its place.
        ArchiveBlockEntry filled = archive.blockTable[index];
        filled.allocatedSize = FilledSize(filled);
        if (filled.flags == 0 || filled.fileSize > LargestEntry || !LiesApart(filled, taken, fileSize))
            continue;
        kept[slot] = true;
        named[index] = true;
        taken.push_back(filled);
    }
    for (uint32_t slot = 0; slot < ArchiveTableEntries; slot++) {
        ArchiveHashEntry &entry = archive.hashTable[slot];
        if (entry.isLive() && !kept[slot])
            entry.blockIndex = ArchiveHashEntry::Deleted;
    }
    for (uint32_t index = 0; index < ArchiveTableEntries; index++) {
        ArchiveBlockEntry &block = archive.blockTable[index];
        if (named[index])
            block.allocatedSize = FilledSize(block);
        else if (!block.isFreeSpace())
            block = {};
    }
}

// Makes the free space exactly the gaps between the entries, as this writer leaves it, and returns where the last
// entry ends. Where the block table has no room for a gap, its space stays unused.
uint32_t AccountForFreeSpace(SaveArchive &archive)
{
    std::vector<ArchiveBlockEntry> entries;
    std::vector<ArchiveBlockEntry> holes;
    for (const ArchiveBlockEntry &block : archive.blockTable) {
        if (block.isFreeSpace())
            holes.push_back(block);
        else if (block != ArchiveBlockEntry{})
            entries.push_back(block);
    }
    const auto byOffset = [](const ArchiveBlockEntry &a, const ArchiveBlockEntry &b) { return a.offset < b.offset; };
    std::sort(entries.begin(), entries.end(), byOffset);
    std::sort(holes.begin(), holes.end(), byOffset);

    std::vector<ArchiveBlockEntry> gaps;
    uint32_t end = ArchiveDataOffset;
    // With entries of 1000 bytes at 65640, where the data starts, and of 500 at 67000, the one gap
    // is {66640, 360} and the end is 67500. The entries must not overlap, which DropUnkeptEntries
    // has seen to.
    for (const ArchiveBlockEntry &entry : entries) {
        if (entry.offset > end)
            gaps.push_back({end, entry.offset - end});
        end = entry.end();
    }
    // Holes that already match keep their places in the block table, so an archive of this
    // writer's is not rearranged by being read.
    if (gaps == holes)
        return end;

    for (ArchiveBlockEntry &block : archive.blockTable) {
        if (block.isFreeSpace())
            block = {};
    }
    for (const ArchiveBlockEntry &gap : gaps) {
        const auto empty = std::find(archive.blockTable.begin(), archive.blockTable.end(), ArchiveBlockEntry{});
        if (empty == archive.blockTable.end())
            break;
        *empty = gap;
    }
    return end;
}

} // namespace

// The file starts with room for the header and tables, so that offsets in memory are those on
// disk.
SaveArchive::SaveArchive() : hashTable(ArchiveTableEntries), blockTable(ArchiveTableEntries), file(ArchiveDataOffset) {}

SaveArchive::SaveArchive(Bytes contents) : file(std::move(contents)) {}

std::optional<SaveArchive> SaveArchive::FromBytes(ByteSpan bytes)
{
    FileOfBytes file(bytes);
    return Read(file, nullptr);
}

std::optional<SaveArchive> SaveArchive::Read(OpenedFile &file, const std::vector<std::string> *keptNames)
{
    SaveArchive archive(Bytes{});
    if (ReadArchiveTables(file, archive.hashTable, archive.blockTable) == ArchiveShape::Foreign)
        return std::nullopt;
    // The tables are settled before the bytes are read, because the end of the last entry kept
    // decides how much is read. It lies within the file, as each entry kept does.
    DropUnkeptEntries(archive, keptNames, file.size());
    archive.file.resize(AccountForFreeSpace(archive));
    if (!file.readAt(0, archive.file))
        return std::nullopt;
    return archive;
}

Bytes SaveArchive::toBytes() const
{
    Bytes bytes = file;
    CopyTo(bytes, 0, ArchiveHeader(bytes.size()));
    WriteArchiveTables(bytes, hashTable, blockTable);
    return bytes;
}

void StoreArchiveEntry(SaveArchive &archive, std::string_view name, ByteSpan data)
{
    // The old entry goes first, so that its space and block can serve the new one. Adding the name
    // changes only the hash table, so the reference to the block stays good.
    RemoveArchiveEntry(archive, name);
    ArchiveBlockEntry &block = EmptyBlock(archive);
    AddArchiveEntry(archive, name, static_cast<uint32_t>(&block - archive.blockTable.data()));
    WriteArchiveEntryData(archive, block, data);
}

void RenameArchiveEntry(SaveArchive &archive, std::string_view from, std::string_view to)
{
    const int slot = FindArchiveEntry(archive.hashTable, from);
    if (slot < 0)
        return;
    // The old name is let go before `to` is removed. If both are the same, the removal then finds
    // nothing and the data stays; the other way round it would be lost.
    const uint32_t blockIndex = std::exchange(archive.hashTable[slot].blockIndex, ArchiveHashEntry::Deleted);
    RemoveArchiveEntry(archive, to);
    AddArchiveEntry(archive, to, blockIndex);
}

bool RemoveArchiveEntry(SaveArchive &archive, std::string_view name)
{
    const int slot = FindArchiveEntry(archive.hashTable, name);
    if (slot < 0)
        return false;
    const uint32_t blockIndex = std::exchange(archive.hashTable[slot].blockIndex, ArchiveHashEntry::Deleted);
    // The block is emptied before its space is released, so that there is an empty one if the
    // space has to be recorded as a hole.
    const ArchiveBlockEntry block = std::exchange(archive.blockTable[blockIndex], {});
    ReleaseArchiveSpace(archive, block.offset, block.allocatedSize);
    return true;
}

void RestoreArchiveFile(const std::string &path)
{
    const FileChecks saveFileChecks{
        .largestSize = LargestSaveSize,
        .isWhole = IsWhole,
        .isCutShort = IsCutShort,
        .readability = [](OpenedFile &file) { return static_cast<int>(ReadabilityOfSave(file)); },
    };
    RestoreClosedFile(path, saveFileChecks);
}

namespace {

std::optional<SaveArchive> OpenArchive(const std::string &path, const std::vector<std::string> *keptNames)
{
    RestoreArchiveFile(path);
    const std::unique_ptr<OpenedFile> file = OpenCheckedFile(path, LargestSaveSize);
    // A file that exists but does not open gives nothing, not an empty archive, which a later
    // flush would write over the save.
    if (file == nullptr)
        return FileExists(path) ? std::nullopt : std::optional(SaveArchive());
    return file->size() == 0 ? SaveArchive() : SaveArchive::Read(*file, keptNames);
}

} // namespace

std::optional<SaveArchive> OpenArchiveFile(const std::string &path)
{
    return OpenArchive(path, nullptr);
}

std::optional<SaveArchive> OpenArchiveFile(const std::string &path, const std::vector<std::string> &keptNames)
{
    return OpenArchive(path, &keptNames);
}

bool FlushSaveArchive(const SaveArchive &archive, const std::string &path)
{
    std::unique_ptr<MemoryFile> file = CreateFileA(path, FileDisposition::CreateAlways);
    // The content is set whole before the close, whose result alone tells whether the flush
    // succeeded.
    file->data = archive.toBytes();
    return CloseFileOrEventHandle(std::move(file));
}

} // namespace vrk
