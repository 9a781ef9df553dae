// Saved games rebuild their levels from seeds, so a change to one of these digests breaks the saves that players have.
// Pictures may change freely.
#include <filesystem>
#include <set>

#include "base/text.h"
#include "port/files.h"
#include "support/folders.h"
#include "support/game_test.h"
#include "support/level_digest.h"
#include "world/levels/level_files.h"

namespace vrk {
namespace {

namespace fs = std::filesystem;

using StableDataTest = GameTest;

// By megatile, since the numbers of ordinary pieces follow from their pictures.
TEST_F(StableDataTest, DungeonTilesStopWhatTheyAlwaysStopped)
{
    Bytes footings;
    for (int type = 1; type <= 4; type++) {
        const std::string stem = Format("Levels\\L%dData\\L%d", type, type);
        const Bytes sol = ReadOptionalFile(stem + ".SOL");
        const auto megaTiles = ParseTilFile(ReadOptionalFile(stem + ".TIL"), static_cast<int>(sol.size()));
        ASSERT_TRUE(megaTiles);
        for (const MegaTile &megaTile : *megaTiles) {
            for (const int piece : megaTile)
                footings.push_back(sol.at(piece - 1));
        }
    }
    EXPECT_EQ(test::DigestOf(footings), 4157601796U);
}

TEST_F(StableDataTest, TheHandMadeMapsAreAsTheyWere)
{
    std::set<std::string> names;
    const fs::path root = test::DataFolder() + "loose";
    for (const fs::directory_entry &entry : fs::recursive_directory_iterator(root / "levels")) {
        const fs::path &file = entry.path();
        if (file.extension() == ".dun" && file.parent_path().filename() != "towndata")
            names.insert(file.lexically_relative(root));
    }
    ByteWriter maps(ByteOrder::Little);
    for (const std::string &name : names)
        maps.uint32(test::DigestOf(ReadOptionalFile(name)));
    EXPECT_EQ(test::DigestOf(maps.data()), 3078931462U);
}

TEST_F(StableDataTest, NothingInTownHasMoved)
{
    StartGame();
    Bytes solid;
    for (const Point cell : PointsIn(WholeMap))
        solid.push_back(IsCellSolid(cell) ? 1 : 0);
    EXPECT_EQ(test::DigestOf(solid), 3159348242U);
}

} // namespace
} // namespace vrk
