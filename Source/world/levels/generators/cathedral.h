// What the steps of the cathedral generator share.
#pragma once

#include "world/levels/generators/pattern.h"

#include <cstdint>
#include <optional>

namespace vrk {

namespace CathedralTile {
constexpr uint8_t WallY = 1; // runs along y
constexpr uint8_t WallX = 2;
constexpr uint8_t Pillar = 3;
constexpr uint8_t Corner = 4; // both walls begin here
constexpr uint8_t ArchCorner = 5;
constexpr uint8_t WallYAtJoin = 6;
constexpr uint8_t WallXAtJoin = 7;
constexpr uint8_t ArchYStart = 8;
constexpr uint8_t ArchXStart = 9;
constexpr uint8_t WallYArchX = 10;
constexpr uint8_t ArchY = 11;
constexpr uint8_t ArchX = 12;
constexpr uint8_t Floor = 13;
constexpr uint8_t WallXArchY = 14;
constexpr uint8_t FreePillar = 15;
constexpr uint8_t WallEnd = 16;
constexpr uint8_t WallJoint = 17;
constexpr uint8_t OuterWallY = 18;
constexpr uint8_t OuterWallX = 19;
constexpr uint8_t OuterCorner = 20;
constexpr uint8_t OuterJoint = 21;
constexpr uint8_t Void = 22;
constexpr uint8_t OuterWallYStart = 23;
constexpr uint8_t OuterWallXStart = 24;
constexpr uint8_t WallYGrateX = 27;
constexpr uint8_t GrateY = 35;
constexpr uint8_t GrateX = 36;
constexpr uint8_t WallXGrateY = 37;
constexpr uint8_t StairsUp = 64;
} // namespace CathedralTile

// Mends the joins of the raw walls, then divides the large floors with inner walls.
void BuildCathedralWalls();

// Stamps one copy of a pattern, away from the top and left of the plan.
std::optional<Point> PlaceCathedralPattern(const Pattern &pattern);

// Doors, variants, shadows and lamps, for a layout that has its stairs.
void FinishCathedral();

void VaryCathedralFloor();

} // namespace vrk
