// What the hero has seen of the level, by megatile, and what each megatile shows on the automap.
#pragma once

#include <array>

#include "base/grid.h"
#include "base/point.h"
#include "world/levels/automap_flags.h"

namespace vrk {

constexpr int AutomapSize = 40; // megatiles

extern std::array<AutomapFlags, 512> automapTypes; // by megatile id
extern Grid<bool, AutomapSize> automapSeen;

// For every level: loads its type's automap file and forgets what was seen and explored.
void InitAutomapLevel();

// Marks the megatile of the cell as seen, and the rock that a wall of it shows.
void MarkAutomapSeen(Point cell);

// What the automap draws for a megatile, seen or not; nothing off the map.
AutomapFlags AutomapTypeAt(Point megatile);

} // namespace vrk
