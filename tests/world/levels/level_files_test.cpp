/*
 * Gives the level-file parsers small handmade files, and the level builder damaged copies of the
 * cathedral's files. A parser answers bad input with a result that holds no value, while loading
 * within the game ends in a fatal error that names the file. DamagedFileTest redirects loose files
 * to a scratch folder and copies them afresh before each damage, so the cases do not add up.
 */
#include "world/levels/level_files.h"

#include <filesystem>
#include <fstream>

#include "host/host.h"
#include "support/game_test.h"
#include "support/level_digest.h"
#include "world/levels/generators/cathedral.h"
#include "world/levels/pieces.h"
#include "world/levels/set_pieces.h"
#include "world/levels/tile_data.h"
#include "world/objects/map_changes.h"

namespace vrk {
namespace {

namespace fs = std::filesystem;

Bytes Words(const std::vector<int> &words)
{
    ByteWriter writer(ByteOrder::Little);
    for (const int word : words)
        writer.uint16(word);
    return writer.release();
}

// One megatile, and four cells in each further layer.
Bytes TinyDun(int megaTile, int region)
{
    // Cells go row by row. 11 is second in its layer, so cell (1, 0); 22 is third, so (0, 1);
    // region is last, so (1, 1). The values differ so that a wrong offset shows.
    return Words({1, 1, megaTile, 0, 0, 0, 0, 0, 11, 0, 0, 0, 0, 22, 0, 0, 0, 0, region});
}

TEST(LevelFilesTest, EachLayerOfAMapIsFoundInItsPlace)
{
    const DunFile dun = ParseDunFile(TinyDun(7, 33), DunLayer::Transparency, 7).value();
    EXPECT_EQ(dun.megaTileAt({0, 0}), 7);
    EXPECT_EQ(dun.monsterAt({1, 0}), 11);
    EXPECT_EQ(dun.objectAt({0, 1}), 22);
    EXPECT_EQ(dun.regionAt({1, 1}), 33);
}

TEST(LevelFilesTest, AMapMayEndAfterTheLastLayerThatIsNeededButNoSooner)
{
    const Bytes whole = TinyDun(1, 1);
    for (const DunLayer layer : EnumValues<DunLayer, 5>()) {
        // Two words of size and one megatile make 6 bytes, and a further layer adds four words.
        // Layer 2 thus needs 22 bytes, and layer 4 needs 38, the whole file.
        const size_t needed = 6 + 8 * ToInt(layer);
        for (size_t size = 0; size <= whole.size(); size++)
            EXPECT_EQ(ParseDunFile(ByteSpan(whole).first(size), layer, 1).has_value(), size >= needed) << size;
    }
}

TEST(LevelFilesTest, NumbersOutOfRangeAreRefused)
{
    EXPECT_FALSE(ParseDunFile(TinyDun(8, 0), DunLayer::MegaTiles, 7));
    EXPECT_FALSE(ParseDunFile(TinyDun(7, 128), DunLayer::Transparency, 7));
    EXPECT_FALSE(ParseDunFile(Words({1, 1, 7, 0, 0, 0, 0, 129, 0, 0, 0}), DunLayer::Monsters, 7));
    EXPECT_TRUE(ParseDunFile(Words({1, 1, 7, 0, 0, 0, 0, 128, 0, 0, 0}), DunLayer::Monsters, 7));
    EXPECT_FALSE(ParseDunFile(Words({41, 0}), DunLayer::MegaTiles, 7));
    // The file counts pieces from 0, so 4 would be a fifth piece where there are four. The
    // accepted numbers 0 to 3 come back as 1 to 4 below.
    EXPECT_FALSE(ParseTilFile(Words({0, 1, 2, 4}), 4));
    EXPECT_FALSE(ParseTownSector(Words({0, 0, 343}), 1, 342));
    EXPECT_FALSE(ParseSolFile(Bytes(MaxPieces + 1), 1));
    EXPECT_FALSE(ParseAmpFile(Bytes(1024)));

    EXPECT_EQ(ParseTilFile(Words({0, 1, 2, 3}), 4)->at(0), (MegaTile{1, 2, 3, 4}));
    EXPECT_EQ(ParseTownSector(Words({0, 0, 342}), 1, 342)->at(0), 342);
}

// Plays on a copy of the cathedral's files.
class DamagedFileTest : public GameTest {
protected:
    static fs::path Folder() { return ScratchFolder() + "levels/l1data"; }

    static void CopyFiles()
    {
        // Clears away earlier damage; besides, fs::copy with its default options fails on a file
        // that already exists.
        fs::remove_all(Folder());
        fs::create_directories(Folder());
        fs::copy(DataFolder() + "loose/levels/l1data", Folder());
        looseFileRoot = ScratchFolder();
        FreeLevelTiles();
        SetAllQuests(QuestStateWaiting);
    }

    static void Truncate(const char *name, int size)
    {
        CopyFiles();
        fs::resize_file(Folder() / name, size);
    }

    static void Overwrite(const char *name, int offset, int word)
    {
        CopyFiles();
        // Opening for output alone would empty the file. With both modes just the two bytes at the
        // offset change.
        std::fstream file(Folder() / name, std::ios::in | std::ios::out | std::ios::binary);
        file.seekp(offset) << AsText(Words({word}));
    }
};

TEST_F(DamagedFileTest, EndsInTheDataFileErrorThatNamesIt)
{
    Truncate("l1.til", 8 * 20); // whole records, but too few for the generator
    EXPECT_FATAL(BuildLevelMap(2, 1), "rnd6.DUN|L1.TIL");
    EXPECT_FATAL(BuildLevelMap(1, 1), "L1.TIL");
    Overwrite("l1.til", 0, MaxPieces);
    EXPECT_FATAL(BuildLevelMap(1, 1), "L1.TIL");
    Truncate("l1.min", 1001);
    EXPECT_FATAL(BuildLevelMap(1, 1), "L1.MIN");
    Overwrite("l1.min", 0, MicroTile::MaxFrame);
    EXPECT_FATAL(BuildLevelMap(1, 1), "L1.MIN");
    Truncate("l1.sol", 100);
    EXPECT_FATAL(BuildLevelMap(1, 1), "L1.SOL");
    Truncate("rnd6.dun", 40);
    EXPECT_FATAL(BuildLevelMap(2, 1), "rnd6.DUN");

    // a door on every megatile of the rim
    Overwrite("l1.til", 8 * (CathedralTile::Void - 1), CathedralPiece::ClosedDoor1 - 1);
    // Megatiles count from 1 in records of 8 bytes, and pieces are stored one lower, hence both
    // subtractions above. The record stays well formed, so the level builds and the error comes
    // from the doors.
    BuildLevelMap(1, 1);
    EXPECT_FATAL(CreateCathedralDoorsInRect(WholeMap), "L1.TIL");

    Truncate("l1.amp", 101);
    BuildLevelMap(1, 1);
    EXPECT_FATAL(ReadAutomapFile(), "L1.AMP");
    // The copy of this file is whole again; the error comes from placing the room at the last
    // column of the plan.
    EXPECT_FATAL(LoadDunFile(ButcherRoomFile, DunLayer::MegaTiles, {PlanSize - 1, 0}), "rnd6.DUN");
}

} // namespace
} // namespace vrk
