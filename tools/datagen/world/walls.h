// The built dungeons' walls. A megatile has a post on its top cell, from which a run may lead over its left cell and
// another over its right cell to the posts of the next megatiles.
#pragma once

#include "world/dungeon_tiles.h"

namespace vrk::datagen::world {

constexpr double WallHeight = 2.5;
// The walls between the viewer and the level are cut down to this, so that they hide nothing.
constexpr double ParapetHeight = 0.55;
// A wall stands this far back from the edge of its cells; plinths and piers fill them.
constexpr double WallFace = 0.93;

// The look of one level type.
struct Architecture {
    Surface wall;
    Surface trim; // plinths, cornices, columns and steps
    Surface cap;
    Arch arch;
    // Adorns the face of a straight wall that runs along y for a whole megatile. Variant 0 is by far the commonest.
    void (*adorn)(const Architecture &, Shape &body, Scenery &extras, int variant);
    // For the runs that the game must know by their pieces: on the left cell, and on the right.
    std::pair<int, int> doorPieces{};
    std::pair<int, int> archPieces{};
};

enum class Upright { None, Straight, Pier, Column, Pillar, Parapet }; // a column carries arches, a pillar stands free
enum class Run { None, Wall, Arch, Grate, Door };

struct WallTile {
    Upright post;
    Run left;
    Run right;
    Numbers numbers;
};

Design WallDesign(const Architecture &style, const WallTile &tile, int variant);
void AddWalls(DungeonTiles &tiles, const Architecture &style, const std::vector<WallTile> &walls);
// What lies outside the level.
Design VoidDesign();

// Centred on `base`.
Scenery Column(const Architecture &style, Vec base, double height, double radius = 0.27);

} // namespace vrk::datagen::world
