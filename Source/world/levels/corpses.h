// The remains that dead monsters leave on the map.
#pragma once

#include "base/direction.h"
#include "base/point.h"
#include "engine/sprite.h"

#include <array>
#include <cstdint>

namespace vrk {

constexpr int MaxCorpseTypes = 32; // index 0 means no corpse

struct CorpseType {
    EnumArray<Direction, Sprite> frameTables;
    int32_t frame;
    int32_t width;
    int32_t xOffset;
    uint8_t translation; // 0: drawn with the cell's light
};

extern std::array<CorpseType, MaxCorpseTypes> corpseTypes;
extern int shatterCorpseIndex; // what is left of a monster killed while turned to stone

// An entry of `corpseMap` holds an index into `corpseTypes` in its low five bits and a direction above them.
constexpr int CorpseIndexOf(uint8_t entry)
{
    return entry % MaxCorpseTypes;
}

constexpr Direction CorpseDirectionOf(uint8_t entry)
{
    return static_cast<Direction>(entry / MaxCorpseTypes);
}

// Index 0 leaves the cell as it is.
void AddCorpse(Point cell, int index, Direction direction);

// Builds `corpseTypes` for the level's monster types and unique monsters, and tells each its index.
void InitCorpseTable();

} // namespace vrk
