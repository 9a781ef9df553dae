// Archives for a build without StormLib: nothing is compressed, and only the save files written so can be read.
#include "host/disk.h"
#include "port/compression.h"
#include "port/files.h"
#include "saves/archive_cipher.h"
#include "support/file_in_memory.h"

namespace vrk {
namespace {

// Three little-endian words are read from here in order: the hash table's offset, the block
// table's offset and one entry count that serves both tables.
constexpr size_t TableOffsetsInHeader = 16;
constexpr size_t TableEntrySize = 16;

class StoredArchive final : public VArchive {
public:
    // Both tables are decrypted in place inside file_, and the spans point into it, so file_ has
    // to be filled before they are made and must not be resized afterwards.
    explicit StoredArchive(Bytes file) : file_(std::move(file))
    {
        ByteReader header(file_, ByteOrder::Little);
        header.seek(TableOffsetsInHeader);
        const auto hashOffset = header.read<uint32_t>();
        const auto blockOffset = header.read<uint32_t>();
        const size_t tableSize = header.read<uint32_t>() * TableEntrySize;
        hashTable_ = std::span(file_).subspan(hashOffset, tableSize);
        blockTable_ = std::span(file_).subspan(blockOffset, tableSize);
        DecryptArchiveTable(hashTable_, "(hash table)");
        DecryptArchiveTable(blockTable_, "(block table)");
    }

    // Scans the whole hash table instead of starting at the name's home slot, and compares only
    // the first of the name's hashes. The bound on the block index passes over entries that point
    // at no block. Null means that the name was not found.
    std::unique_ptr<VFile> open(std::string_view name) override
    {
        const uint32_t wanted = HashArchiveName(name, ArchiveHash::NameA);
        for (ByteReader entries(hashTable_, ByteOrder::Little); entries.remaining() > 0;) {
            const auto hash = entries.read<uint32_t>();
            entries.skip(8); // the second hash, the locale and the platform
            const auto block = entries.read<uint32_t>();
            if (hash == wanted && block < blockTable_.size() / TableEntrySize)
                return openBlock(&blockTable_[block * TableEntrySize]);
        }
        return nullptr;
    }

private:
    // Its sectors lie one after the other, from where the first entry of their table says.
    std::unique_ptr<VFile> openBlock(const uint8_t *entry) const
    {
        // The sector table's first word is also its length: 8 for a single sector, whose data then
        // starts 8 bytes in. The bytes are copied out, so the returned file does not depend on the
        // archive.
        constexpr size_t FileSizeInEntry = 8;
        const uint8_t *sectorTable = &file_[LoadLittle32(entry)];
        const uint8_t *first = sectorTable + LoadLittle32(sectorTable);
        return std::make_unique<test::FileInMemory>(Bytes(first, first + LoadLittle32(entry + FileSizeInEntry)));
    }

    Bytes file_;
    std::span<uint8_t> hashTable_;
    std::span<uint8_t> blockTable_;
};

} // namespace

std::unique_ptr<VArchive> VFileOpenArchive(const std::string &path)
{
    Bytes file;
    if (ReadDiskFile(path, file) != ReadResult::Read)
        return nullptr;
    return std::make_unique<StoredArchive>(std::move(file));
}

// Reports the input's own size and leaves the bytes alone, so no buffer comes out smaller.
uint32_t ImplodeBuffer(std::span<uint8_t> bytes)
{
    return static_cast<uint32_t>(bytes.size());
}

std::optional<uint32_t> ExplodeBuffer(std::span<uint8_t>, uint32_t)
{
    return std::nullopt;
}

} // namespace vrk
