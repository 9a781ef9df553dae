// The packed hero, and the slots that hold one each.
#include <filesystem>
#include <fstream>
#include <functional>
#include <utility>

#include <sys/stat.h>

#include "base/text.h"
#include "port/settings.h"
#include "saves/codec.h"
#include "saves/hero_slots.h"
#include "saves/new_hero.h"
#include "saves/packed_hero.h"
#include "saves/save_entries.h"
#include "saves/save_files.h"
#include "support/game_test.h"
#include "world/items/generation.h"
#include "world/items/gold.h"
#include "world/items/inventory.h"
#include "world/items/item_description.h"

namespace vrk {
namespace {

// Where the first entry of an archive begins, after its header and tables.
constexpr size_t FirstEntryOffset = 65640;

// Tests run in single-player mode as player 0, except for the one that raises maxPlayers itself.
// The helpers go through the same calls as the game's menus would need: create, list and pack.
class HeroTest : public GameTest {
protected:
    HeroTest()
    {
        maxPlayers = 1;
        myPlayerIndex = 0;
        Listed();
    }

    static PackedHero Packed()
    {
        PackedHero packed;
        PackHero(packed, 0, true);
        return packed;
    }

    // Only the name and the class are filled in. The stats stay zero here, and those that a
    // listing shows later come from the hero that CreateHero set up.
    static bool Create(std::string_view name, HeroClass heroClass = HeroClass::Warrior)
    {
        HeroSummary summary{.heroClass = static_cast<uint8_t>(heroClass), .stats = {}};
        CopyText(summary.name, name);
        return CreateHero(summary);
    }

    static std::vector<HeroSummary> Listed()
    {
        // The vector is static because the callback captures nothing and still has to reach it. It
        // is cleared at each call and returned as a copy, so an earlier result stays valid after a
        // later listing.
        static std::vector<HeroSummary> heroes;
        heroes.clear();
        ListSavedHeroes([](const HeroSummary &summary) { heroes.push_back(summary); });
        return heroes;
    }
};

TEST_F(HeroTest, ANewHeroIsPackedAtTheOffsetsOfExistingFiles)
{
    SetUpNewHero(0, HeroClass::Sorcerer, "Ada");
    hero().finalBossKillLevel = 2;
    const PackedHero packed = Packed();

    // The length of 4 takes in the terminating zero after the three letters.
    EXPECT_EQ(AsText(ByteSpan(packed).subspan(16, 4)), std::string_view("Ada", 4));
    // The class is at 48 and the level at 53, the offsets that the forged records below use too.
    // The 35 at offset 50 is a Sorcerer's magic.
    EXPECT_EQ(Bytes(&packed[48], &packed[55]), (Bytes{2, 15, 35, 15, 20, 1, 0}));
    EXPECT_EQ(BigIntAt(packed, 59), 100);
    EXPECT_EQ(BigIntAt(packed, 67), 1920);
    EXPECT_EQ(BigIntAt(packed, 75), 4480);
    EXPECT_EQ(packed[79 + 1], 2) << "Firebolt's level";
    EXPECT_EQ(BigIntAt(packed, 120), 1) << "the spells learnt";
    // A packed item keeps its base in the last two bytes of the word at offset 4, and 0xFFFF there
    // stands for no item.
    EXPECT_EQ(BigIntAt(packed, 124 + 4), 0xFFFF) << "a bare head";
    // The offsets fit a packed item of 19 bytes: 124 + 7 * 19 = 257 starts the pack, 257 + 40 * 19
    // = 1017 its grid, and 1017 + 40 = 1057 is the item count.
    EXPECT_EQ(BigIntAt(packed, 257 + 11) & 0xFFFF, 100) << "the pile of gold";
    // Grid cells number the pack's items from 1, so this cell belongs to the first one, the gold.
    EXPECT_EQ(packed[1017 + 30], 1);
    EXPECT_EQ(packed[1057], 1);
    // Offset 7 is the low byte of the item's base, and the high byte before it is not compared.
    EXPECT_EQ(packed[1058 + 7], ToInt(ItemBase::ManaPotion));
    EXPECT_EQ(BigIntAt(packed, 1234), 2);
}

TEST_F(HeroTest, EveryItemComesBackAsItWas)
{
    int uniques = 0;
    for (uint32_t seed = 1; seed <= 600; seed++) {
        ItemInstance item;
        // Walks through 43 bases in a row from the dagger on, so 600 seeds meet each of them at
        // least 13 times.
        const auto base = static_cast<ItemBase>(ToInt(ItemBase::Dagger) + seed % 43);
        GenerateItemFromSeed(item, base, seed * 7919,
                             {.level = 30, .source = ItemSource::UniqueMonster, .onlyGood = true});
        // Replaces the first generated item by an ear with a name of 16 letters. An ear has no
        // identified name or state to compare, so those two checks are skipped for this seed.
        if (seed == 1)
            MakeEar(item, "SixteenLettersXY", ItemGraphic::RogueEar, 47);
        item.identified = seed % 2 == 0;
        uniques += item.quality == ItemQuality::Unique ? 1 : 0;

        PackedItem packed;
        ItemInstance back;
        // The packed form is rebuilt into a fresh item, so whatever matches below was either
        // stored or made again from the seed.
        PackHeroItem(packed, item);
        ASSERT_TRUE(UnpackHeroItem(packed, back)) << seed;
        EXPECT_STREQ(back.name, item.name) << seed;
        EXPECT_EQ(back.quality, item.quality) << seed;
        EXPECT_EQ(back.graphic, item.graphic) << seed;
        EXPECT_EQ(back.value, item.value) << seed;
        if (seed != 1) {
            EXPECT_STREQ(back.identifiedName, item.identifiedName) << seed;
            EXPECT_EQ(back.identified, item.identified) << seed;
        }
    }
    // Makes sure that the loop has really met unique items; without them the comparison would say
    // nothing about that quality.
    EXPECT_GT(uniques, 10);
}

TEST_F(HeroTest, UnpackingRestoresWhatTheRecordLeavesOut)
{
    SetUpNewHero(0, HeroClass::Rogue, "Ada");
    // The second pile is given the seed of the starting gold on purpose. Unpacking has to leave
    // the two with different seeds, as checked below.
    ASSERT_TRUE(TryPlaceItem(0, MakeGoldPile(5000, hero().inventoryItems[0].seed), 0));
    hero().baseHitPoints = 0;
    const PackedHero packed = Packed();

    // Unpacks into player 1, not the player that was packed, so that nothing can seem restored
    // only because it was still there. The last argument decides about a hero with no hit points:
    // false brings him back with OnePoint, true leaves him at 0.
    ASSERT_TRUE(UnpackHero(packed, 1, false));
    EXPECT_EQ(players[1].baseBlockChance, 20);
    EXPECT_EQ(players[1].hitPoints, OnePoint);
    EXPECT_EQ(players[1].inventoryItems[1].value, 5000);
    EXPECT_NE(players[1].inventoryItems[0].seed, players[1].inventoryItems[1].seed);
    ASSERT_TRUE(UnpackHero(packed, 1, true));
    EXPECT_EQ(players[1].hitPoints, 0);
}

TEST_F(HeroTest, AnImpossibleRecordIsRefusedAndChangesNobody)
{
    // The name starts at offset 16, so 31 letters reach up to 46 and the terminator is the byte at
    // 47. Overwriting that byte leaves a name without an end.
    SetUpNewHero(0, HeroClass::Warrior, std::string(31, 'a'));
    const PackedHero good = Packed();
    // Player 0 is now someone else, and a refused record must leave him as he is. Packing him
    // again after each attempt shows a change in any packed field.
    SetUpNewHero(0, HeroClass::Rogue, "Bystander");
    const PackedHero bystander = Packed();

    constexpr size_t Sword = 124 + 4 * PackedItemSize;
    // Each row changes one byte of a record that is otherwise good. Class 3, for instance, is one
    // past the Sorcerer, who is packed as 2.
    constexpr std::tuple<const char *, size_t, uint8_t> Forgeries[] = {
        {"dungeon level", 11, 17}, {"cell", 12, 112},        {"terminator", 47, 'a'},  {"class", 48, 3},
        {"level 0", 53, 0},        {"level 51", 53, 51},     {"base", Sword + 7, 200}, {"quality", Sword + 8, 6},
        {"grid", 1017 + 5, 3},     {"item count", 1057, 41},
    };
    for (const auto &[what, offset, value] : Forgeries) {
        PackedHero forged = good;
        forged[offset] = value;
        EXPECT_FALSE(UnpackHero(forged, 0, false)) << what;
        EXPECT_EQ(Packed(), bystander) << what;
    }
    // The unchanged record must load, or the refusals above could have had some other cause.
    EXPECT_TRUE(UnpackHero(good, 0, false));
}

TEST_F(HeroTest, TenHeroesFitAndANameInUseIsRefusedInAnyCase)
{
    for (int i = 0; i < MaxHeroSlots; i++)
        ASSERT_TRUE(Create(Format("Hero%d", i)));
    EXPECT_FALSE(Create("Eleventh"));
    // Frees slot 3 in the middle. The next hero created has to take that slot instead of being
    // added after the last.
    DeleteHero(Listed()[3]);
    ASSERT_EQ(Listed().size(), 9u);

    // The refused creation differs in the case of the name and in class. Comparing the file shows
    // that it was not written over before the name was found to be taken.
    const Bytes fifth = FileBytesAt(SaveArchivePath(5));
    EXPECT_FALSE(Create("HERO5", HeroClass::Sorcerer));
    EXPECT_TRUE(FileBytesAt(SaveArchivePath(5)) == fifth);

    // The name is free again because Hero3 was deleted above.
    ASSERT_TRUE(Create("hero3", HeroClass::Sorcerer));
    const std::vector<HeroSummary> heroes = Listed();
    ASSERT_EQ(heroes.size(), 10u);
    EXPECT_STREQ(heroes[3].name, "hero3");
    EXPECT_EQ(heroes[3].slot, 3);
    EXPECT_EQ(heroes[3].stats.magic, 35);
    EXPECT_EQ(heroes[3].gold, 100);
    EXPECT_FALSE(heroes[3].hasSavedGame);
    EXPECT_STREQ(heroes[5].name, "Hero5");
}

TEST_F(HeroTest, HeroesOfOneNameInCopiedFilesEachLoadSaveAndDeleteTheirOwn)
{
    ASSERT_TRUE(Create("Ada"));
    // Makes a second Ada in slot 2 and leaves slot 1 empty, so the position in the list (1) and
    // the slot (2) differ. Neither the name nor the position can stand in for the slot.
    std::filesystem::copy_file(SaveArchivePath(0), SaveArchivePath(2));
    ReadLocalHero(Listed()[1].slot);
    hero().charLevel = 7;
    // Writes to the slot that was read last, so the level of 7 may reach only the copy.
    ASSERT_TRUE(WriteLocalHero());

    const std::vector<HeroSummary> heroes = Listed();
    ASSERT_EQ(heroes.size(), 2u);
    EXPECT_EQ(heroes[0].level, 1);
    EXPECT_EQ(heroes[1].level, 7);
    // Reading by slot must also move the current slot along, since the next write goes there.
    for (const HeroSummary &listed : heroes) {
        ReadLocalHero(listed.slot);
        EXPECT_EQ(hero().charLevel, listed.level);
        EXPECT_EQ(LocalHeroSlot(), listed.slot);
    }

    DeleteHero(heroes[1]);
    ASSERT_EQ(Listed().size(), 1u);
    EXPECT_EQ(Listed()[0].level, 1);
    EXPECT_FALSE(FileExists(SaveArchivePath(2)));
}

TEST_F(HeroTest, OnlyAWholeFileLeftBesideASaveIsBroughtBack)
{
    ASSERT_TRUE(Create("Ada"));
    const std::string path = SaveArchivePath(0);
    const Bytes whole = FileBytesAt(path);
    std::filesystem::rename(path, path + ".old");
    // The .tmp file lacks its last byte, so the whole .old file must be the one that goes back to
    // the path.
    PutFileBytes(path + ".tmp", Bytes(whole.begin(), whole.end() - 1));
    ASSERT_EQ(Listed().size(), 1u);
    EXPECT_TRUE(FileBytesAt(path) == whole);

    DeleteHero(Listed()[0]);
    // The disk stops during the creation and leaves a .tmp file that was only begun. With no save
    // and no .old file beside it, there is nothing that may be brought back.
    port.diskFault = DiskFault::Stops;
    port.brokenDiskCall = port.diskCalls + 1; // as the first hero's file is written
    EXPECT_FALSE(Create("Bob"));
    // Ends the fault before the listing, which needs a working disk.
    port.brokenDiskCall = -1;
    // Shows that a leftover really exists; otherwise the empty list would prove nothing.
    EXPECT_FALSE(FileBytesAt(path + ".tmp").empty());
    EXPECT_TRUE(Listed().empty());
}

TEST_F(HeroTest, WhatIsNoSaveIsLeftOutAndWhatIsCutShortGivesWayToAWholeCopy)
{
    ASSERT_TRUE(Create("Ada"));
    ASSERT_TRUE(Create("Bob"));
    const std::string path = SaveArchivePath(0);
    const Bytes whole = FileBytesAt(path);
    const auto besideAWholeCopy = [&](Bytes bytes) {
        PutFileBytes(path, bytes);
        PutFileBytes(path + ".old", whole);
    };
    // Its tables read, but not the hero in it.
    const auto andANewerCopyDamagedSince = [&](std::optional<Bytes> bytes) {
        // Without a value no file is put at the path at all, which differs from an empty file
        // there.
        if (bytes)
            PutFileBytes(path, *bytes);
        PutFileBytes(path + ".old", whole);
        Bytes damaged = whole;
        // Flips one bit inside the hero's entry. Header and tables stay intact, so the archive
        // opens and the damage appears only when the entry is read.
        damaged[FirstEntryOffset + 100] ^= 1;
        PutFileBytes(path + ".tmp", damaged);
    };
    const auto larger = [&] {
        PutFileBytes(path, whole);
        // One byte over the limit, while the leftover below is exactly at it: the first must be
        // refused and the second accepted.
        PadArchiveTo(path, LargestSaveSize + 1);
    };
    const auto leftoverAtTheLargestSize = [&] {
        PutFileBytes(path + ".tmp", whole);
        PadArchiveTo(path + ".tmp", LargestSaveSize);
    };
    const auto isTheLeftoverAtTheLargestSize = [&] { return std::filesystem::file_size(path) == LargestSaveSize; };

    // Ada with a game, so that one copy can have her hero read and the other her game.
    SaveArchive withGame = *SaveArchive::FromBytes(whole);
    WriteSaveEntry(withGame, GameEntryName, Bytes(5000, 7));
    const Bytes gameDamaged = [&] {
        Bytes bytes = withGame.toBytes();
        // The game's offset is looked up in the archive's own table, because it depends on the
        // room that the hero's entry takes.
        const uint32_t game = ArchiveReader::Open(ByteSpan(bytes))->find(GameEntryName)->offset;
        bytes[game + 100] ^= 1;
        return bytes;
    }();
    const auto bothCopiesDamaged = [&] {
        Bytes heroDamaged = withGame.toBytes();
        heroDamaged[FirstEntryOffset + 100] ^= 1;
        // The newer copy has the damaged hero and the older one the damaged game. The copy whose
        // hero can be read must win, although it is the older and is not whole either.
        PutFileBytes(path + ".tmp", heroDamaged);
        PutFileBytes(path + ".old", gameDamaged);
    };
    const auto isTheCopyWhoseHeroReads = [&] { return FileBytesAt(path) == gameDamaged; };

    const struct {
        const char *what;
        std::function<void()> make;
        bool adaListed;
        // Left null in most rows, which then expect either the whole copy at the path or, where
        // Ada is not listed, what was there before.
        std::function<bool()> inPlace = nullptr; // when not the whole copy
    } cases[] = {
        {"a link to a device that never ends", [&] { std::filesystem::create_symlink("/dev/zero", path); }, false},
        {"a pipe that nobody writes to", [&] { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }, false},
        {"a file larger than any save", larger, false},
        {"a file cut short, and nothing beside it", [&] { PutFileBytes(path, Bytes(whole.begin(), whole.end() - 9)); },
         false},
        {"an empty file beside a whole copy", [&] { besideAWholeCopy({}); }, true},
        {"a file cut short beside a whole copy", [&] { besideAWholeCopy(Bytes(whole.begin(), whole.end() - 9)); },
         true},
        {"its header cut short beside a whole copy",
         [&] { besideAWholeCopy(Bytes(whole.begin(), whole.begin() + 10)); }, true},
        {"no file, beside a whole copy and a newer one damaged since", [&] { andANewerCopyDamagedSince(std::nullopt); },
         true},
        {"an empty file, beside a whole copy and a newer one damaged since",
         [&] { andANewerCopyDamagedSince(Bytes{}); }, true},
        {"a file cut short, beside a whole copy and a newer one damaged since",
         [&] { andANewerCopyDamagedSince(Bytes(whole.begin(), whole.end() - 9)); }, true},
        {"no file, beside a whole copy of the largest size", leftoverAtTheLargestSize, true,
         isTheLeftoverAtTheLargestSize},
        {"no file, beside a newer copy whose hero is damaged and an older one whose game is", bothCopiesDamaged, true,
         isTheCopyWhoseHeroReads},
    };
    for (const auto &[what, make, adaListed, inPlace] : cases) {
        // Clears the path and both leftovers, since the previous case may have left a link, a pipe
        // or a restored copy.
        for (const char *leftover : {"", ".tmp", ".old"})
            std::filesystem::remove(path + leftover);
        make();
        // Looks at the link itself and does not follow it, so a link to a device stays a link
        // here. The size is asked only of a regular file, as other types have none to compare.
        const auto shape = [&path] {
            const std::filesystem::file_status status = std::filesystem::symlink_status(path);
            return std::pair(status.type(), is_regular_file(status) ? std::filesystem::file_size(path) : 0);
        };
        const auto made = shape();
        std::vector<std::string> names;
        // Both the listing and the loading of each listed hero are measured. A file read whole
        // before its size or type was checked would show up as growth.
        const uint64_t memory = PeakMemoryGrowth([&names] {
            for (const HeroSummary &listed : Listed()) {
                ReadLocalHero(listed.slot);
                names.emplace_back(hero().name);
            }
        });
        EXPECT_LT(memory, 16 * MiB) << what << ": the listing holds no more of a file than its tables and an entry";
        const std::vector<std::string> expected =
            adaListed ? std::vector<std::string>{"Ada", "Bob"} : std::vector<std::string>{"Bob"};
        // Bob is expected in each case: a bad file in slot 0 must not stop the listing before it
        // gets to slot 1.
        EXPECT_EQ(names, expected) << what;
        if (inPlace)
            EXPECT_TRUE(inPlace()) << what;
        else if (adaListed)
            EXPECT_TRUE(FileBytesAt(path) == whole) << what;
        else
            EXPECT_EQ(shape(), made) << what << " stays as it was";
    }
}

TEST_F(HeroTest, AHeroIsReadFromTheFileThatWasCheckedWhateverTakesItsPathThen)
{
    ASSERT_TRUE(Create("Ada"));
    ASSERT_TRUE(Create("Bob"));
    const std::string path = SaveArchivePath(0);
    const std::string other = SaveArchivePath(1);
    const Bytes ada = FileBytesAt(path);
    const std::pair<const char *, std::function<void()>> cases[] = {
        {"another hero's save", [&] { std::filesystem::copy_file(other, path + ".new"); }},
        {"a pipe that nobody writes to", [&] { ASSERT_EQ(mkfifo((path + ".new").c_str(), 0600), 0); }},
    };
    for (const auto &[what, swapIn] : cases) {
        const std::function<void()> &make = swapIn; // which a lambda can hold
        // As the file is opened, before anything of it is read.
        const auto swapInPlace = [&] {
            // Puts Ada's own file back first, because the round before left something else at the
            // path.
            std::filesystem::remove(path);
            PutFileBytes(path, ada);
            // The hook acts only at the first opening of this path. Without the flag, a later
            // opening would swap again.
            port.afterOpenToRead = [&, swapped = false](const std::string &opened) mutable {
                if (opened != path || std::exchange(swapped, true))
                    return;
                make();
                // The rename changes what the path leads to, while the file already opened is
                // still Ada's. Code that opened the path a second time would get the other hero or
                // wait on the pipe.
                std::filesystem::rename(path + ".new", path);
            };
        };
        swapInPlace();
        const std::vector<HeroSummary> heroes = Listed();
        ASSERT_EQ(heroes.size(), 2u) << what;
        EXPECT_STREQ(heroes[0].name, "Ada") << what;

        // A new hook with its flag unset is needed here, since the listing has used up the first
        // one.
        swapInPlace();
        ReadLocalHero(0);
        EXPECT_STREQ(hero().name, "Ada") << what;
        // The hook refers to variables of this loop round, so it must be gone before they are.
        port.afterOpenToRead = nullptr;
    }
    std::filesystem::remove(path);
}

TEST_F(HeroTest, ADeletedHeroDoesNotComeBackFromWhatASaveLeftBesideIt)
{
    ASSERT_TRUE(Create("Ada"));
    const std::string path = SaveArchivePath(0);
    // Both leftovers are whole copies, the kind that a listing would otherwise bring back once the
    // save itself is gone.
    for (const char *leftover : {".tmp", ".old"})
        PutFileBytes(path + leftover, FileBytesAt(path));
    DeleteHero(Listed()[0]);
    EXPECT_TRUE(Listed().empty());
}

TEST_F(HeroTest, AHeroUnderAnotherPasswordIsNotListedAndNeverLost)
{
    WriteIniValue(GameSection, "Save Password", "secret");
    ASSERT_TRUE(Create("Locked"));
    const std::string path = SaveArchivePath(0);
    const Bytes locked = FileBytesAt(path);
    EXPECT_EQ(Listed().size(), 1u);

    WriteIniValue(GameSection, "Save Password", "");
    EXPECT_TRUE(Listed().empty());
    // Nine heroes take slots 1 to 9. The unreadable file in slot 0 is left alone as long as
    // another slot is free.
    for (int i = 1; i < MaxHeroSlots; i++)
        ASSERT_TRUE(Create(Format("Hero%d", i)));
    EXPECT_TRUE(FileBytesAt(path) == locked);

    // Now only slot 0 remains. The hero in it is moved aside under another name, byte for byte,
    // before the new one is written.
    ASSERT_TRUE(Create("Last"));
    EXPECT_TRUE(FileBytesAt(path + ".damaged") == locked);
}

TEST_F(HeroTest, ASectorTableThatWouldOverrunABufferIsNotRead)
{
    ASSERT_TRUE(Create("Ada"));
    Bytes file = FileBytesAt(SaveArchivePath(0));
    // For an entry of one sector the table takes 8 bytes, and its first word would now say 11.
    file[FirstEntryOffset] += 3; // The table's own length, which is then no whole number of words.
    PutFileBytes(SaveArchivePath(0), file);
    EXPECT_TRUE(Listed().empty());
    // The listing passes over an entry that it cannot read, but asking for that entry directly is
    // fatal.
    EXPECT_FATAL(ReadSaveEntry(0, HeroEntryName), "Unable to read save file");
}

TEST_F(HeroTest, AMultiplayerHeroKeyedToTheMachineIsListed)
{
    maxPlayers = MaxPlayers;
    SetUpNewHero(0, HeroClass::Rogue, "Ada");
    const PackedHero packed = Packed();
    Bytes entry(packed.begin(), packed.end());
    // The entry is encoded by hand with the computer's name as its password and stored as it is,
    // so the listing has to find that key by itself.
    EncodeSaveData(entry, GetComputerNameA());
    SaveArchive archive;
    StoreArchiveEntry(archive, HeroEntryName, entry);
    // The slot is taken from the file's name: multi_4.sv has to be listed as slot 4, though no
    // other slot is in use.
    ASSERT_TRUE(FlushSaveArchive(archive, ScratchFolder() + "multi_4.sv"));

    const std::vector<HeroSummary> heroes = Listed();
    ASSERT_EQ(heroes.size(), 1u);
    EXPECT_EQ(heroes[0].slot, 4);
}

TEST_F(HeroTest, AHeroThatCannotBeWrittenIsNotCreated)
{
    // A directory under the temporary file's name keeps that file from being opened for writing.
    std::filesystem::create_directory(SaveArchivePath(0) + ".tmp");
    EXPECT_FALSE(Create("Ada"));
    // The failed creation must also give back the slot's name, or the slot would look taken with
    // no file behind it.
    EXPECT_STREQ(heroSlotNames[0], "");
    EXPECT_EQ(port.dialogs.size(), 1u);
}

} // namespace
} // namespace vrk
