#include "saves/archive_tables.h"

#include <algorithm>
#include <iterator>

#include "port/memory_file.h"
#include "saves/archive_cipher.h"
#include "saves/save_entries.h"

namespace vrk {
namespace {

constexpr uint32_t HeaderSize = 32;
constexpr size_t HeaderSizeField = 8;
constexpr std::string_view BlockTableName = "(block table)";
constexpr std::string_view HashTableName = "(hash table)";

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
    table.resize(ArchiveTableEntries);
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

// An entry goes into the first free space that holds it, or else at the end of the file. So the file grows only while
// each free space, of which there is one at most before each other entry, is smaller than the new entry: all the free
// space together never comes to more than the entries.
constexpr uint64_t LargestSave =
    ArchiveDataOffset + 2 * uint64_t{MostSaveEntries} * (LargestEntry + SectorTableSize(LargestEntry));
static_assert(LargestSave <= LargestMemoryFile);

// Our header, whatever the size that it gives, at the start of a file of a size that a save can have. `sized` tells
// whether the header gives the file's own size.
bool HasOwnHeader(ByteSpan start, uint64_t fileSize, bool &sized)
{
    const Bytes header = ArchiveHeader(fileSize);
    if (fileSize < ArchiveDataOffset || fileSize > LargestSave || start.size() < header.size())
        return false;
    const auto sizeField = header.begin() + HeaderSizeField;
    sized = std::equal(sizeField, sizeField + 4, start.begin() + HeaderSizeField);
    return std::equal(header.begin(), sizeField, start.begin())
           && std::equal(sizeField + 4, header.end(), start.begin() + HeaderSizeField + 4);
}

// Every block lies in the data area, apart from the others, and every name has a block of its own.
bool IsSound(const std::vector<ArchiveHashEntry> &hashTable, const std::vector<ArchiveBlockEntry> &blockTable,
             uint64_t fileSize)
{
    std::vector<ArchiveBlockEntry> blocks;
    std::ranges::copy_if(blockTable, std::back_inserter(blocks),
                         [](const ArchiveBlockEntry &block) { return block != ArchiveBlockEntry{}; });
    std::sort(blocks.begin(), blocks.end(), [](const auto &a, const auto &b) { return a.offset < b.offset; });
    uint64_t end = ArchiveDataOffset;
    for (const ArchiveBlockEntry &block : blocks) {
        if (block.offset < end || block.allocatedSize == 0)
            return false;
        end = uint64_t{block.offset} + block.allocatedSize;
    }

    std::vector<bool> named(ArchiveTableEntries);
    for (const ArchiveHashEntry &entry : hashTable) {
        if (!entry.isLive())
            continue;
        if (entry.blockIndex >= ArchiveTableEntries || blockTable[entry.blockIndex].flags == 0
            || named[entry.blockIndex])
            return false;
        named[entry.blockIndex] = true;
    }
    return end <= fileSize;
}

} // namespace

constinit const uint32_t LargestSaveSize = LargestSave;

uint32_t FilledSize(const ArchiveBlockEntry &block)
{
    return std::min(block.allocatedSize, block.fileSize + SectorTableSize(block.fileSize));
}

Bytes ArchiveHeader(size_t archiveSize)
{
    ByteWriter header(ByteOrder::Little);
    header.bytes(AsBytes("MPQ\x1A"));
    header.uint32(HeaderSize);
    header.uint32(archiveSize);
    header.uint16(0); // the format's version
    header.uint16(ArchiveSectorShift);
    header.uint32(ArchiveHashTableOffset);
    header.uint32(ArchiveBlockTableOffset);
    header.uint32(ArchiveTableEntries);
    header.uint32(ArchiveTableEntries);
    return header.release();
}

ArchiveShape ReadArchiveTables(OpenedFile &file, std::vector<ArchiveHashEntry> &hashTable,
                               std::vector<ArchiveBlockEntry> &blockTable)
{
    if (file.size() < ArchiveDataOffset)
        return ArchiveShape::Foreign;
    Bytes start(ArchiveDataOffset);
    bool sized = false;
    if (!file.readAt(0, start) || !HasOwnHeader(start, file.size(), sized))
        return ArchiveShape::Foreign;
    ReadTable(blockTable, ByteSpan(start).subspan(ArchiveBlockTableOffset, ArchiveTableSize), BlockTableName);
    ReadTable(hashTable, ByteSpan(start).subspan(ArchiveHashTableOffset, ArchiveTableSize), HashTableName);
    return sized && IsSound(hashTable, blockTable, file.size()) ? ArchiveShape::Whole : ArchiveShape::Damaged;
}

void WriteArchiveTables(std::span<uint8_t> file, const std::vector<ArchiveHashEntry> &hashTable,
                        const std::vector<ArchiveBlockEntry> &blockTable)
{
    WriteTable(blockTable, file.subspan(ArchiveBlockTableOffset, ArchiveTableSize), BlockTableName);
    WriteTable(hashTable, file.subspan(ArchiveHashTableOffset, ArchiveTableSize), HashTableName);
}

int FindArchiveEntry(const std::vector<ArchiveHashEntry> &hashTable, std::string_view name)
{
    const uint32_t home = HashArchiveName(name, ArchiveHash::HomeSlot);
    const uint32_t nameA = HashArchiveName(name, ArchiveHash::NameA);
    const uint32_t nameB = HashArchiveName(name, ArchiveHash::NameB);
    for (uint32_t probe = 0; probe < ArchiveTableEntries; probe++) {
        const uint32_t slot = ProbedSlot(home, probe);
        const ArchiveHashEntry &entry = hashTable[slot];
        if (entry.blockIndex == ArchiveHashEntry::NeverUsed)
            break;
        if (entry.isLive() && entry.nameA == nameA && entry.nameB == nameB && entry.locale == 0)
            return static_cast<int>(slot);
    }
    return -1;
}

bool FileOfBytes::readAt(uint64_t offset, std::span<uint8_t> bytes)
{
    if (offset > bytes_.size() || bytes.size() > bytes_.size() - offset)
        return false;
    std::copy_n(bytes_.begin() + offset, bytes.size(), bytes.begin());
    return true;
}

} // namespace vrk
