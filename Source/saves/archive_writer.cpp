#include "saves/archive_writer.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "port/compression.h"
#include "port/fatal.h"
#include "port/memory_file.h"
#include "saves/archive_cipher.h"
#include "saves/save_entries.h"

namespace vrk {
namespace {

constexpr uint32_t TableEntries = 2048;
constexpr uint32_t TableSize = TableEntries * 16;
constexpr uint32_t HeaderSize = 32;
constexpr uint32_t BlockTableOffset = 0x68;
constexpr uint32_t HashTableOffset = BlockTableOffset + TableSize;
constexpr uint32_t DataOffset = HashTableOffset + TableSize;
constexpr std::string_view BlockTableName = "(block table)";
constexpr std::string_view HashTableName = "(hash table)";

constexpr uint32_t SectorShift = 3;
constexpr uint32_t SectorSize = 512 << SectorShift;
constexpr uint32_t ImplodedEntryFlags = 0x80000100;

// What compression saves stays with the entry unless it is at least this much.
constexpr uint32_t SmallestSurplusReleased = 1024;

Bytes ArchiveHeader(size_t archiveSize)
{
    ByteWriter header(ByteOrder::Little);
    header.bytes(AsBytes("MPQ\x1A"));
    header.uint32(HeaderSize);
    header.uint32(archiveSize);
    header.uint16(0); // the format's version
    header.uint16(SectorShift);
    header.uint32(HashTableOffset);
    header.uint32(BlockTableOffset);
    header.uint32(TableEntries);
    header.uint32(TableEntries);
    return header.release();
}

template <class Stream> void Transfer(Stream &stream, ArchiveHashEntry &entry)
{
    stream.uint32(entry.nameA);
    stream.uint32(entry.nameB);
    stream.uint16(entry.locale);
    stream.uint16(entry.platform);
    stream.uint32(entry.blockIndex);
}

template <class Stream> void Transfer(Stream &stream, ArchiveBlockEntry &entry)
{
    stream.uint32(entry.offset);
    stream.uint32(entry.allocatedSize);
    stream.uint32(entry.fileSize);
    stream.uint32(entry.flags);
}

// The tables are read and written in the file itself, a word at a time, each word passing through the cipher as it
// goes. Every field of an entry lies within one word. These take only the fields that the entries have, without the
// byte streams' general field, since each save that is opened reads both tables and the work per field counts.
class TableReader {
public:
    TableReader(ByteSpan stored, std::string_view name) : stored_(stored), cipher_(name) {}

    [[gnu::always_inline]] void uint32(uint32_t &value) { value = take(32); }
    [[gnu::always_inline]] void uint16(uint16_t &value) { value = static_cast<uint16_t>(take(16)); }

private:
    [[gnu::always_inline]] uint32_t take(uint32_t bits)
    {
        if (bitsLeft_ == 0) {
            word_ = cipher_.decrypt(LoadLittle32(stored_.data() + position_));
            position_ += sizeof(word_);
            bitsLeft_ = 32;
        }
        const uint32_t value = word_;
        word_ = static_cast<uint32_t>(uint64_t{word_} >> bits);
        bitsLeft_ -= bits;
        return value;
    }

    ByteSpan stored_;
    TableCipher cipher_;
    size_t position_ = 0;
    uint32_t word_ = 0;
    uint32_t bitsLeft_ = 0;
};

class TableWriter {
public:
    TableWriter(std::span<uint8_t> stored, std::string_view name) : stored_(stored), cipher_(name) {}

    [[gnu::always_inline]] void uint32(uint32_t value) { put(value, 32); }
    [[gnu::always_inline]] void uint16(uint16_t value) { put(value, 16); }

private:
    [[gnu::always_inline]] void put(uint32_t value, uint32_t bits)
    {
        word_ |= value << bitsUsed_;
        bitsUsed_ += bits;
        if (bitsUsed_ < 32)
            return;
        StoreField(stored_.data() + position_, cipher_.encrypt(word_), ByteOrder::Little);
        position_ += sizeof(word_);
        word_ = 0;
        bitsUsed_ = 0;
    }

    std::span<uint8_t> stored_;
    TableCipher cipher_;
    size_t position_ = 0;
    uint32_t word_ = 0;
    uint32_t bitsUsed_ = 0;
};

template <class Entry> void ReadTable(std::vector<Entry> &table, ByteSpan stored, std::string_view name)
{
    TableReader reader(stored, name);
    table.resize(TableEntries);
    for (Entry &entry : table)
        Transfer(reader, entry);
}

template <class Entry>
void WriteTable(const std::vector<Entry> &table, std::span<uint8_t> stored, std::string_view name)
{
    TableWriter writer(stored, name);
    for (Entry entry : table)
        Transfer(writer, entry);
}

void CopyTo(Bytes &file, uint32_t offset, ByteSpan bytes)
{
    std::copy(bytes.begin(), bytes.end(), file.begin() + offset);
}

constexpr uint32_t SectorTableSize(size_t dataSize)
{
    return static_cast<uint32_t>((dataSize + SectorSize - 1) / SectorSize + 1) * 4;
}

// The table of sector offsets, and the sectors: each imploded if that makes it smaller.
Bytes PackSectors(ByteSpan data)
{
    const uint32_t tableSize = SectorTableSize(data.size());
    ByteWriter packed(ByteOrder::Little);
    Bytes sectors;
    packed.uint32(tableSize);
    for (size_t offset = 0; offset < data.size(); offset += SectorSize) {
        const ByteSpan plain = data.subspan(offset, std::min<size_t>(SectorSize, data.size() - offset));
        Bytes sector(plain.begin(), plain.end());
        sector.resize(ImplodeBuffer(sector));
        sectors.insert(sectors.end(), sector.begin(), sector.end());
        packed.uint32(tableSize + sectors.size());
    }
    packed.bytes(sectors);
    return packed.release();
}

// An entry goes into the first free space that holds it, or else at the end of the file. So the file grows only while
// each free space, of which there is one at most before each other entry, is smaller than the new entry: all the free
// space together never comes to more than the entries.
constexpr uint64_t LargestSave =
    DataOffset + 2 * uint64_t{MostSaveEntries} * (LargestEntry + SectorTableSize(LargestEntry));
static_assert(LargestSave <= LargestMemoryFile);

// The header that this writer gives a file of that size, at the start of the file.
bool HasSoundHeader(ByteSpan start, uint64_t fileSize)
{
    const Bytes header = ArchiveHeader(fileSize);
    return fileSize >= DataOffset && fileSize <= LargestSave && start.size() >= header.size()
           && std::equal(header.begin(), header.end(), start.begin());
}

// The header's first fields, the same in every archive, and then its size, which the file falls short of.
bool IsCutShort(OpenedFile &file)
{
    constexpr size_t SizeField = 8;
    const Bytes header = ArchiveHeader(0);
    Bytes start(std::min<uint64_t>(file.size(), SizeField + 4));
    if (!file.readAt(0, start))
        return false;
    if (!std::equal(start.begin(), start.begin() + std::min(start.size(), SizeField), header.begin()))
        return false;
    return start.size() < SizeField + 4
           || ByteReader(ByteSpan(start).subspan(SizeField), ByteOrder::Little).read<uint32_t>() > file.size();
}

// The part of a block that this writer fills: its sectors can lie nowhere else.
uint32_t FilledSize(const ArchiveBlockEntry &block)
{
    return std::min(block.allocatedSize, block.fileSize + SectorTableSize(block.fileSize));
}

// `stored` is what the block holds, from its start.
bool HasSoundSectors(const ArchiveBlockEntry &block, ByteSpan stored)
{
    ByteReader table(stored, ByteOrder::Little);
    uint32_t start = table.read<uint32_t>();
    table.require(block.flags == ImplodedEntryFlags && start == SectorTableSize(block.fileSize));
    for (uint32_t left = block.fileSize; left > 0 && table.ok();) {
        const uint32_t plainSize = std::min(left, SectorSize);
        const auto end = table.read<uint32_t>();
        table.require(end > start && end - start <= plainSize && end <= stored.size());
        start = end;
        left -= plainSize;
    }
    return table.ok();
}

// A sector that imploding would not have made smaller was stored as it was.
bool UnpackSectors(const ArchiveBlockEntry &block, ByteSpan stored, Bytes &data)
{
    if (!HasSoundSectors(block, stored))
        return false;
    data.resize(block.fileSize);
    ByteReader table(stored, ByteOrder::Little);
    uint32_t start = table.read<uint32_t>();
    for (uint32_t done = 0; done < block.fileSize; done += SectorSize) {
        const std::span<uint8_t> plain = std::span(data).subspan(done, std::min(block.fileSize - done, SectorSize));
        const auto end = table.read<uint32_t>();
        const ByteSpan packed = stored.subspan(start, end - start);
        std::copy(packed.begin(), packed.end(), plain.begin());
        if (packed.size() < plain.size() && ExplodeBuffer(plain, packed.size()) != plain.size())
            return false;
        start = end;
    }
    return true;
}

uint32_t ProbedSlot(uint32_t home, uint32_t probe)
{
    return (home + probe) % TableEntries;
}

// Every block lies in the data area, apart from the others, and every name has a block of its own.
bool IsSound(const std::vector<ArchiveHashEntry> &hashTable, const std::vector<ArchiveBlockEntry> &blockTable,
             uint64_t fileSize)
{
    std::vector<ArchiveBlockEntry> blocks;
    std::ranges::copy_if(blockTable, std::back_inserter(blocks),
                         [](const ArchiveBlockEntry &block) { return block != ArchiveBlockEntry{}; });
    std::sort(blocks.begin(), blocks.end(), [](const auto &a, const auto &b) { return a.offset < b.offset; });
    uint64_t end = DataOffset;
    for (const ArchiveBlockEntry &block : blocks) {
        if (block.offset < end || block.allocatedSize == 0)
            return false;
        end = uint64_t{block.offset} + block.allocatedSize;
    }

    std::vector<bool> named(TableEntries);
    for (const ArchiveHashEntry &entry : hashTable) {
        if (!entry.isLive())
            continue;
        if (entry.blockIndex >= TableEntries || blockTable[entry.blockIndex].flags == 0 || named[entry.blockIndex])
            return false;
        named[entry.blockIndex] = true;
    }
    return end <= fileSize;
}

// The hash slot of the live entry, or -1.
int FindArchiveEntry(const std::vector<ArchiveHashEntry> &hashTable, std::string_view name)
{
    const uint32_t home = HashArchiveName(name, ArchiveHash::HomeSlot);
    const uint32_t nameA = HashArchiveName(name, ArchiveHash::NameA);
    const uint32_t nameB = HashArchiveName(name, ArchiveHash::NameB);
    for (uint32_t probe = 0; probe < TableEntries; probe++) {
        const uint32_t slot = ProbedSlot(home, probe);
        const ArchiveHashEntry &entry = hashTable[slot];
        if (entry.blockIndex == ArchiveHashEntry::NeverUsed)
            break;
        if (entry.isLive() && entry.nameA == nameA && entry.nameB == nameB && entry.locale == 0)
            return static_cast<int>(slot);
    }
    return -1;
}

void AddArchiveEntry(SaveArchive &archive, std::string_view name, uint32_t blockIndex)
{
    if (FindArchiveEntry(archive.hashTable, name) >= 0)
        FatalError("Hash collision between \"%s\" and existing file\n", std::string(name).c_str());
    const uint32_t home = HashArchiveName(name, ArchiveHash::HomeSlot);
    for (uint32_t probe = 0; probe < TableEntries; probe++) {
        ArchiveHashEntry &entry = archive.hashTable[ProbedSlot(home, probe)];
        if (!entry.isLive()) {
            entry = {HashArchiveName(name, ArchiveHash::NameA), HashArchiveName(name, ArchiveHash::NameB), 0, 0,
                     blockIndex};
            return;
        }
    }
    FatalError("Out of hash space");
}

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

void WriteArchiveEntryData(SaveArchive &archive, ArchiveBlockEntry &block, ByteSpan data)
{
    const auto size = static_cast<uint32_t>(data.size());
    const uint32_t reserved = size + SectorTableSize(size);
    block = {TakeArchiveSpace(archive, reserved), reserved, size, ImplodedEntryFlags};
    const Bytes packed = PackSectors(data);
    CopyTo(archive.file, block.offset, packed);

    const uint32_t surplus = reserved - static_cast<uint32_t>(packed.size());
    if (surplus >= SmallestSurplusReleased) {
        block.allocatedSize -= surplus;
        ReleaseArchiveSpace(archive, block.end(), surplus);
    }
}

// Bytes held elsewhere, read as a file.
class FileOfBytes final : public OpenedFile {
public:
    explicit FileOfBytes(ByteSpan bytes) : bytes_(bytes) {}

    uint64_t size() const override { return bytes_.size(); }

    bool readAt(uint64_t offset, std::span<uint8_t> bytes) override
    {
        if (offset > bytes_.size() || bytes.size() > bytes_.size() - offset)
            return false;
        std::copy_n(bytes_.begin() + offset, bytes.size(), bytes.begin());
        return true;
    }

private:
    ByteSpan bytes_;
};

// A file that another owns, and that outlives this.
class BorrowedFile final : public OpenedFile {
public:
    explicit BorrowedFile(OpenedFile &file) : file_(file) {}

    uint64_t size() const override { return file_.size(); }
    bool readAt(uint64_t offset, std::span<uint8_t> bytes) override { return file_.readAt(offset, bytes); }

private:
    OpenedFile &file_;
};

constexpr FileChecks SaveFileChecks{
    .largestSize = LargestSave,
    .isWhole = [](OpenedFile &file) { return ArchiveReader::Open(file).has_value(); },
    .isCutShort = IsCutShort,
    .readability = [](OpenedFile &file) { return static_cast<int>(ReadabilityOfSave(file)); },
};

// The header and both tables, whose soundness is checked. Nothing for a file that is not a sound archive.
bool ReadTables(OpenedFile &file, std::vector<ArchiveHashEntry> &hashTable, std::vector<ArchiveBlockEntry> &blockTable)
{
    if (file.size() < DataOffset)
        return false;
    Bytes start(DataOffset);
    if (!file.readAt(0, start) || !HasSoundHeader(start, file.size()))
        return false;
    ReadTable(blockTable, ByteSpan(start).subspan(BlockTableOffset, TableSize), BlockTableName);
    ReadTable(hashTable, ByteSpan(start).subspan(HashTableOffset, TableSize), HashTableName);
    return IsSound(hashTable, blockTable, file.size());
}

// Names that are not kept, and blocks that no name leads to, are let go; so is every entry that claims more than any
// entry can hold, which could never be read.
void DropUnkeptEntries(SaveArchive &archive, const std::vector<std::string> *keptNames)
{
    std::vector<bool> kept(TableEntries, keptNames == nullptr);
    if (keptNames != nullptr) {
        for (const std::string &name : *keptNames) {
            if (const int slot = FindArchiveEntry(archive.hashTable, name); slot >= 0)
                kept[slot] = true;
        }
    }
    std::vector<bool> named(TableEntries);
    for (uint32_t slot = 0; slot < TableEntries; slot++) {
        ArchiveHashEntry &entry = archive.hashTable[slot];
        if (!entry.isLive())
            continue;
        if (!kept[slot] || archive.blockTable[entry.blockIndex].fileSize > LargestEntry)
            entry.blockIndex = ArchiveHashEntry::Deleted;
        else
            named[entry.blockIndex] = true;
    }
    for (uint32_t index = 0; index < TableEntries; index++) {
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
    uint32_t end = DataOffset;
    for (const ArchiveBlockEntry &entry : entries) {
        if (entry.offset > end)
            gaps.push_back({end, entry.offset - end});
        end = entry.end();
    }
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

constinit const uint32_t LargestSaveSize = LargestSave;

SaveArchive::SaveArchive() : hashTable(TableEntries), blockTable(TableEntries), file(DataOffset) {}

SaveArchive::SaveArchive(Bytes contents) : file(std::move(contents)) {}

std::optional<SaveArchive> SaveArchive::FromBytes(ByteSpan bytes)
{
    FileOfBytes file(bytes);
    return Read(file, nullptr);
}

std::optional<SaveArchive> SaveArchive::Read(OpenedFile &file, const std::vector<std::string> *keptNames)
{
    SaveArchive archive(Bytes{});
    if (!ReadTables(file, archive.hashTable, archive.blockTable))
        return std::nullopt;
    DropUnkeptEntries(archive, keptNames);
    archive.file.resize(AccountForFreeSpace(archive));
    if (!file.readAt(0, archive.file))
        return std::nullopt;
    return archive;
}

Bytes SaveArchive::toBytes() const
{
    Bytes bytes = file;
    CopyTo(bytes, 0, ArchiveHeader(bytes.size()));
    WriteTable(blockTable, std::span(bytes).subspan(BlockTableOffset, TableSize), BlockTableName);
    WriteTable(hashTable, std::span(bytes).subspan(HashTableOffset, TableSize), HashTableName);
    return bytes;
}

ArchiveReader::ArchiveReader(std::unique_ptr<OpenedFile> file) : file_(std::move(file)) {}

std::optional<ArchiveReader> ArchiveReader::Open(std::unique_ptr<OpenedFile> file)
{
    if (file == nullptr)
        return std::nullopt;
    ArchiveReader reader(std::move(file));
    if (!ReadTables(*reader.file_, reader.hashTable_, reader.blockTable_))
        return std::nullopt;
    return reader;
}

std::optional<ArchiveReader> ArchiveReader::Open(OpenedFile &file)
{
    return Open(std::make_unique<BorrowedFile>(file));
}

std::optional<ArchiveReader> ArchiveReader::Open(ByteSpan bytes)
{
    return Open(std::make_unique<FileOfBytes>(bytes));
}

const ArchiveBlockEntry *ArchiveReader::find(std::string_view name) const
{
    const int slot = FindArchiveEntry(hashTable_, name);
    return slot < 0 ? nullptr : &blockTable_[hashTable_[slot].blockIndex];
}

std::vector<ArchiveBlockEntry> ArchiveReader::namedBlocks() const
{
    std::vector<ArchiveBlockEntry> blocks;
    for (const ArchiveHashEntry &entry : hashTable_) {
        if (entry.isLive())
            blocks.push_back(blockTable_[entry.blockIndex]);
    }
    return blocks;
}

bool ArchiveReader::read(const ArchiveBlockEntry &block, Bytes &data) const
{
    if (block.fileSize > LargestEntry)
        return false;
    Bytes stored(FilledSize(block));
    return file_->readAt(block.offset, stored) && UnpackSectors(block, stored, data);
}

void StoreArchiveEntry(SaveArchive &archive, std::string_view name, ByteSpan data)
{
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
    const ArchiveBlockEntry block = std::exchange(archive.blockTable[blockIndex], {});
    ReleaseArchiveSpace(archive, block.offset, block.allocatedSize);
    return true;
}

void RestoreArchiveFile(const std::string &path)
{
    RestoreClosedFile(path, SaveFileChecks);
}

namespace {

std::optional<SaveArchive> OpenArchive(const std::string &path, const std::vector<std::string> *keptNames)
{
    RestoreArchiveFile(path);
    const std::unique_ptr<OpenedFile> file = OpenCheckedFile(path, LargestSaveSize);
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
    file->data = archive.toBytes();
    return CloseFileOrEventHandle(std::move(file));
}

} // namespace vrk
