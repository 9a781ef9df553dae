/*
 * Turns maps drawn as rows of characters into the words of a DUN file: width, height, the megatile
 * numbers, then four layers with a value for each cell. MapReader chooses each megatile from a
 * stamp or else from the mark at its place and the marks around it. EncodeDun then enters
 * monsters, objects and regions into the layers, and leaves the items at 0. Things that the format
 * can't name or that lie outside the map end in Fail rather than being left out.
 */
#include "world/hand_made_map.h"

#include "core/noise.h"
#include "world/levels.h"
#include "world/levels/map.h"

namespace vrk::datagen::world {
namespace {

// The order is that of the layers in the file, and the last entry is their count.
enum CellLayer { Items, Monsters, Objects, Regions, CellLayers };

// By the runs that leave the post: none, to the left cell, to the right cell, both.
using WallChoices = std::array<int, 4>;

// To be picked from; a number that is repeated is picked more often.
using Variants = std::vector<int>;

struct Vocabulary {
    Variants floors; // the generators only know the first, so the others are for whole levels
    Variants straightLeft, straightRight;
    int nothing, column, doorLeft, doorRight;
    WallChoices piers, parapets;
};

// clang-format off
const Vocabulary CathedralTiles{{13, 162, 163, 104, 105}, {1, 1, 1, 1, 100, 101, 107, 111}, {2, 2, 2, 2, 97, 98, 99, 110},
                                22, 15, 25, 26, {16, 6, 7, 4}, {20, 18, 19, 21}};
const Vocabulary CatacombsTiles{{3, 88, 89, 90, 91, 105, 106}, {1, 19, 20, 23, 24, 26}, {2, 21, 22, 29, 30, 32},
                                12, 17, 4, 5, {6, 7, 9, 8}, {16, 10, 11, 13}};
const Vocabulary HellTiles{{6}, {1, 1, 61, 63}, {2, 2, 62, 64},
                           30, 84, 0, 0, {12, 7, 8, 9}, {24, 18, 19, 21}};
const Variants CaveFloors{7, 106, 107, 108};
// clang-format on

int Pick(const Variants &variants, Point place)
{
    // The choice hangs on the place alone, so a map comes out the same each time. With 1 in four
    // of the eight entries, about half of the Cathedral's straight left walls are megatile 1.
    return variants[Hash(place.x, place.y) % variants.size()];
}

class MapReader {
public:
    MapReader(const HandMadeMap &map, Version version) : map_(map), version_(version) {}

    int megaTileAt(Point place) const
    {
        for (const Stamp &stamp : map_.stamps) {
            const Point within = place - stamp.place;
            const Rect extent{0, 0, static_cast<int>(stamp.group[0].size()), static_cast<int>(stamp.group.size())};
            // The first stamp with a number here wins. A 0 in a stamp lets later stamps or the
            // drawn map show through.
            if (extent.contains(within) && stamp.group[within.y][within.x] != 0)
                return stamp.group[within.y][within.x];
        }
        if (map_.type == LevelType::Caves)
            return caveTileAt(place);
        return builtTileAt(place, map_.type == LevelType::Cathedral   ? CathedralTiles
                                  : map_.type == LevelType::Catacombs ? CatacombsTiles
                                                                      : HellTiles);
    }

    // The floors, and the walls that hide some of them.
    bool isInRegion(Point place) const
    {
        // A wall at (3, 2) belongs to the region if there is floor at (2, 2), (3, 1) or (2, 1);
        // floor on its other sides doesn't count.
        return std::ranges::any_of(std::array{place, place - Point{1, 0}, place - Point{0, 1}, place - Point{1, 1}},
                                   [this](Point near) { return at(near) == '.'; });
    }

private:
    char at(Point place) const
    {
        // Rows may differ in length, and what is missing at the end of a short one reads like the
        // outside: nothing in a whole level, floor in a set piece. The row has to be checked
        // before it is used to look up its length.
        if (place.y < 0 || place.y >= std::ssize(map_.rows) || place.x < 0 || place.x >= std::ssize(map_.rows[place.y]))
            return map_.wholeLevel ? ' ' : '.';
        const char mark = map_.rows[place.y][place.x];
        return mark != 'S' ? mark : version_ == Version::Open ? '.' : '#';
    }

    // Doors count as wall, so that a run goes on through them.
    bool isWall(Point place) const { return at(place) == '#' || at(place) == '+'; }

    int builtTileAt(Point place, const Vocabulary &tiles) const
    {
        if (at(place) == '.')
            return map_.wholeLevel ? Pick(tiles.floors, place) : tiles.floors.front();
        if (!isWall(place))
            return at(place) == 'o' ? tiles.column : tiles.nothing;
        const bool left = isWall(place + LeftCell);
        const bool right = isWall(place + RightCell);
        const int runs = (left ? 1 : 0) + (right ? 2 : 0);
        if (at(place) == '+')
            return left ? tiles.doorLeft : tiles.doorRight;
        if (at(place + LeftCell) == ' ' || at(place + RightCell) == ' ' || at(place + BottomCell) == ' ')
            return tiles.parapets[runs];
        const bool fromAbove = isWall(place - LeftCell);
        const bool fromBeside = isWall(place - RightCell);
        // A straight wall has one run onward and comes from straight behind, with nothing joining
        // from the side. In the Cathedral, a mark with walls only above and below gets a variant
        // of 1; one more wall at x - 1 makes it pier 6.
        if (left != right && fromAbove == left && fromBeside == right)
            return Pick(left ? tiles.straightLeft : tiles.straightRight, place);
        return tiles.piers[runs];
    }

    int caveTileAt(Point place) const
    {
        int rock = 0;
        int water = 0;
        // Here the marks stand for corners, so a megatile also reads those of its three
        // neighbours. Each step doubles the sum: rock, floor, rock, floor gives 1, 2, 5, 10, which
        // is T and L in caves.cpp and leads to megatile 9.
        for (const Point corner : {TopCell, RightCell, LeftCell, BottomCell}) {
            const char mark = at(place + corner);
            rock = 2 * rock + (mark == '#' || mark == ' ' ? 1 : 0);
            water = 2 * water + (mark == '~' ? 1 : 0);
        }
        if (rock != 0 && water != 0)
            Fail("water must keep a megatile away from rock");
        return rock != 0 ? CaveRockTile(rock) : water != 0 ? CaveLavaTile(water) : Pick(CaveFloors, place);
    }

    // Only a reference, so the map has to outlive the reader.
    const HandMadeMap &map_;
    Version version_;
};

int LayerValueOf(MonsterKind kind)
{
    const auto *entry = std::ranges::find(setPieceMonsterKinds, kind);
    if (entry == setPieceMonsterKinds.end())
        Fail("a map has a monster that no map can name");
    // Counted from 1, because 0 in a layer means an empty cell.
    return static_cast<int>(entry - setPieceMonsterKinds.begin()) + 1;
}

int LayerValueOf(ObjectKind kind)
{
    // Searches DunObjectKind backwards, so the lowest value that stands for the kind is used.
    for (int value = 1; value <= UINT8_MAX; ++value) {
        if (DunObjectKind(value) == kind)
            return value;
    }
    Fail("a map has an object that no map can name");
}

Bytes EncodeLayers(int width, int height, const std::vector<int> &megaTiles, const std::vector<int> &cellLayers)
{
    Bytes bytes;
    for (const std::vector<int> &words : {std::vector{width, height}, megaTiles, cellLayers}) {
        for (const int word : words)
            Append16(bytes, word);
    }
    return bytes;
}

} // namespace

Bytes EncodeDun(int width, int height, const std::vector<int> &megaTiles)
{
    return EncodeLayers(width, height, megaTiles,
                        std::vector<int>(CellLayers * MegaTileSide * MegaTileSide * megaTiles.size()));
}

Bytes EncodeDun(const HandMadeMap &map, Version version)
{
    const MapReader reader(map, version);
    // The widest row sets the width, so the map needs at least one row.
    const auto width = static_cast<int>(std::ranges::max(map.rows, {}, &std::string_view::size).size());
    const auto height = static_cast<int>(map.rows.size());
    std::vector<int> megaTiles;
    for (const Point place : PointsIn({0, 0, width, height}))
        megaTiles.push_back(reader.megaTileAt(place));

    const Rect cells{0, 0, width * MegaTileSide, height * MegaTileSide};
    std::vector<int> layers(CellLayers * cells.width * cells.height);
    const auto entry = [&](CellLayer layer, Point cell) -> int & {
        if (!cells.contains(cell))
            Fail("something is placed outside its map");
        // Layers follow one another, each row by row. With cells 6 wide and 4 high, cell (1, 3) of
        // Objects is (2 * 4 + 3) * 6 + 1 = 67.
        return layers[(layer * cells.height + cell.y) * cells.width + cell.x];
    };
    const auto place = [&](CellLayer layer, const auto &things) {
        for (const auto &thing : things) {
            // Whole levels give their cells in the level's own coordinates, so the cell of the
            // first megatile is taken off; set pieces count from their own corner. Of two things
            // on one cell in the same layer, the later one stays.
            for (const Point cell : thing.cells)
                entry(layer, map.wholeLevel ? cell - CellOfMegaTile({}) : cell) = LayerValueOf(thing.kind);
        }
    };
    place(Monsters, map.monsters);
    place(Objects, map.objects);
    for (const Point cell : PointsIn(cells))
        entry(Regions, cell) = reader.isInRegion({cell.x / MegaTileSide, cell.y / MegaTileSide}) ? 1 : 0;
    return EncodeLayers(width, height, megaTiles, layers);
}

} // namespace vrk::datagen::world
