// The quests' own levels. Their cells are the map's, as the game names them; so are the rectangles that levers and
// books open, and those that make the walls see-through.
#include "world/hand_made_map.h"
#include "world/levels.h"

namespace vrk::datagen::world {
namespace {

using M = MonsterKind;
using O = ObjectKind;

// clang-format off
// One lever opens a store room, the other the way to the king; the four crucified guard his treasury.
const HandMadeMap KingsTomb{
    .type = LevelType::Cathedral,
    .rows = {
        "",
        "        ########",
        "        #......#",
        "        #......#",
        "        #......#",
        "        #......#",
        "        #......#",
        "        ###...##### ########",
        "          #...#...# #..S...#",
        "    #######...#...# #..S...#",
        "    #.....#...#...# ####...#",
        "    #.....#SSS#...#    #...#",
        "    #.............#  ####+#### #######",
        "    #.............#  #.......# #.....#",
        "    ####..o..o...#####..o..o.###.....#",
        "       #.............S...............#",
        "       #.............S...............#",
        "       #.........#####.......###.....#",
        "    ####..o..o....#  #..o..o.# #.....#",
        "    #.............#  #.......# #######",
        "    #.............#  ####+####",
        "    #.....#####...#    #...#",
        "    #.....#   #...#    #...#",
        "    #######   #####    #...#",
        "                       #...#",
        "                       #####",
    },
    .stamps = {{CathedralStairsUp, {32, 11}}},
    .monsters = {
        {M::CorpseAxe, {{66, 46}, {67, 49}, {62, 47}, {61, 52}, {66, 36}, {67, 60}, {54, 47}, {44, 42}, {44, 52}, {39, 47}}},
        {M::CorpseBow, {{60, 43}, {68, 33}, {65, 63}, {59, 33}, {51, 46}, {28, 39}, {50, 36}, {47, 58}, {28, 57}}},
        {M::CorpseCaptain, {{64, 48}, {33, 45}, {33, 49}, {38, 41}, {38, 55}, {40, 24}, {36, 26}}},
    },
    .objects = {
        {O::Lever, {{64, 34}, {64, 59}}},
        {O::Crucified1, {{27, 37}, {49, 53}}},
        {O::Crucified2, {{46, 35}}},
        {O::Crucified3, {{27, 53}}},
        {O::LargeChest, {{58, 32}, {38, 20}}},
        {O::MediumChest, {{35, 20}, {41, 20}}},
        {O::SkullFire, {{31, 46}, {31, 50}, {34, 23}, {44, 23}}},
        {O::ShrineCandle, {{80, 42}, {86, 42}, {60, 45}, {60, 51}}},
    },
    .wholeLevel = true,
};

// The book lies behind two walls, each with its lever.
const HandMadeMap BoneChamber{
    .type = LevelType::Catacombs,
    .rows = {
        "            ############",
        "            #...#......#",
        "            #...S......#",
        "            #...S......#",
        "            #...#......#",
        "         ##########SS###",
        "         #...#...#.....#",
        " #########...+...#.....#########",
        " #.......#...#...#.....#.......#",
        " #.o..o..######+###+####.o...o.#",
        " #...........#...#.....#.......#",
        " #...........+...+.....+.......#",
        " #...........#...#.....#.......#",
        " #.o..o..######+###+####.o.....#",
        " #.......#...#...#.....#.......#",
        " #.......#...+...#.....#########",
        " #########...#...#.....#",
        "         #...#...#.....#",
        "         ###############",
    },
    .stamps = {{CatacombsStairsDown, {27, 10}}},
    .monsters = {
        {M::HorrorAxe, {{55, 37}, {56, 40}, {46, 38}, {46, 30}, {46, 47}, {30, 36}, {30, 40}, {26, 38}, {25, 44}, {24, 32}, {54, 20}, {57, 23}}},
        {M::HorrorBow, {{53, 36}, {39, 28}, {39, 49}, {20, 36}, {20, 40}, {56, 29}, {56, 48}, {51, 18}}},
        {M::HorrorCaptain, {{38, 38}, {23, 38}, {44, 20}, {46, 22}, {42, 22}}},
    },
    .objects = {
        {O::Lever, {{37, 30}, {37, 46}}},
        {O::AncientTome, {{44, 23}}},
        {O::LargeChest, {{19, 38}, {58, 50}}},
        {O::SkullFire, {{64, 36}, {64, 42}, {26, 33}, {26, 45}, {42, 24}}},
    },
    .wholeLevel = true,
};

// Since a character stands for a corner, a megatile is all floor only if the characters to the
// right, below and diagonally below are floor too. The one at column 11, row 2, counted from 0,
// has rock at its top corner alone, which is 8 in the bits of CaveRockTile. The stamp counts in
// megatiles and puts the stairs in the rock just left of the floor in row 33. Monsters count in
// cells, two to a megatile after a border of 16: (46, 75) is column 15, row 29.
const HandMadeMap PoisonedWater{
    .type = LevelType::Caves,
    .rows = {
        "#######################",
        "#######################",
        "############.....######",
        "###########.......#####",
        "##########...~~....####",
        "##########..~~~....####",
        "##########...~~~...####",
        "##########....~~...####",
        "##########.........####",
        "###########..........##",
        "############.........##",
        "##################...##",
        "##################....#",
        "###################...#",
        "##########...#####....#",
        "########..............#",
        "######..............###",
        "######.....#....~~.####",
        "######...#####.....####",
        "#####....######...#####",
        "#####...###############",
        "#####....##############",
        "#####.......###########",
        "#######......##########",
        "########..~...#########",
        "########........#######",
        "#########.......#######",
        "#############...#######",
        "#############....######",
        "##############...######",
        "#############....######",
        "############.....######",
        "###########.....#######",
        "########.......########",
        "########......#########",
        "########...############",
        "#######################",
    },
    .stamps = {{CavesStairsDown, {7, 33}}},
    .monsters = {
        {M::CarverSpear, {{46, 75}, {44, 70}, {40, 65}, {33, 62}, {29, 56}, {44, 48}, {56, 43}, {50, 27}}},
        {M::CarverSword, {{45, 72}, {38, 67}, {30, 51}, {38, 46}, {48, 46}, {54, 36}, {38, 30}, {44, 35}}},
        {M::PlagueEater, {{37, 25}, {49, 23}, {43, 21}, {50, 31}}},
    },
    .wholeLevel = true,
};

// Each book sends its reader into a cell, which opens; then the circle at the entrance leads to the archbishop.
// Without a circle on the cell where it ends, none of these journeys takes place.
const HandMadeMap UnholyAltar{
    .type = LevelType::Cathedral,
    .rows = {
        "",
        "",
        "",
        "",
        "   #####     #####",
        "   #...#     #...#",
        "   #...#######...#",
        "   #...#.....#...#",
        "  ###S##.....##S###",
        "  #...............#",
        "  #...............#",
        "  #.o...........o.#",
        "  #....#######....#",
        "  #....#.....#....#",
        "  #....#.....#....#",
        "  #....#.....#....#",
        "  #....#.....#....#",
        "  #....#.....#....#",
        "  #....#.....#....#",
        "  ##..###SSS###..##",
        "  #...............#",
        "  #...o.......o...#",
        "  #...............#",
        "  #################",
    },
    .monsters = {
        {M::HellSpawn, {{24, 27}, {28, 26}, {46, 27}, {47, 30}, {23, 42}, {27, 50}, {49, 42}, {47, 51}}},
        {M::Counselor, {{23, 48}, {50, 48}, {32, 58}, {40, 58}}},
    },
    .objects = {
        {O::AncientTome, {{26, 45}, {45, 46}}},
        {O::MagicCircle2, {{26, 46}, {45, 47}, {35, 36}}},
        {O::MagicCircle1, {{27, 29}, {43, 29}, {35, 46}}},
        {O::ShrineCandle, {{31, 30}, {40, 30}, {31, 43}, {31, 49}}},
        {O::BurningCross, {{36, 42}}},
    },
    .wholeLevel = true,
};
// clang-format on

// No quest leads here: a room around the cell of arrival is enough.
HandMadeMap Labyrinth()
{
    // Fifteen empty rows push the room down to rows 15 to 19, with its floor in columns 1 to 3 of
    // rows 16 to 18. At two cells to a megatile after a border of 16, that floor covers cells 18
    // to 23 across and 48 to 53 down. Dropping or adding an empty row moves the room by two cells,
    // away from the cell of arrival. Stamps, monsters and objects stay empty by default.
    HandMadeMap map{.type = LevelType::Cathedral, .rows = std::vector<std::string_view>(15), .wholeLevel = true};
    // The rows are views, not copies of the text. They point at literals, which last as long as
    // the program, so the map can be returned by value.
    map.rows.insert(map.rows.end(), {"#####", "#...#", "#...#", "#...#", "#####"});
    return map;
}

} // namespace

// Appends nine files to `files`: a closed and an open one for each of four maps, and a single one
// for the caves. Both versions come from one drawing, so walls, monsters and objects cannot drift
// apart between them; what sets them apart is the walls marked S.
void MakeSetLevels(Files &files)
{
    // The path of the closed version comes first. Both paths are plain strings, so a swapped pair
    // compiles and puts each layout under the other's name.
    const auto addBoth = [&](const HandMadeMap &map, const char *closed, const char *open) {
        files.push_back({closed, EncodeDun(map, Version::Closed)});
        files.push_back({open, EncodeDun(map, Version::Open)});
    };
    // The closed version is the file numbered 2 here. The drawing has S in three places, rows 8
    // and 9, row 11, and rows 15 and 16, and the open file drops them all at once, since a Version
    // holds for the whole map.
    addBoth(KingsTomb, "Levels\\L1Data\\SklKng2.DUN", "Levels\\L1Data\\SklKng1.DUN");
    // The other way round from the king's tomb: here the closed version is number 1 and the open
    // one number 2. The open file loses both walls before the book, the one in row 5 and the one
    // in column 16.
    addBoth(BoneChamber, "Levels\\L2Data\\Bonecha1.DUN", "Levels\\L2Data\\Bonecha2.DUN");
    // The room has no S, so Version has nothing to change in it. Both names are written all the
    // same, B for closed and A for open.
    addBoth(Labyrinth(), "Levels\\L1Data\\Lv1MazeB.DUN", "Levels\\L1Data\\Lv1MazeA.DUN");
    // Closed is number 2 again. The open file clears the single S in the front of each of the two
    // upper cells, in row 8, and the three in row 19 that shut off the inner room.
    addBoth(UnholyAltar, "Levels\\L1Data\\Vile2.DUN", "Levels\\L1Data\\Vile1.DUN");
    // Written once, with Version left at its default of Closed. The cave drawing has no S, so an
    // open version would bring nothing new. An S added to it would stay a wall until this map,
    // too, went through addBoth with a second path.
    files.push_back({"Levels\\L3Data\\Foulwatr.DUN", EncodeDun(PoisonedWater)});
}

} // namespace vrk::datagen::world
