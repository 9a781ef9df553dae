// The rooms that quests add to generated levels. The game knows many of their cells, and the rectangles that open:
// a wall that is to go must lie in its rectangle together with the wall before it.
#include "world/levels/set_pieces.h"

#include "world/hand_made_map.h"
#include "world/levels.h"

namespace vrk::datagen::world {
namespace {

using M = MonsterKind;
using O = ObjectKind;

// clang-format off
const HandMadeMap ButcherRoom{
    .type = LevelType::Cathedral,
    .rows = {"......",
             ".#####",
             ".#...#",
             ".#...+",
             ".#...#",
             ".#####"},
    .stamps = {{ButcherFloor, {2, 2}}},
};

// There is no 'S' among these cells, and the map is encoded without a version, so one file serves
// for the whole quest. Positions are x first, then y, from 0: {5, 2} is the cell just below the
// 'o' at the right end of row 1.
const HandMadeMap KingsTombEntrance{
    .type = LevelType::Cathedral,
    .rows = {".......",
             ".o...o.",
             ".......",
             ".......",
             ".......",
             ".......",
             ".o...o."},
    .stamps = {{KingsTombPorch, {5, 2}}},
};

// The talk opens the side of the vault; the rest falls when the talker has his answer.
const HandMadeMap Banner{
    .type = LevelType::Cathedral,
    .rows = {".#######",
             ".S.....#",
             ".S.....#",
             ".###SS##",
             "........",
             "......o.",
             "........",
             "......o."},
    .stamps = {{CathedralStairsDown, {1, 4}}},
    .monsters = {{M::Overlord, {{6, 2}, {7, 4}, {12, 4}}},
                 {M::DarkOneSword, {{7, 10}, {10, 10}, {10, 13}, {7, 14}, {13, 12}}}},
};

// The second room is the first turned by half a circle: row 0 read backward is row 10, row 4 is
// row 6, and so on, so a change to one wall needs its partner changed too. Monsters and objects
// are placed on a grid twice as fine as the rows, two positions to a cell each way. {18, 14} is
// thus cell (9, 7), inside the lower room, and each room holds five of the ten.
const HandMadeMap HallsOfTheBlind{
    .type = LevelType::Catacombs,
    .rows = {"#####......",
             "#...#......",
             "#...S..o...",
             "#...S......",
             "##SS#......",
             "...........",
             "......#SS##",
             "......S...#",
             "...o..S...#",
             "......#...#",
             "......#####"},
    .monsters = {{M::Unseen, {{2, 2}, {6, 2}, {2, 6}, {6, 6}, {4, 3}, {14, 14}, {18, 14}, {14, 18}, {18, 18}, {16, 16}}}},
    .objects = {{O::MediumChest, {{17, 13}}}},
};

// Each blood stone opens a room: the left, the right, then the vault.
const HandMadeMap PedestalOfBlood{
    .type = LevelType::Catacombs,
    .rows = {"..#####...",
             "..#...#...",
             "..#...#...",
             "####S#####",
             "#.#...#..#",
             "#.#...#..#",
             "#.#...#..#",
             "#S#...#SS#",
             "..........",
             "..........",
             "..o....o..",
             "..........",
             "..o....o..",
             "..........",
             "..o....o..",
             ".........."},
    .monsters = {{M::FleshClanMace, {{2, 9}, {2, 12}, {14, 8}, {16, 12}, {7, 10}, {10, 11}, {6, 3}, {11, 3}}},
                 {M::FleshClanBow, {{16, 8}, {7, 4}, {10, 5}, {6, 21}, {12, 21}}}},
};

// The whole inner side of the right wall is 'S', rows 2 to 4, while the corners in rows 1 and 5
// stay '#' in both versions. The stamp's {2, 3} counts whole cells, unlike the positions of
// monsters: it is the first cell inside the left wall, in the middle row.
const HandMadeMap BoneStairs{
    .type = LevelType::Catacombs,
    .rows = {".......",
             ".#####.",
             ".#...S.",
             ".#...S.",
             ".#...S.",
             ".#####.",
             "......."},
    .stamps = {{CatacombsStairsUp, {2, 3}}},
};

// The generator has the island; only the monsters are read.
const HandMadeMap AnvilGuards{
    .type = LevelType::Caves,
    .rows = std::vector<std::string_view>(9, "........."),
    .monsters = {{M::NightClanMace, {{7, 7}, {11, 7}, {7, 11}, {11, 9}}}, {M::NightClanBow, {{9, 7}, {9, 11}, {7, 9}}}},
};

// Two sides open, the right one in rows 3 and 4 and the bottom one in columns 3 and 4. The stands
// and racks have a 1 in one coordinate, which is the second half of a wall cell: {10, 1} lies in
// cell (5, 0) and {1, 10} in cell (0, 5). With a 0 there they would move to the outer half of the
// wall, and with a 2 out onto the floor.
const HandMadeMap WarlordsHall{
    .type = LevelType::Hell,
    .rows = {"########",
             "#......#",
             "#......#",
             "#......S",
             "#......S",
             "#......#",
             "#......#",
             "###SS###"},
    .stamps = {{HellStairsDown, {2, 1}}},
    .monsters = {{M::SteelLord, {{4, 9}, {9, 5}, {9, 9}, {7, 11}, {11, 7}}}},
    .objects = {{O::WarlordArmourStand, {{10, 1}, {1, 10}}}, {O::WarlordWeaponRack, {{12, 1}, {1, 12}}}},
};

// The right side has no wall in rows 1 to 5, so the room is open from the start and needs no
// second version. The monster at {12, 6} stands in cell (6, 3), in that open column; the other
// three are in column 4.
const HandMadeMap ArchbishopsRoom{
    .type = LevelType::Hell,
    .rows = {"#######",
             "#......",
             "#....o.",
             "#......",
             "#....o.",
             "#......",
             "#######"},
    .monsters = {{M::HellSpawn, {{8, 2}, {8, 10}, {8, 6}, {12, 6}}}},
};

// The last level. The levers of each quarter open the next.
const HandMadeMap FinalQuarters[] = {
    {.type = LevelType::Hell,
     .rows = {"##..##",
              "#....#",
              "......",
              "......",
              "#....#",
              "##..##"},
     .monsters = {{M::BloodKnight, {{3, 3}, {7, 3}, {3, 7}, {7, 7}}}},
     .objects = {{O::SkullLever, {{5, 5}}}}},
    {.type = LevelType::Hell,
     .rows = {"###########",
              "#....#....#",
              "#....#....#",
              "#....#....#",
              "#.o.....o.#",
              "S.........#",
              "S.........#",
              "#.o.....o.#",
              "#....#....#",
              "#....#....#",
              "#....#....#",
              "###########"},
     .monsters = {{M::Advocate, {{14, 4}, {17, 5}, {14, 18}, {17, 17}, {16, 11}}},
                  {M::BloodKnight, {{5, 4}, {5, 18}, {8, 10}, {8, 12}, {12, 11}}},
                  {M::HellSpawn, {{7, 2}, {7, 20}}}},
     .objects = {{O::SkullLever, {{16, 2}, {16, 20}}}}},
    {.type = LevelType::Hell,
     .rows = {"####SS#####",
              "#.........#",
              "#.........#",
              "#..#####..#",
              "#..#...#..#",
              "#..#...#..#",
              "#..#...#..#",
              "#..##.##..#",
              "#.........#",
              "#.........#",
              "###########"},
     .monsters = {{M::SoulBurner, {{3, 10}, {17, 10}, {8, 8}, {12, 8}}},
                  {M::BloodKnight, {{3, 3}, {17, 3}, {3, 17}, {17, 17}, {10, 17}}},
                  {M::Advocate, {{10, 11}}}},
     .objects = {{O::SkullLever, {{10, 9}}}}},
    {.type = LevelType::Hell,
     .rows = {"###SSS###",
              "#.......#",
              "#.o...o.#",
              "S.......#",
              "S.......#",
              "S.......#",
              "#.o...o.#",
              "#.......#",
              "#########"},
     .monsters = {{M::DarkLord, {{9, 9}}}, {M::BloodKnight, {{6, 9}, {9, 6}}}, {M::Advocate, {{14, 7}, {7, 14}}}}},
};
// clang-format on

} // namespace

// Adds 22 files to the end of the list and leaves what is there already: four maps with a single
// version, then five maps and the four quarters with two each.
void MakeSetPieces(Files &files)
{
    // Both versions come from the same map, so a change to the rows, monsters or objects reaches
    // the two files together. The names are plain pointers of one type, closed before open:
    // exchanging them would still compile, and would give each file the other's state.
    const auto addBoth = [&](const HandMadeMap &map, const char *closed, const char *open) {
        files.push_back({closed, EncodeDun(map, Version::Closed)});
        files.push_back({open, EncodeDun(map, Version::Open)});
    };
    // These four maps have no 'S' in their rows, so they are encoded once. One that gains a wall
    // that opens has to go through addBoth instead, with a name for each state.
    files.push_back({ButcherRoomFile, EncodeDun(ButcherRoom)});
    files.push_back({KingsTombEntranceFile, EncodeDun(KingsTombEntrance)});
    files.push_back({AnvilFile, EncodeDun(AnvilGuards)});
    files.push_back({ArchbishopRoomFile, EncodeDun(ArchbishopsRoom)});
    addBoth(Banner, BannerClosedFile, BannerOpenFile);
    addBoth(HallsOfTheBlind, BlindClosedFile, BlindOpenFile);
    addBoth(PedestalOfBlood, BloodClosedFile, BloodOpenFile);
    addBoth(BoneStairs, BoneStairsClosedFile, BoneStairsOpenFile);
    addBoth(WarlordsHall, WarlordClosedFile, WarlordOpenFile);
    // The quarter's index picks the map and both names, so the two arrays of names must keep the
    // order of the maps and have an entry for each. The first quarter has no 'S', yet it is
    // written under two names like the rest.
    for (size_t quarter = 0; quarter < std::size(FinalQuarters); ++quarter)
        addBoth(FinalQuarters[quarter], FinalQuarterClosedFiles[quarter], FinalQuarterOpenFiles[quarter]);
}

} // namespace vrk::datagen::world
