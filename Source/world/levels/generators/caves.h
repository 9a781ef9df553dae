// What the steps of the caves generator share.
#pragma once

#include <cstdint>

namespace vrk {

namespace CavesTile {
// The rock faces are named for the side of the floor on which they stand.
constexpr uint8_t BottomFace = 2;
constexpr uint8_t RightFace = 4;
constexpr uint8_t RockTip = 5;
constexpr uint8_t Floor = 7;
constexpr uint8_t Rock = 8;
constexpr uint8_t LeftFace = 9;
constexpr uint8_t TopFace = 10;
constexpr uint8_t TopLeftCorner = 11;
constexpr uint8_t LastRockShape = 15;

constexpr uint8_t RiverX = 15; // and the next: two looks
constexpr uint8_t RiverY = 17;
constexpr uint8_t BridgeOverRiverX = 44;
constexpr uint8_t BridgeOverRiverY = 45;

constexpr uint8_t FenceX = 134;
constexpr uint8_t FenceY = 137;
constexpr uint8_t FenceCrossing = 138;
constexpr uint8_t GateX = 146;
constexpr uint8_t GateY = 147;
constexpr uint8_t FenceCorner = 150;
constexpr uint8_t FenceYStart = 151;
constexpr uint8_t FenceXStart = 152;
} // namespace CavesTile

// Fills `megaMap` with the floor and rock faces of one connected cave that is large enough.
void BuildCavesOutline();

// Turns some of the enclosed pockets of rock into lava; fails if it made none.
bool CreateCavesPools();

// Lays up to four rivers from the pools to the rock, each with a bridge.
void CreateCavesRiver();

// Turns small islands of rock into floor or lava.
void ClearCavesIslands();

void BuildCavesFences();
void DecorateCaves();

} // namespace vrk
