// What the generators share while they work on the plan.
#pragma once

#include "base/flags.h"
#include "engine/random.h"
#include "world/levels/map.h"

#include <cstdint>

namespace vrk {

// Patterns, walls and variants stay off a megatile that has any flag.
enum class PlanFlag : uint8_t {
    DoorAlongX = 0x01, // cathedral: a door is to go here
    DoorAlongY = 0x02,
    Reserved = 0x04, // hell: kept for a set piece, or taken by stairs
    Chamber = 0x40,  // cathedral: inside a great chamber
    Protected = 0x80,
};

extern PlanGrid<Flags<PlanFlag>> planFlags;

// Steps on the plan.
constexpr Point Right{1, 0};
constexpr Point Left{-1, 0};
constexpr Point Below{0, 1};
constexpr Point Above{0, -1};

// The same step or position with x and y exchanged.
constexpr Point Transposed(Point point)
{
    return {point.y, point.x};
}

constexpr Rect PlanInterior{1, 1, PlanSize - 2, PlanSize - 2};
constexpr Rect PlanWithoutFirstLines{1, 1, PlanSize - 1, PlanSize - 1};
constexpr Rect PlanWithoutLastLines{0, 0, PlanSize - 1, PlanSize - 1};

// Outside the plan this is 0, which no rule looks for.
inline int MegaTileAt(Point position)
{
    return megaMap.valueOr(position, 0);
}

inline void ReplaceMegaTile(Point position, int from, int to)
{
    if (MegaTileAt(position) == from)
        megaMap[position] = static_cast<uint8_t>(to);
}

inline bool IsUnflagged(Point position)
{
    return planFlags[position].empty();
}

inline bool Coin()
{
    return RandomBelow(2) != 0;
}

// Copies a hand-made map into `megaMap` and protects it; its empty entries become unprotected `floor`.
Rect StampProtected(const char *fileName, Point corner, int floor);

// The same for the level's set piece.
void PlaceSetRoom(const char *fileName, Point corner, int floor);

} // namespace vrk
