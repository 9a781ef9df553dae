// Saved games rebuild their levels from seeds, so a change to one of these digests breaks the saves that players have.
// Pictures may change freely. Each digest has a listing beside it, in this folder, from which a failure says what
// moved.
#include <filesystem>
#include <set>

#include "base/text.h"
#include "port/files.h"
#include "support/folders.h"
#include "support/game_test.h"
#include "support/level_digest.h"
#include "support/listings.h"
#include "world/levels/level_files.h"

namespace vrk {
namespace {

namespace fs = std::filesystem;

using StableDataTest = GameTest;

// By megatile, since the numbers of ordinary pieces follow from their pictures.
TEST_F(StableDataTest, DungeonTilesStopWhatTheyAlwaysStopped)
{
    DigestListing footings{.path = "tests/data/tile_footings.txt", .pinned = 4157601796U};
    Bytes digested;
    for (int type = 1; type <= 4; type++) {
        const std::string stem = Format("Levels\\L%dData\\L%d", type, type);
        // One byte for each piece, so the file's size is also the number of pieces, which the
        // parser is given.
        const Bytes sol = ReadOptionalFile(stem + ".SOL");
        const auto megaTiles = ParseTilFile(ReadOptionalFile(stem + ".TIL"), static_cast<int>(sol.size()));
        ASSERT_TRUE(megaTiles);
        for (size_t index = 0; index < megaTiles->size(); index++) {
            Bytes ofMegaTile;
            std::string line = Format("L%d megatile %zu:", type, index + 1);
            for (const int piece : (*megaTiles)[index]) {
                // Pieces are numbered from 1 and the bytes from 0. A piece beyond the table makes
                // at() throw instead of reading past its end.
                ofMegaTile.push_back(sol.at(piece - 1));
                line += Format(" %02X", ofMegaTile.back());
            }
            // Only the bytes go into the digest; the labels in the listing can change without
            // touching it.
            digested.insert(digested.end(), ofMegaTile.begin(), ofMegaTile.end());
            footings.lines.push_back(line);
        }
    }
    EXPECT_TRUE(footings.check(test::DigestOf(digested)));
}

TEST_F(StableDataTest, TheHandMadeMapsAreAsTheyWere)
{
    // A directory is walked in no fixed order. The set sorts the names, so the digest comes out
    // the same on each machine.
    std::set<std::string> names;
    const fs::path root = test::DataFolder() + "loose";
    for (const fs::directory_entry &entry : fs::recursive_directory_iterator(root / "levels")) {
        const fs::path &file = entry.path();
        if (file.extension() == ".dun" && file.parent_path().filename() != "towndata")
            names.insert(file.lexically_relative(root));
    }
    DigestListing maps{.path = "tests/data/hand_made_maps.txt", .pinned = 3078931462U};
    // Each file adds four bytes, its own digest, in a fixed byte order. The names appear only in
    // the listing, so a failure can be traced to a file.
    ByteWriter digests(ByteOrder::Little);
    for (const std::string &name : names) {
        const uint32_t ofFile = test::DigestOf(ReadOptionalFile(name));
        digests.uint32(ofFile);
        maps.lines.push_back(Format("%s: %08X", name.c_str(), ofFile));
    }
    EXPECT_TRUE(maps.check(test::DigestOf(digests.data())));
}

TEST_F(StableDataTest, NothingInTownHasMoved)
{
    StartGame();
    DigestListing solid{.path = "tests/data/town_solid_cells.txt", .pinned = 3159348242U};
    // The three digits and the space that start each line, as in " 31 ".
    constexpr size_t RowNumberWidth = 4;
    Bytes digested;
    for (int y = 0; y < MapSize; y++) {
        std::string line = Format("%3d ", y);
        for (int x = 0; x < MapSize; x++) {
            // One byte a cell, row by row; the same byte picks the character for the listing, so
            // the two can't disagree.
            digested.push_back(IsCellSolid({x, y}) ? 1 : 0);
            line += digested.back() != 0 ? '#' : '.';
        }
        solid.lines.push_back(line);
    }
    const auto cellsThatMoved = [&](const std::vector<std::string> &stored) {
        std::string text = "What moved:\n";
        for (size_t y = 0; y < solid.lines.size() && y < stored.size(); y++) {
            for (size_t x = RowNumberWidth; x < solid.lines[y].size() && x < stored[y].size(); x++) {
                if (solid.lines[y][x] != stored[y][x]) {
                    text +=
                        Format("  %zu,%zu is %s\n", x - RowNumberWidth, y, solid.lines[y][x] == '#' ? "solid" : "open");
                }
            }
        }
        return stored.size() == solid.lines.size() ? text : text + CompareListings(stored, solid.lines);
    };
    EXPECT_TRUE(solid.check(test::DigestOf(digested), cellsThatMoved));
}

} // namespace
} // namespace vrk
