// Dividing a generated level into transparency regions.
#pragma once

#include "world/levels/generators/join_rules.h"
#include "world/levels/generators/plan.h"

#include <array>
#include <cstdint>
#include <span>

namespace vrk {

// Gives each connected area of `floor` megatiles a new region, which takes in the near half of the walls around it.
void FloodTransRegions(int floor);

// The cells of a megatile that take the region of its top cell.
enum class RegionSpread : uint8_t { RightHalf, LowerHalf, Whole };

// Carries a region through a wall megatile that the flood reached on one side only.
struct RegionFix {
    uint8_t tile;
    RegionSpread spread;
    NeighbourTest when = {};
};

void ApplyRegionFixes(std::span<const RegionFix> fixes);

// Outer walls that begin with a start piece on either side, as the cathedral and the catacombs draw them.
struct OuterWallTiles {
    uint8_t wallY;
    uint8_t wallX;
    uint8_t wallYStart;
    uint8_t wallXStart;
    uint8_t corner;
};

// A start piece carries the region only where its wall goes on.
constexpr std::array<RegionFix, 5> OuterWallRegionFixes(OuterWallTiles walls)
{
    return {{
        {walls.wallYStart, RegionSpread::RightHalf, {Above, walls.wallY}},
        {walls.wallXStart, RegionSpread::LowerHalf, {Right, walls.wallX}},
        {walls.wallY, RegionSpread::RightHalf},
        {walls.wallX, RegionSpread::LowerHalf},
        {walls.corner, RegionSpread::Whole},
    }};
}

} // namespace vrk
