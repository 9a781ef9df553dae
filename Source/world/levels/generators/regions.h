// Dividing a generated level into transparency regions.
#pragma once

#include "world/levels/generators/join_rules.h"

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

} // namespace vrk
