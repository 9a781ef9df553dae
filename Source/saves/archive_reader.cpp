/*
 * Opens an archive from an owned file, a borrowed file or bytes in memory, and unpacks its
 * entries. The three ways meet in one Open, which loads the hash and block tables; find and
 * namedBlocks then work from those tables alone, while read goes back to the file for a block's
 * bytes.
 */
#include "saves/archive_reader.h"

#include <algorithm>
#include <utility>

#include "port/compression.h"
#include "saves/save_entries.h"

namespace vrk {
namespace {

// `stored` is what the block holds, from its start.
bool HasSoundSectors(const ArchiveBlockEntry &block, ByteSpan stored)
{
    ByteReader table(stored, ByteOrder::Little);
    // One offset opens the table and one more ends each sector, so a file of two and a half
    // sectors has four. The first must point just past the table.
    uint32_t start = table.read<uint32_t>();
    table.require(block.flags == ImplodedEntryFlags && start == SectorTableSize(block.fileSize));
    for (uint32_t left = block.fileSize; left > 0 && table.ok();) {
        const uint32_t plainSize = std::min(left, ArchiveSectorSize);
        const auto end = table.read<uint32_t>();
        // Offsets that grow keep the subtraction from wrapping, here and in UnpackSectors, and the
        // other two bounds keep its copy inside both buffers.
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
    for (uint32_t done = 0; done < block.fileSize; done += ArchiveSectorSize) {
        const std::span<uint8_t> plain =
            std::span(data).subspan(done, std::min(block.fileSize - done, ArchiveSectorSize));
        const auto end = table.read<uint32_t>();
        const ByteSpan packed = stored.subspan(start, end - start);
        std::copy(packed.begin(), packed.end(), plain.begin());
        // The packed bytes lie at the front of their own sector and are exploded there in place. A
        // full-length sector is already plain; any other must fill its sector exactly.
        if (packed.size() < plain.size() && ExplodeBuffer(plain, packed.size()) != plain.size())
            return false;
        start = end;
    }
    return true;
}

// A file that another owns, and that outlives this.
class BorrowedFile final : public OpenedFile {
public:
    explicit BorrowedFile(OpenedFile &file) : file_(file) {}

    uint64_t size() const override { return file_.size(); }
    bool readAt(uint64_t offset, std::span<uint8_t> bytes) override { return file_.readAt(offset, bytes); }

private:
    OpenedFile &file_;
};

} // namespace

ArchiveReader::ArchiveReader(std::unique_ptr<OpenedFile> file) : file_(std::move(file)) {}

std::optional<ArchiveReader> ArchiveReader::Open(std::unique_ptr<OpenedFile> file)
{
    if (file == nullptr)
        return std::nullopt;
    ArchiveReader reader(std::move(file));
    const ArchiveShape shape = ReadArchiveTables(*reader.file_, reader.hashTable_, reader.blockTable_);
    if (shape == ArchiveShape::Foreign)
        return std::nullopt;
    // An archive that is neither foreign nor whole still opens, with whole_ false.
    reader.whole_ = shape == ArchiveShape::Whole;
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
    if (slot < 0 || hashTable_[slot].blockIndex >= ArchiveTableEntries)
        return nullptr;
    // Points into this reader's own table, so it must not be used after the reader is gone.
    return &blockTable_[hashTable_[slot].blockIndex];
}

std::vector<ArchiveBlockEntry> ArchiveReader::namedBlocks() const
{
    std::vector<ArchiveBlockEntry> blocks;
    for (const ArchiveHashEntry &entry : hashTable_) {
        // Two live names that share a block list it twice.
        if (entry.isLive() && entry.blockIndex < ArchiveTableEntries)
            blocks.push_back(blockTable_[entry.blockIndex]);
    }
    return blocks;
}

bool ArchiveReader::read(const ArchiveBlockEntry &block, Bytes &data) const
{
    // Bounds what UnpackSectors allocates for `data`, since the size may come from a damaged file.
    if (block.fileSize > LargestEntry)
        return false;
    Bytes stored(FilledSize(block));
    return file_->readAt(block.offset, stored) && UnpackSectors(block, stored, data);
}

} // namespace vrk
