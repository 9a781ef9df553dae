// The town and the four dungeon generators. Each fills `pieceMap`, the regions and the view cell.
//
// A dungeon level is stored as its seed, so every draw counts, in order, the discarded ones too. A layout that does
// not work out is begun again further down the stream, without a limit.
#pragma once

#include "world/levels/level.h"

#include <cstdint>

namespace vrk {

void BuildTown(LevelEntry entry);

// These three continue the random stream as they find it.
void GenerateCathedral(LevelEntry entry);
void GenerateCaves(LevelEntry entry);
void GenerateHell(LevelEntry entry);

// Seeds the stream itself: it may have to build an earlier level first.
void GenerateCatacombs(uint32_t seed, LevelEntry entry);

// Fill `pieceMap` from `megaMap`.
void BuildCathedralPieceMap();
void BuildCatacombsPieceMap();
void BuildCavesPieceMap();

// Burns the glow of the lava pieces into `lightMap`.
void LightLava();

} // namespace vrk
