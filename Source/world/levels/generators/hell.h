// What the steps of the hell generator share.
#pragma once

#include <cstdint>

namespace vrk {

namespace HellTile {
constexpr uint8_t WallY = 1; // runs along y
constexpr uint8_t WallX = 2;
constexpr uint8_t Pillar = 3;
constexpr uint8_t WallXEnd = 5;
constexpr uint8_t Floor = 6;
constexpr uint8_t Corner = 9;
constexpr uint8_t WallEnd = 12;
constexpr uint8_t WallXStart = 15;
constexpr uint8_t WallYStart = 16;
constexpr uint8_t Crossing = 17;
constexpr uint8_t OuterWallY = 18;
constexpr uint8_t OuterWallX = 19;
constexpr uint8_t OuterCorner = 24;
constexpr uint8_t Void = 30;

// A gate is three megatiles long, with shadows on the floor behind it.
constexpr uint8_t GateYEnd = 52;
constexpr uint8_t GateYStart = 53;
constexpr uint8_t GateYShadow = 54;
constexpr uint8_t GateYShadowTip = 55;
constexpr uint8_t GateXEnd = 56;
constexpr uint8_t GateXStart = 57;
constexpr uint8_t GateXShadowTip = 58;
constexpr uint8_t GateXShadow = 59;
constexpr uint8_t GateXFloor = 60;
} // namespace HellTile

// Turns the raw walls into the full set of ends, corners and joins.
void FixHellTiles();

// Divides the large floors with walls that each have a gate.
void BuildHellWalls();

} // namespace vrk
