/*
 * Drives whole games through saving, loading and level changes, and checks both what comes back
 * and what is left on the disk. Tests take a snapshot of the running state as a stream, or drop a
 * sword whose identity marks a moment, then save, disturb the state, load and compare. Others
 * write damaged or padded bytes at the hero's save path, or break one disk call through the port,
 * and look for the old save, the new one or a refusal. The game's state is global, so the order of
 * level changes, snapshots and saves within a test decides what each stream and file holds. A
 * process-wide file size limit, signal handlers and folder modes are changed too, and the limit
 * and the modes are put back before the steps that need a working disk.
 */
#include "saves/saved_game.h"

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/text.h"
#include "engine/random.h"
#include "saves/codec.h"
#include "saves/hero_slots.h"
#include "saves/save_entries.h"
#include "saves/save_files.h"
#include "saves/streams.h"
#include "support/game_test.h"
#include "world/items/drops.h"
#include "world/items/floor_items.h"
#include "world/items/generation.h"
#include "world/levels/automap_seen.h"
#include "world/levels/lighting.h"
#include "world/levels/map.h"
#include "world/levels/portals.h"
#include "world/levels/tile_data.h"
#include "world/missiles/missile.h"
#include "world/monsters/monster.h"
#include "world/monsters/monster_types.h"
#include "world/monsters/movement.h"
#include "world/monsters/population.h"
#include "world/objects/object.h"

namespace vrk {
namespace {

// Where two streams first differ, or -1.
int FirstDifference(const Bytes &a, const Bytes &b)
{
    // The form with four iterators stops at the end of the shorter stream, so a stream that is
    // only a prefix of the other also counts as different. With ten bytes against their first
    // eight, the result is 8, not -1.
    const auto [inA, inB] = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
    return inA == a.end() && inB == b.end() ? -1 : static_cast<int>(inA - a.begin());
}

class SavedGameTest : public GameTest {
protected:
    static std::string SavePath() { return SaveArchivePath(LocalHeroSlot()); }

    // Returns the identity that the sword had before it went to the floor, for IsOnFloor to look
    // up after a load. The hero must stand where FindItemCellNear finds a cell, as its result is
    // used at once.
    static ItemIdentity DropSomething()
    {
        // The seed outlives the call, so swords dropped in one test come from different seeds and
        // one dropped before a save can be told from one dropped after it.
        static uint32_t seed = 0;
        ItemInstance sword;
        GenerateItemFromSeed(sword, ItemBase::ShortSword, ++seed, {.level = 1});
        const ItemIdentity identity = sword.identity();
        DropItemRecordOnFloor(sword, *FindItemCellNear(hero().cell()));
        return identity;
    }

    static bool IsOnFloor(const ItemIdentity &item) { return FindFloorItem(item) >= 0; }

    // Writes stop at this many bytes of a file, as they do on a disk that fills up.
    static void LimitFileSize(rlim_t bytes)
    {
        // Only the soft limit is lowered. The hard limit stays infinite, because a process without
        // privileges could not raise it again, and the tests go back to RLIM_INFINITY after a
        // failed save.
        const rlimit limit{bytes, RLIM_INFINITY};
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
    }

    // Fills the current level with monsters, floor items and missiles so that a stream of it has
    // many records of each sort. The level must have at least one monster kind, since the last one
    // in the table is used.
    static void CrowdTheLevel()
    {
        // Monsters stand on every third diagonal and more than three cells from the hero. A cell
        // at (10, 11) qualifies by its sum of 21, while (10, 12) with 22 does not.
        for (const Point cell : PointsAround(hero().cell(), 40)) {
            if (CellDistance(cell, hero().cell()) > 3 && (cell.x + cell.y) % 3 == 0 && MonstPosOK(-1, cell))
                AddMonster(Direction::South, monsterTypeCount - 1, cell);
        }
        // A drop may fail while the floor still has room, so the loop ends only when a drop fails
        // and the floor is full.
        while (DropRandomItemOrGold(hero().cell(), {}) >= 0 || !IsFloorFull()) {
        }
        // The crowd settles before the spells are cast. Only three ticks follow the casting, so
        // that missiles are still active when the caller takes its snapshot.
        RunTicks(40);
        using enum MissileId;
        for (const MissileId kind :
             {Firebolt, FireWall, Guardian, ChainLightning, Nova, ManaShield, Golem, Infravision, Etherealize})
            CreateMissile(hero().cell(), hero().cell() + Point{3, 2}, 0, kind, CasterKind::Player, 0, 1, 3);
        RunTicks(3);
    }
};

TEST_F(SavedGameTest, ACrowdedLevelWithSpellsInFlightSavesLoadsAndSavesTheSame)
{
    for (const int level : {2, 7, 11, 14}) {
        StartGame({.heroClass = HeroClass::Sorcerer, .seed = 5, .level = level});
        hero().invincible = true;
        CrowdTheLevel();
        ASSERT_GT(activeMissileCount, 5);
        // Loading refreshes vision, so the same is done before the snapshot. Otherwise the streams
        // could differ in what is seen, though nothing was lost.
        MovePlayerVisions(); // as a load does
        ProcessVisionSources();
        const Bytes saved = WriteGameStream();
        EXPECT_GT(saved.size(), 262216u);
        ASSERT_TRUE(SaveCurrentGame());

        // Playing on moves the state away from the snapshot, so a load that restored nothing would
        // show up in the comparison.
        RunTicks(20);
        LoadSavedGame(false);
        EXPECT_EQ(FirstDifference(WriteGameStream(), saved), -1) << "level " << level;
        // The loaded level must also run and draw on without failing, which equal streams alone
        // would not show.
        RunFrames(20);
    }
}

TEST_F(SavedGameTest, EveryLevelCanBeSavedLoadedLeftAndEnteredAgain)
{
    StartGame({.seed = 3, .level = 1});
    for (int level = 1; level <= FinalLevel; level++) {
        hero().invincible = true;
        RunTicks(30);
        // Taken before the save and compared after the load with no ticks between, so any
        // difference comes from the round trip itself.
        const Bytes stored = WriteLevelStream();
        ASSERT_TRUE(SaveCurrentGame());
        LoadSavedGame(false);
        EXPECT_EQ(FirstDifference(WriteLevelStream(), stored), -1) << "level " << level;

        // These are read after the load, so the second half of the loop checks the storing and
        // reading of a level on a level change, apart from the check of the save file.
        const int monsterCount = activeMonsterCount;
        const int itemCount = floorItemCount;
        const Grid<int32_t> pieces = pieceMap;
        // The last level has no next one, so the hero leaves it for the town. For the others this
        // is the first visit to the next level, and the loop's last step then enters it a second
        // time.
        GoToLevel(level == FinalLevel ? TownLevel : level + 1);
        GoToLevel(level);
        EXPECT_EQ(activeMonsterCount, monsterCount) << "level " << level;
        EXPECT_EQ(floorItemCount, itemCount) << "level " << level;
        EXPECT_TRUE(pieceMap == pieces) << "level " << level;
        if (level < FinalLevel)
            GoToLevel(level + 1);
    }
}

// A load judges each stored level without building it, by the kinds and tiles that its set-up would give it: no game
// that play stores may be refused for it, and the level change must read each level that the load took.
TEST_F(SavedGameTest, AGameWithEveryLevelStoredLoadsAndEachLevelIsEnteredAgain)
{
    constexpr SetLevel QuestLevels[] = {SetLevel::PoisonedWater, SetLevel::KingsTomb, SetLevel::BoneChamber,
                                        SetLevel::UnholyAltar};
    // Counts the kinds afresh from the level's own seed, for comparison with what the running
    // level really has. The generator's seed and draw count are put back afterwards, so the check
    // does not change the course of the game being tested.
    const auto kindsCounted = [] {
        const auto state = std::pair(rngSeed, rngDrawCount);
        SetSeed(levelSeeds[currentLevel]);
        const int count = CountSetUpMonsterKinds();
        std::tie(rngSeed, rngDrawCount) = state;
        return count;
    };
    // Called once while the levels are first built and once after the load, when the same levels
    // are entered again. The quest levels come last, entered one after another from the final
    // level.
    const auto visitEach = [&](const char *when) {
        for (int level = 1; level <= FinalLevel; level++) {
            GoToLevel(level);
            hero().invincible = true;
            RunTicks(20);
            EXPECT_EQ(monsterTypeCount, kindsCounted()) << when << " level " << level;
        }
        for (const SetLevel level : QuestLevels) {
            GoToSetLevel(level);
            hero().invincible = true;
            RunTicks(20);
            EXPECT_EQ(monsterTypeCount, kindsCounted()) << when << " quest's level " << ToInt(level);
        }
    };
    for (const uint32_t seed : {4u, 9u}) {
        StartGame({.seed = seed});
        visitEach("first visit to");
        // Going to the town leaves the last quest level as well, so at the save the hero has left
        // each level that the visits went through.
        GoToLevel(TownLevel);
        ASSERT_TRUE(SaveCurrentGame());
        LoadSavedGame(false);
        ASSERT_TRUE(IsInTown()) << seed;
        visitEach("return to");
    }
}

TEST_F(SavedGameTest, AnItemIsThereAfterDescendingSavingRestartingAndLoading)
{
    // The pairs cover a walk down, a walk from the town into the dungeon and a walk back up to the
    // town.
    for (const auto &[dropLevel, saveLevel] : {std::pair{1, 2}, {TownLevel, 1}, {1, TownLevel}}) {
        StartGame({.level = dropLevel});
        const ItemIdentity sword = DropSomething();
        // After this the first sword lies on a level that was left and the second on the level
        // being played, so the two reach the save by different ways.
        GoToLevel(saveLevel);
        const ItemIdentity other = DropSomething();
        ASSERT_TRUE(SaveCurrentGame());

        // A game with another seed, level and name replaces the state in memory, so swords found
        // later can only have come from the file.
        StartGame({.seed = 2, .level = 3, .name = "Other"});
        ContinueSavedGame();
        EXPECT_EQ(currentLevel, saveLevel);
        EXPECT_TRUE(IsOnFloor(other));
        GoToLevel(dropLevel);
        EXPECT_TRUE(IsOnFloor(sword));
    }
}

TEST_F(SavedGameTest, LoadingTakesTheLevelsBackToTheSave)
{
    StartGame({.level = 1});
    const ItemIdentity before = DropSomething();
    GoToLevel(2);
    ASSERT_TRUE(SaveCurrentGame());
    // Going up and down again after the save stores level 1 anew, with the second sword on it. The
    // load must not let that newer entry win over the saved one.
    GoToLevel(1);
    const ItemIdentity after = DropSomething();
    GoToLevel(2);

    // Even on a disk so full that the newer entry of level 1 cannot be removed.
    std::filesystem::create_directory(SavePath() + ".tmp");
    // The directory made above holds the temporary file's name throughout this load. It has to go
    // before the next save, which is expected to succeed.
    LoadSavedGame(false);
    std::filesystem::remove(SavePath() + ".tmp");
    ASSERT_TRUE(SaveCurrentGame());
    GoToLevel(1);
    EXPECT_TRUE(IsOnFloor(before));
    EXPECT_FALSE(IsOnFloor(after));
}

TEST_F(SavedGameTest, ASaveThatFailsSaysSoAndLeavesThePreviousOne)
{
    StartGame({.level = 1});
    // Writing past the limit raises SIGXFSZ, which by default ends the process. Ignored, it lets
    // the write fail with an error that the save can report.
    std::signal(SIGXFSZ, SIG_IGN);
    LimitFileSize(1000);
    EXPECT_FALSE(SaveCurrentGame());
    EXPECT_FALSE(savedGameExists);
    // A level that could not be stored must not be marked as visited, or a later visit would look
    // for an entry that was never written.
    SaveCurrentLevel();
    EXPECT_FALSE(hero().levelsVisited[1]);
    LimitFileSize(RLIM_INFINITY);

    ASSERT_TRUE(SaveCurrentGame());
    const Bytes previous = FileBytesAt(SavePath());
    const ItemIdentity sword = DropSomething();
    // The limits stop the write at the first byte, partway through, and one byte short of the
    // previous file's size.
    for (const size_t room : {size_t{0}, size_t{70000}, previous.size() - 1}) {
        // Cleared on each pass, so that the single dialog counted below belongs to this attempt
        // alone.
        port.dialogs.clear();
        LimitFileSize(room);
        const bool saved = SaveCurrentGame();
        LimitFileSize(RLIM_INFINITY);
        EXPECT_FALSE(saved);
        EXPECT_EQ(port.dialogs.size(), 1u);
        EXPECT_TRUE(FileBytesAt(SavePath()) == previous);
    }

    // Runs in the child process of EXPECT_EXIT, so giving up root does not touch the test itself.
    // Exit code 0 means that the save failed and showed exactly one dialog.
    const auto saveToReadOnlyFolder = [] {
        constexpr uid_t Nobody = 65534; // No folder is closed to root.
        port.dialogs.clear();
        const bool ready = geteuid() != 0 || seteuid(Nobody) == 0;
        _exit(ready && !SaveCurrentGame() && port.dialogs.size() == 1 ? 0 : 1);
    };
    // The file is made readable to other users, since the child may have become one. With the
    // folder at 0555, the child can read the old save but cannot create, rename or remove names
    // beside it.
    chmod(SavePath().c_str(), 0644);
    chmod(ScratchFolder().c_str(), 0555);
    EXPECT_EXIT(saveToReadOnlyFolder(), testing::ExitedWithCode(0), "");
    chmod(ScratchFolder().c_str(), 0700);
    EXPECT_TRUE(FileBytesAt(SavePath()) == previous);

    // Here the signal's handler kills the process outright, so the save gets no chance to clean up
    // or report, as when the power goes in the middle of a write.
    const auto dieWhileWriting = [] {
        std::signal(SIGXFSZ, [](int) { std::raise(SIGKILL); });
        LimitFileSize(70000);
        SaveCurrentGame();
    };
    EXPECT_EXIT(dieWhileWriting(), testing::KilledBySignal(SIGKILL), "");
    // The child died, but the parent still has the sword in memory. Loading must bring back the
    // previous save, which was made before the sword was dropped.
    ContinueSavedGame();
    EXPECT_EQ(currentLevel, 1);
    EXPECT_FALSE(IsOnFloor(sword));
}

// On a disk that, like the target's, will not rename over a file.
TEST_F(SavedGameTest, WhereverASaveFailsOrStopsTheHeroLoadsWithTheOldSaveOrTheNew)
{
    StartGame({.level = 1});
    ASSERT_TRUE(SaveCurrentGame());
    const Bytes old = FileBytesAt(SavePath());
    // The first save had no file to replace. The second does, so its number of disk calls is the
    // number of places where the loop can break such a save.
    const int callsBefore = port.diskCalls;
    ASSERT_TRUE(SaveCurrentGame());
    const int steps = port.diskCalls - callsBefore;
    ASSERT_GT(steps, 5) << "the old save was renamed over";

    for (const DiskFault fault : {DiskFault::Fails, DiskFault::Stops}) {
        for (int step = 0; step < steps; step++) {
            const std::string what = Format("%s at step %d", fault == DiskFault::Fails ? "fails" : "stops", step);
            for (const char *leftover : {".tmp", ".old"})
                std::filesystem::remove(SavePath() + leftover);
            // Each pass starts from the old save alone, with no leftovers of the pass before, so
            // its outcome depends only on the fault and the step.
            PutFileBytes(SavePath(), old);
            ContinueSavedGame();
            const ItemIdentity sword = DropSomething();
            port.dialogs.clear();
            port.diskFault = fault;
            // Disk calls are numbered from 0, so the next one has the number diskCalls. At 120
            // calls and step 3, the call numbered 123 breaks.
            port.brokenDiskCall = port.diskCalls + step;
            const bool saved = SaveCurrentGame();
            port.brokenDiskCall = -1;
            // A save either succeeds or reports its failure in one dialog. Doing both or neither
            // fails the check.
            EXPECT_NE(saved, port.dialogs.size() == 1) << what;

            // The program starts again.
            static std::vector<HeroSummary> heroes;
            // The list is static so that the lambda can fill it without a capture, and therefore
            // it keeps the heroes of the last pass until cleared.
            heroes.clear();
            ListSavedHeroes([](const HeroSummary &hero) { heroes.push_back(hero); });
            ASSERT_EQ(heroes.size(), 1u) << what;
            ASSERT_TRUE(heroes[0].hasSavedGame) << what;
            ContinueSavedGame();
            EXPECT_EQ(currentLevel, 1) << what;
            // When the disk stops for good, a save that returns false may have left either the old
            // game or the new one in place, so the sword proves nothing. In the other cases the
            // result of the save decides whether it is there.
            if (saved || fault == DiskFault::Fails) {
                EXPECT_EQ(IsOnFloor(sword), saved) << what;
            }
        }
    }
}

TEST_F(SavedGameTest, ASaveDamagedSinceItWasWrittenGivesWayToAWholeCopyBesideIt)
{
    StartGame({});
    ASSERT_TRUE(SaveCurrentGame());
    const Bytes old = FileBytesAt(SavePath());
    const ItemIdentity sword = DropSomething();
    ASSERT_TRUE(SaveCurrentGame());
    Bytes damaged = FileBytesAt(SavePath());
    damaged[70000] ^= 1; // in the game, whose tables still read

    // What stands under the save's own name. The loop puts the whole older copy beside it as .old
    // and the damaged newer one as .tmp, and loading must choose the older.
    const std::pair<const char *, std::optional<Bytes>> besideIt[] = {
        {"no file", std::nullopt},
        {"an empty file", Bytes{}},
        {"a file cut short", Bytes(old.begin(), old.end() - 9)},
    };
    for (const auto &[what, present] : besideIt) {
        std::filesystem::remove(SavePath());
        if (present)
            PutFileBytes(SavePath(), *present);
        PutFileBytes(SavePath() + ".old", old);
        PutFileBytes(SavePath() + ".tmp", damaged);
        ContinueSavedGame();
        EXPECT_FALSE(IsOnFloor(sword)) << what;
        // The chosen copy must also end up under the save's own name, byte for byte.
        EXPECT_TRUE(FileBytesAt(SavePath()) == old) << what;
    }

    // Where nothing else is left, the damaged copy is still the hero's.
    std::filesystem::remove(SavePath());
    std::filesystem::remove(SavePath() + ".old");
    PutFileBytes(SavePath() + ".tmp", damaged);
    // Reading the hero must still find the damaged copy and report a saved game. Only loading that
    // game is refused.
    ReadLocalHero(LocalHeroSlot());
    EXPECT_TRUE(savedGameExists);
    EXPECT_FATAL(LoadSavedGame(true), "Invalid save file");
    EXPECT_TRUE(FileBytesAt(SavePath()) == damaged);
}

// Saves are passed from player to player: what the game accepts of one, it plays, saves again and reads back.
TEST_F(SavedGameTest, WhateverALoadedFileHeldBesideTheGamesEntriesTheNextSaveLeavesOutAndReadsBack)
{
    StartGame({});
    ASSERT_TRUE(SaveCurrentGame());
    const Bytes plain = FileBytesAt(SavePath());
    // Adds one small entry for each hash slot that is not live, which leaves no free name. The
    // assertion then confirms that no block is free either.
    const auto fullTables = [&plain] {
        SaveArchive archive = *SaveArchive::FromBytes(plain);
        const auto live = std::ranges::count_if(archive.hashTable, &ArchiveHashEntry::isLive);
        for (int filler = 0; filler < std::ssize(archive.hashTable) - live; filler++)
            StoreArchiveEntry(archive, Format("filler%d", filler), Bytes(16, 1));
        ASSERT_TRUE(std::ranges::all_of(archive.blockTable, [](const auto &block) { return block.flags != 0; }));
        PutFileBytes(SavePath(), archive.toBytes());
    };
    // Past zeros that take no room on the disk.
    const auto gameAtTheEnd = [&plain] {
        SaveArchive archive = *SaveArchive::FromBytes(plain);
        const ArchiveBlockEntry game = *ArchiveReader::Open(ByteSpan(plain))->find(GameEntryName);
        // The game's block is moved so that it ends exactly where the file does. With a largest
        // size of 1000 and a block of 300, it starts at 700 and its last byte is 999.
        const uint32_t offset = LargestSaveSize - game.allocatedSize;
        std::ranges::find(archive.blockTable, game)->offset = offset;
        PutFileBytes(SavePath(), archive.toBytes());
        PadArchiveTo(SavePath(), LargestSaveSize);
        // Opened for reading as well as writing, because opening for output alone would empty the
        // file that was just padded.
        std::fstream file(SavePath(), std::ios::binary | std::ios::in | std::ios::out);
        file.seekp(offset);
        file.write(reinterpret_cast<const char *>(&plain[game.offset]), game.allocatedSize);
    };
    const struct {
        const char *what;
        std::function<void()> make;
        bool savedFromMemory; // A save takes the file into memory as far as its last entry.
    } Files[] = {
        {"as the game wrote it", [] {}, true},
        {"padded to the largest size", [] { PadArchiveTo(SavePath(), LargestSaveSize); }, true},
        {"with every name and every block in use", fullTables, true},
        {"with its game at the end of a file of the largest size", gameAtTheEnd, false},
    };
    uint64_t savedSize = 0;
    uint64_t plainMemory = 0;
    for (const auto &[what, make, savedFromMemory] : Files) {
        PutFileBytes(SavePath(), plain);
        make();
        const uint64_t memory = PeakMemoryGrowth([] { ContinueSavedGame(); });
        ASSERT_EQ(currentLevel, TownLevel) << what;
        // A savedSize of 0 marks the first pass, whose memory and file size are the measure for
        // the others. The unaltered file must therefore stay first in the table.
        if (savedSize == 0)
            plainMemory = memory;
        EXPECT_LT(memory, plainMemory + 16 * MiB) << what << ": a load holds no more of a file than an entry";

        const ItemIdentity sword = DropSomething();
        bool saved = false;
        const uint64_t savingMemory = PeakMemoryGrowth([&saved] { saved = SaveCurrentGame(); });
        if (savedFromMemory) {
            EXPECT_LT(savingMemory, 16 * MiB) << what;
        }
        ASSERT_TRUE(saved) << what;
        const uint64_t size = std::filesystem::file_size(SavePath());
        if (savedSize == 0)
            savedSize = size;
        EXPECT_NEAR(size, savedSize, 1024) << what << ": only the swords differ";

        // Another game takes over the memory, so the sword can only be found again by reading the
        // save just written.
        StartGame({.seed = 2, .level = 3, .name = "Other"});
        ContinueSavedGame();
        EXPECT_TRUE(IsOnFloor(sword)) << what;
    }
}

TEST_F(SavedGameTest, TheFolderOfASaveReachesTheDiskOnceItsNamesAreInPlace)
{
    StartGame({.level = 1});
    port.foldersSynced.clear();
    ASSERT_TRUE(SaveCurrentGame());
    ASSERT_FALSE(port.foldersSynced.empty());
    const auto &[call, folder] = port.foldersSynced.back();
    // Calls are numbered from 0, so after 12 calls the last one is number 11. The final sync must
    // be that call, as a rename after it might not have reached the disk.
    EXPECT_EQ(call, port.diskCalls - 1) << "after the last rename or remove";
    EXPECT_TRUE(std::filesystem::equivalent(folder, ScratchFolder()));
}

TEST_F(SavedGameTest, ADamagedGameIsRefusedAndItsFileLeftAsItWas)
{
    // Streams of a level that decode but do not read as that level's when the hero goes there again.
    const auto withMonsterOfNoKind = [] {
        // Valid kinds run from 0 to monsterTypeCount - 1, so monsterTypeCount itself is the first
        // that does not exist. The true kind is put back once the stream is written, and the game
        // goes on undamaged.
        Monster &monster = monsters[activeMonsterList[activeMonsterCount - 1]];
        const int kind = std::exchange(monster.typeIndex, monsterTypeCount);
        const Bytes stream = WriteLevelStream();
        monster.typeIndex = kind;
        return stream;
    };
    const auto withDoorOfNoPiece = [] {
        const std::span<const int32_t> inUse = ActiveObjects();
        const auto slot = std::ranges::find_if(inUse, [](int object) { return objects[object].isDoor; });
        EXPECT_NE(slot, inUse.end());
        // A level without a door is recorded as a failure above, and the empty stream only avoids
        // using an object that is not there.
        if (slot == inUse.end())
            return Bytes{};
        DungeonObject &door = objects[*slot];
        const int piece = std::exchange(door.closedPiece(), static_cast<int>(levelPieceFile.size()) + 1);
        const Bytes stream = WriteLevelStream();
        door.closedPiece() = piece;
        return stream;
    };

    // He has left the town, the first level and a quest's level on the way here.
    StartGame({.level = 1});
    // WriteLevelStream writes the level that the hero is on, so each bad stream has to be made
    // before he moves on.
    const Bytes firstWithMonsterOfNoKind = withMonsterOfNoKind();
    const Bytes firstWithDoorOfNoPiece = withDoorOfNoPiece();
    GoToSetLevel(SetLevel::KingsTomb);
    const Bytes tombWithMonsterOfNoKind = withMonsterOfNoKind();
    GoToLevel(2);
    const Bytes secondLevel = WriteLevelStream(); // which reads on the level that the game is on
    ASSERT_TRUE(SaveCurrentGame());
    // The stream and the file are taken from the same moment, so each damage below changes one
    // thing in an otherwise good save.
    const Bytes good = WriteGameStream();
    const Bytes saved = FileBytesAt(SavePath());

    using Damage = std::function<void(SaveArchive &)>;
    const auto game = [](Bytes stream) -> Damage {
        // The stream is captured by value because the damage is applied later, when the table
        // below is run through.
        return [stream](SaveArchive &archive) { WriteSaveEntry(archive, GameEntryName, stream); };
    };
    // Overwrites four bytes of the game stream in big-endian order. Level 17 at offset 9 becomes
    // 00 00 00 11 in bytes 9 to 12.
    const auto with = [&](size_t offset, int32_t word) {
        Bytes stream = good;
        PutBigInt(stream, offset, word);
        return game(stream);
    };
    // The sums give 21859 for Quests and 23459 for MonsterList. They mirror the layout of the game
    // stream, so a change to that layout must be followed here, or the damage lands in another
    // field.
    constexpr size_t Quests = 43 + 136 + 21680;
    constexpr size_t MonsterList = Quests + 16 * 44 + 96 + 800;
    // The swap leaves the real portal in the parameter, from which it is restored after the stream
    // is written.
    const auto withPortal = [&](TownPortal portal) {
        std::swap(townPortals[0], portal);
        const Bytes stream = WriteGameStream();
        townPortals[0] = portal;
        return game(stream);
    };
    // The flag must be false when passed in, since it is set to false afterwards and not to what
    // it was.
    const auto withLeft = [&](bool &left) {
        left = true;
        const Bytes stream = WriteGameStream();
        left = false;
        return game(stream);
    };
    // Damage to the entry of a stored level, in the file's own bytes or in its place in the table of blocks.
    const auto inEntry = [](int level, std::function<void(Bytes & file, ArchiveBlockEntry & block)> damage) -> Damage {
        return [=](SaveArchive &archive) {
            // The bytes serve only to look the entry up. The damage is then done to the matching
            // block in the archive itself, as a changed copy would never reach the file.
            const Bytes file = archive.toBytes();
            const ArchiveBlockEntry block = *ArchiveReader::Open(ByteSpan(file))->find(PermLevelEntryName(level));
            damage(archive.file, *std::ranges::find(archive.blockTable, block));
        };
    };
    const auto aByteOfItsData = [](Bytes &file, ArchiveBlockEntry &block) {
        // The block starts with its sector table, whose first word is read as the table's size.
        // Adding it moves the change past the table: with a table of 20 bytes, byte 320 of the
        // block is altered.
        const uint32_t sectorTableSize =
            ByteReader(ByteSpan(file).subspan(block.offset), ByteOrder::Little).read<uint32_t>();
        file[block.offset + sectorTableSize + 300] ^= 0x20;
    };
    // Byte 5 lies in the second four-byte word, so the first word, which tells where the data
    // begins, stays right.
    const auto aByteOfItsSectorTable = [](Bytes &file, ArchiveBlockEntry &block) { file[block.offset + 5] ^= 0x01; };
    // Only the size in the block table shrinks, while the data stays in the file. The entry must
    // be at least SaveBlockSize long, or the unsigned size would wrap round.
    const auto cutShort = [](Bytes &, ArchiveBlockEntry &block) { block.fileSize -= SaveBlockSize; };
    constexpr int Tomb = LevelCount + ToInt(SetLevel::KingsTomb);
    const auto entry = [](int level, Bytes stream) -> Damage {
        return [=](SaveArchive &archive) { WriteSaveEntry(archive, PermLevelEntryName(level), stream); };
    };
    // Moves level 1 to 64 bytes past the start of the town's block, so that the two blocks
    // overlap.
    const auto insideTheTownsBlock = [](SaveArchive &archive) {
        const Bytes file = archive.toBytes();
        const std::optional<ArchiveReader> reader = ArchiveReader::Open(ByteSpan(file));
        const ArchiveBlockEntry town = *reader->find(PermLevelEntryName(TownLevel));
        std::ranges::find(archive.blockTable, *reader->find(PermLevelEntryName(1)))->offset = town.offset + 64;
    };

    const std::pair<const char *, Damage> Damages[] = {
        {"a quest on no level", with(Quests, 0x7F000000)},
        {"a portal to a level of another type", withPortal({true, 40, 40, 5, LevelType::Hell, false})},
        {"a portal that lets out off the map", withPortal({true, 111, 40, 1, LevelType::Cathedral, false})},
        {"magic", with(0, 0)},
        {"level", with(9, 17)},
        {"level type", with(13, ToInt(LevelType::Hell))},
        {"monster count", with(27, 201)},
        {"a monster listed twice", with(MonsterList + 4 * 199, 5)},
        {"cut short", game({good.begin(), good.end() - 1})},
        // Going back there would read it.
        {"a level left that the save does not hold", withLeft(MyPlayer().levelsVisited[5])},
        {"a quest's level left that the save does not hold", withLeft(MyPlayer().setLevelsVisited[2])},
        {"a byte of a level's data", inEntry(1, aByteOfItsData)},
        {"a level's sector table", inEntry(1, aByteOfItsSectorTable)},
        {"a level's entry cut short", inEntry(1, cutShort)},
        {"a byte of a quest's level's data", inEntry(Tomb, aByteOfItsData)},
        {"a quest's level's sector table", inEntry(Tomb, aByteOfItsSectorTable)},
        {"a quest's level's entry cut short", inEntry(Tomb, cutShort)},
        {"a byte of the town's data", inEntry(TownLevel, aByteOfItsData)},
        // Entries that decode, but whose streams do not read as their own level's.
        {"a level's monster of a kind that the level lacks", entry(1, firstWithMonsterOfNoKind)},
        {"a quest's level's monster of a kind that the level lacks", entry(Tomb, tombWithMonsterOfNoKind)},
        {"a level's door of a piece that its tile set lacks", entry(1, firstWithDoorOfNoPiece)},
        {"a dungeon's level in the town's entry", entry(TownLevel, secondLevel)},
        // The file as a whole, whose hero still reads.
        {"a level's entry inside the town's block", insideTheTownsBlock},
        {"cut short at its end, its tables claiming the old size", nullptr},
    };
    for (const auto &[what, damage] : Damages) {
        PutFileBytes(SavePath(), saved);
        // An empty function stands for damage that no change to an archive can make. The file is
        // then cut by 100 bytes directly, without being written out as an archive.
        if (damage) {
            SaveArchive archive = *OpenArchiveFile(SavePath());
            damage(archive);
            ASSERT_TRUE(FlushSaveArchive(archive, SavePath()));
        } else {
            PutFileBytes(SavePath(), Bytes(saved.begin(), saved.end() - 100));
        }
        const Bytes damaged = FileBytesAt(SavePath());
        static std::vector<HeroSummary> heroes;
        heroes.clear();
        ListSavedHeroes([](const HeroSummary &hero) { heroes.push_back(hero); });
        // The damage must not cost the player his hero: he is still listed, and with a saved game.
        // The refusal comes only when that game is loaded.
        EXPECT_TRUE(heroes.size() == 1 && heroes[0].hasSavedGame) << what;
        EXPECT_FATAL(LoadSavedGame(false), "Invalid save file") << what;
        EXPECT_TRUE(FileBytesAt(SavePath()) == damaged) << what;
    }
}

// The game of a file that is damaged as a whole is lost, but not its hero: a new game with him stores its first level
// over what is damaged, and keeps the rest.
TEST_F(SavedGameTest, ANewGameWithTheHeroOfADamagedFileLetsGoOfTheDamage)
{
    StartGame({.level = 1});
    GoToLevel(2);
    ASSERT_TRUE(SaveCurrentGame());
    GoToLevel(3); // which leaves a level stored since
    const Bytes saved = FileBytesAt(SavePath());
    const ArchiveBlockEntry town = *ArchiveReader::Open(ByteSpan(saved))->find(PermLevelEntryName(TownLevel));
    const auto firstInsideTheTown = [&] {
        SaveArchive archive = *SaveArchive::FromBytes(saved);
        const ArchiveBlockEntry first = *ArchiveReader::Open(ByteSpan(saved))->find(PermLevelEntryName(1));
        std::ranges::find(archive.blockTable, first)->offset = town.offset + 64;
        return archive.toBytes();
    };
    // The last member names the entry that must be gone once a level has been stored, or is null
    // where none is named.
    const std::tuple<const char *, Bytes, const char *> Damages[] = {
        {"cut short at its end", Bytes(saved.begin(), saved.end() - 100), nullptr},
        {"a level's entry inside the town's block", firstInsideTheTown(), "perml01"},
    };
    for (const auto &[what, damaged, lost] : Damages) {
        PutFileBytes(SavePath(), damaged);
        StartNewGameWith();
        ASSERT_TRUE(IsInTown()) << what;
        EXPECT_TRUE(FileBytesAt(SavePath()) == damaged) << what << ": before a level is stored";

        GoToLevel(1);
        ASSERT_EQ(currentLevel, 1) << what;
        const Bytes stored = FileBytesAt(SavePath());
        const std::optional<ArchiveReader> reader = ArchiveReader::Open(ByteSpan(stored));
        ASSERT_TRUE(reader && reader->isWhole()) << what;
        // Leaving the town in the new game stores it under its temporary name, while the town of
        // the old save stays beside it until the next save.
        EXPECT_TRUE(reader->find(TempLevelEntryName(TownLevel)) != nullptr) << what;
        EXPECT_TRUE(reader->find(PermLevelEntryName(TownLevel)) != nullptr) << what;
        if (lost) {
            EXPECT_TRUE(reader->find(lost) == nullptr) << what;
        }

        ASSERT_TRUE(SaveCurrentGame()) << what;
        ContinueSavedGame();
        EXPECT_EQ(currentLevel, 1) << what;
    }
}

TEST_F(SavedGameTest, ALevelWithAGridCellOutOfRangeOrCutInARowIsRefused)
{
    StartGame({.level = 1});
    const Bytes good = WriteLevelStream();
    // The untouched stream must read first, so that the refusals below can be put down to the
    // damage.
    ASSERT_TRUE(ReadLevelStream(good));

    // The stream ends with the monster map, three grids of a byte a cell, the automap and the missile map.
    constexpr size_t ByteGrid = MapSize * MapSize;
    const size_t missileRows = good.size() - ByteGrid;
    // Counted back from the end: one byte grid of missiles, the automap, three more byte grids,
    // then the monster map at four bytes a cell.
    const size_t monsterRows = missileRows - AutomapSize * AutomapSize - 3 * ByteGrid - 4 * ByteGrid;
    Bytes missileOutOfRange = good;
    missileOutOfRange[missileRows + 5 * MapSize + 7] = MaxMissiles + 1;
    Bytes monsterOutOfRange = good;
    PutBigInt(monsterOutOfRange, monsterRows + 4 * (60 * MapSize + 30), MaxMonsters + 1);
    // The last stream loses half a row of the missile map, so it ends inside a row and not between
    // two.
    for (const Bytes &stream : {missileOutOfRange, monsterOutOfRange, Bytes(good.begin(), good.end() - MapSize / 2)})
        EXPECT_FALSE(ReadLevelStream(stream));
}

TEST_F(SavedGameTest, AStoredMonsterCannotBeMadeToCastAHerosSpell)
{
    StartGame({.level = 1});
    Monster &monster = monsters[activeMonsterList[activeMonsterCount - 1]];
    // Set in the attack mode and on the very frame of the attack, the monster would launch its
    // missile on the next tick if the stored spell were kept.
    monster.mode = MonsterMode::RangedAttack;
    monster.animFrame = monster.templ->attackFrame;
    monster.setMissile(MissileId::Teleport);

    ASSERT_TRUE(ReadLevelStream(WriteLevelStream()));
    RunTicks(1);
    EXPECT_EQ(activeMissileCount, 0);
}

TEST_F(SavedGameTest, ALevelComesBackWithoutTheTracesOfItsMissiles)
{
    StartGame({.level = 1});
    const int index = activeMonsterList[activeMonsterCount - 1];
    const Point cell = monsters[index].cell();
    monsters[index].mode = MonsterMode::Charge;
    // For index 4 the map holds -5 before the round trip and must hold 5 after it. The charge and
    // the mark in the missile map have no missile behind them, so reading the level has to clear
    // both.
    monsterMap[cell] = -(index + 1);
    missileMap[cell] = 1;

    ASSERT_TRUE(ReadLevelStream(WriteLevelStream()));
    EXPECT_EQ(monsters[index].mode, MonsterMode::Stand);
    EXPECT_EQ(monsterMap[cell], index + 1);
    EXPECT_EQ(missileMap[cell], 0);
}

} // namespace
} // namespace vrk
