// The lie of the town: its paths, its square and the lake that bounds it.
#pragma once

#include "base/point.h"
#include "world/surfaces.h"

namespace vrk::datagen::world {

enum class Terrain { Grass, Path, Paving, Water, Count };

// What the ground is at the four corners of a cell. The cell blends between them.
using CellTerrain = std::array<Terrain, 4>;

CellTerrain TerrainOf(Point cell);
// It looks the same on every cell, whose side is the period of its patterns.
Surface GroundSurface(CellTerrain corners);

} // namespace vrk::datagen::world
