// The line map of what the hero has seen of the level.
#pragma once

#include <array>

#include "base/grid.h"
#include "base/point.h"
#include "ui/automap_flags.h"

namespace vrk {

constexpr int AutomapSize = 40; // megatiles
constexpr int MinAutomapScale = 50;
constexpr int MaxAutomapScale = 200;

extern std::array<AutomapFlags, 512> automapTypes; // by megatile id
extern Grid<bool, AutomapSize> automapSeen;
extern int automapScale;   // percent; set it through SetAutomapScale
extern int automapOffsetX; // scroll, in megatiles
extern int automapOffsetY;

// For every level: loads its type's automap file and forgets what was seen and explored.
void InitAutomapLevel();

// Keeps the scale within its limits, whatever a saved game says.
void SetAutomapScale(int percent);

void ToggleAutomap();

// These do nothing while the automap is off.
void ZoomAutomapIn();
void ZoomAutomapOut();
void ScrollAutomap(Point step);

void MarkAutomapSeen(Point cell);
AutomapFlags GetAutomapCellKind(Point megatile, bool seenOnly);

void DrawAutomapView();

} // namespace vrk
