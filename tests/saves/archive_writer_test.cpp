/*
 * Checks that archives built and edited through SaveArchive can be read back both through
 * VFileOpenArchive and through ArchiveReader. The fixture makes random contents, keeps one scratch
 * path and reads a named entry either way, giving nullopt on failure, so that a result compares
 * directly with the expected bytes. Tests store, rename and remove entries, take the archive as
 * bytes or flush it to the path, and then look at what was written. Others patch a byte or a table
 * word of a good image to see what opening it refuses, drops or keeps.
 */
#include "saves/archive_writer.h"

#include <algorithm>
#include <map>
#include <random>

#include "port/files.h"
#include "saves/archive_cipher.h"
#include "saves/archive_reader.h"
#include "saves/save_files.h"
#include "support/game_test.h"

namespace vrk {
namespace {

// A header of 0x68 bytes and two tables of 2048 entries, 16 bytes each: 104 + 2 * 32768 = 65640.
constexpr size_t EmptyArchiveSize = 65640;

class ArchiveWriterTest : public GameTest {
protected:
    // With one symbol it compresses to almost nothing, and with 256 not at all.
    Bytes Noise(size_t size, unsigned symbols = 256)
    {
        Bytes bytes(size);
        for (uint8_t &byte : bytes)
            byte = static_cast<uint8_t>(random() % symbols);
        return bytes;
    }

    // The result is the same nullopt for an archive that does not open, a name it lacks and a read
    // that fails.
    std::optional<Bytes> ReadWithStormLib(const std::string &name) const
    {
        const auto archive = VFileOpenArchive(path);
        const auto file = archive ? archive->open(name) : nullptr;
        Bytes bytes(file ? file->size() : 0);
        return file && file->read(bytes) ? std::optional(bytes) : std::nullopt;
    }

    std::optional<Bytes> ReadOurselves(const std::string &name) const
    {
        const std::optional<ArchiveReader> archive = ArchiveReader::Open(OpenCheckedFile(path, LargestSaveSize));
        const ArchiveBlockEntry *block = archive ? archive->find(name) : nullptr;
        Bytes bytes;
        return block != nullptr && archive->read(*block, bytes) ? std::optional(bytes) : std::nullopt;
    }

    // The fixed seed gives the same names, sizes and contents in each run, so a failure reported
    // by its edit number can be reproduced.
    std::mt19937 random{1};
    const std::string path = ScratchFolder() + "test.sv";
};

TEST_F(ArchiveWriterTest, ASectorSizeThatOverflowsIsRefusedBeforeStormLibDividesByIt)
{
    constexpr size_t SectorShiftOffset = 14;
    SaveArchive archive;
    StoreArchiveEntry(archive, "hero", Noise(100));
    Bytes file = archive.toBytes();
    // An MPQ sector is 512 bytes shifted left by this byte. 512 << 23 is 2^32, which is 0 in 32
    // bits.
    file[SectorShiftOffset] = 23;
    PutFileBytes(path, file);
    EXPECT_FALSE(ReadWithStormLib("hero"));
}

TEST_F(ArchiveWriterTest, StormLibAndOurOwnReaderReadWhateverYearsOfEditsLeave)
{
    // A sector holds 4096 bytes, so 4096 and 8192 fill theirs exactly, while 4097 spills a single
    // byte into a second one.
    constexpr size_t Sizes[] = {8, 72, 1288, 4096, 4097, 8192, 20000};
    constexpr unsigned Symbols[] = {1, 4, 256};
    // With only eight names for 150 edits, stores often replace an entry, and removals and renames
    // often find one.
    const auto anyName = [this] { return "entry" + std::to_string(random() % 8); };

    std::vector<std::string> names;
    for (int entry = 0; entry < 8; entry++)
        names.push_back("entry" + std::to_string(entry));
    std::map<std::string, Bytes> expected;
    for (int edit = 0; edit < 150; edit++) {
        std::optional<SaveArchive> archive = OpenArchiveFile(path);
        ASSERT_TRUE(archive) << "edit " << edit;
        const std::string name = anyName();
        const std::string other = anyName();
        // Of five edits in a row one removes, one renames and three store. A rename that has no
        // source, or whose two names are the same, becomes a store as well.
        if (edit % 5 == 3) {
            EXPECT_EQ(RemoveArchiveEntry(*archive, name), expected.erase(name) == 1);
        } else if (edit % 5 == 4 && name != other && expected.contains(name)) {
            RenameArchiveEntry(*archive, name, other);
            // The new name may be in use already; its old contents are then replaced, in the map
            // as in the archive.
            expected[other] = expected.extract(name).mapped();
        } else {
            const size_t size = Sizes[random() % std::size(Sizes)];
            StoreArchiveEntry(*archive, name, expected[name] = Noise(size, Symbols[random() % std::size(Symbols)]));
        }
        ASSERT_TRUE(FlushSaveArchive(*archive, path));
        // Opening a file that was just flushed and writing it out again must give the same bytes,
        // or the opening has altered a sound archive.
        ASSERT_TRUE(OpenArchiveFile(path, names)->toBytes() == FileBytesAt(path)) << "edit " << edit << " was tidied";
        // All entries are read again after each edit, not just the edited one, so that an edit
        // that overwrites a neighbour fails at once.
        for (const auto &[each, bytes] : expected) {
            ASSERT_EQ(ReadWithStormLib(each), bytes) << each << " after edit " << edit;
            ASSERT_EQ(ReadOurselves(each), bytes) << each << " after edit " << edit;
        }
        ASSERT_EQ(ReadWithStormLib(name).has_value(), expected.contains(name));
        ASSERT_EQ(ReadOurselves(name).has_value(), expected.contains(name));
    }

    SaveArchive archive = *OpenArchiveFile(path);
    // With the last entry gone the archive must be back at its bare size. A block that 150 edits
    // left unreleased would show here as extra bytes.
    for (const auto &[name, bytes] : expected)
        RemoveArchiveEntry(archive, name);
    EXPECT_EQ(archive.toBytes().size(), EmptyArchiveSize) << "space has leaked";
}

TEST_F(ArchiveWriterTest, HolesAreFilledBeforeTheFileGrows)
{
    SaveArchive archive;
    StoreArchiveEntry(archive, "first", Noise(4096));
    StoreArchiveEntry(archive, "last", Noise(100));
    const size_t size = archive.toBytes().size();
    // Noise does not compress, so each entry takes its own size plus a sector table of two words,
    // 8 bytes.
    EXPECT_EQ(size, EmptyArchiveSize + (4096 + 8) + (100 + 8));

    RemoveArchiveEntry(archive, "first");
    // Each half takes 2044 + 8 = 2052 bytes, and two of them fill the 4096 + 8 = 4104 bytes that
    // "first" left to the last byte.
    StoreArchiveEntry(archive, "half", Noise(2044));
    StoreArchiveEntry(archive, "other half", Noise(2044));
    EXPECT_EQ(archive.toBytes().size(), size);
}

// What is written back of a damaged file is whole, and holds the entries that lie whole in it, each as it read there.
TEST_F(ArchiveWriterTest, ADamagedFileOpensWithoutItsDamagedEntriesAndAForeignOneNotAtAll)
{
    SaveArchive archive;
    StoreArchiveEntry(archive, "first", Noise(100));
    StoreArchiveEntry(archive, "second", Noise(100));
    const Bytes good = archive.toBytes();
    ASSERT_TRUE(SaveArchive::FromBytes(good));
    const std::vector<std::string> names = {"first", "second"};

    // Decrypts one table of a copy, replaces a single little-endian word and encrypts the table
    // again, so that nothing but that word differs from the good file. A table is 0x8000 bytes:
    // 2048 entries of 16.
    const auto withTableWord = [&good](size_t tableOffset, const char *table, size_t offset, uint32_t value) {
        Bytes file = good;
        const auto bytes = std::span(file).subspan(tableOffset, 0x8000);
        DecryptArchiveTable(bytes, table);
        for (size_t i = 0; i < 4; i++)
            bytes[offset + i] = static_cast<uint8_t>(value >> (8 * i));
        EncryptArchiveTable(bytes, table);
        return file;
    };
    const auto withBlockWord = [&](size_t offset, uint32_t value) {
        return withTableWord(0x68, "(block table)", offset, value);
    };
    // The block index is the last word of a hash entry. "first" was stored into an empty table, so
    // it sits in its home slot and needs no probing here.
    const auto withBlockIndex = [&](uint32_t index) {
        const size_t slot = HashArchiveName("first", ArchiveHash::HomeSlot) % 2048;
        return withTableWord(0x8068, "(hash table)", slot * 16 + 12, index);
    };
    const uint32_t secondOffset = ArchiveReader::Open(ByteSpan(good))->find("second")->offset;

    // Blocks here are 100 + 8 = 108 bytes long. A block size of 109 therefore reaches one byte
    // into the neighbour, yet its sectors still lie inside their own 108, and both names are kept.
    // Block words from 16 on belong to the second entry. Index 2048 is one past the table, and
    // index 2 is a block that neither entry uses.
    const struct {
        const char *what;
        Bytes file;
        std::vector<std::string> kept; // none for a file that does not open
    } Damage[] = {
        {"cut short", {good.begin(), good.end() - 1}, {"first"}},
        {"foreign", Noise(good.size()), {}},
        {"block inside the tables", withBlockWord(0, 100), {"second"}},
        {"block over its neighbour, but not its sectors", withBlockWord(4, 109), names},
        {"block inside its neighbour", withBlockWord(16, secondOffset - 50), {"first"}},
        {"block that wraps round, but not its sectors", withBlockWord(16 + 4, 0xFFFFFFF0), names},
        {"name beyond the block table", withBlockIndex(2048), {"second"}},
        {"name of an empty block", withBlockIndex(2), {"second"}},
        {"two names for a block", withBlockIndex(1), {"first"}},
    };
    for (const auto &[what, file, kept] : Damage) {
        PutFileBytes(path, file);
        std::optional<SaveArchive> opened = OpenArchiveFile(path, names);
        // Opening must not write to the disk: the repair exists only in memory until the archive
        // is flushed.
        EXPECT_TRUE(FileBytesAt(path) == file) << what;
        ASSERT_EQ(opened.has_value(), !kept.empty()) << what;
        if (!opened)
            continue;
        const std::optional<ArchiveReader> damaged = ArchiveReader::Open(ByteSpan(file));
        ASSERT_TRUE(damaged) << what;
        EXPECT_FALSE(damaged->isWhole()) << what;

        // A new entry makes the writer look for room, which must not be taken from an entry that
        // was kept.
        StoreArchiveEntry(*opened, "third", Noise(3000));
        const Bytes written = opened->toBytes();
        const std::optional<ArchiveReader> reader = ArchiveReader::Open(ByteSpan(written));
        ASSERT_TRUE(reader && reader->isWhole()) << what;
        for (const std::string &name : names) {
            const bool isKept = std::ranges::find(kept, name) != kept.end();
            ASSERT_EQ(reader->find(name) != nullptr, isKept) << what << ": " << name;
            if (!isKept)
                continue;
            Bytes before;
            Bytes after;
            // The contents are compared with what the damaged file itself gives, not with the good
            // one: with index 1, "first" names the block of "second".
            EXPECT_TRUE(damaged->read(*damaged->find(name), before)) << what << ": " << name;
            EXPECT_TRUE(reader->read(*reader->find(name), after) && after == before) << what << ": " << name;
        }
    }
}

} // namespace
} // namespace vrk
