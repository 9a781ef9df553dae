// Hand-made maps, drawn as text with a character for each megatile, and written as .DUN files.
//
//   .  floor           #  wall, which joins the walls beside it     o  column
//      nothing         S  wall that is gone in the open version     +  wall with a door
//
// In the caves a character is the top corner of a megatile: # rock, ~ water, . floor.
#pragma once

#include "core/bytes.h"
#include "world/dungeon_tiles.h"
#include "world/levels/level.h"
#include "world/monsters/monster_kind.h"
#include "world/objects/object_kind.h"

namespace vrk::datagen::world {

enum class Version { Closed, Open };

struct Stamp {
    MegaTileGroup group;
    Point place; // in megatiles
};

template <class Kind> struct Placed {
    Kind kind;
    std::vector<Point> cells;
};

struct HandMadeMap {
    LevelType type;
    std::vector<std::string_view> rows;
    std::vector<Stamp> stamps{};
    std::vector<Placed<MonsterKind>> monsters{};
    std::vector<Placed<ObjectKind>> objects{};
    // A whole level, whose cells are given as the map's; those of a piece count from its own corner.
    bool wholeLevel = false;
};

Bytes EncodeDun(const HandMadeMap &map, Version version = Version::Closed);

// A file with nothing but megatiles, given row by row.
Bytes EncodeDun(int width, int height, const std::vector<int> &megaTiles);

} // namespace vrk::datagen::world
