// The line map of what the hero has seen of the level.
#pragma once

#include "base/point.h"
#include "world/levels/automap_seen.h"

namespace vrk {

constexpr int MinAutomapScale = 50;
constexpr int MaxAutomapScale = 200;

extern int automapScale;   // percent; set it through SetAutomapScale
extern int automapOffsetX; // scroll, in megatiles
extern int automapOffsetY;

// Keeps the scale within its limits, whatever a saved game says.
void SetAutomapScale(int percent);

void ToggleAutomap();

// These do nothing while the automap is off.
void ZoomAutomapIn();
void ZoomAutomapOut();
void ScrollAutomap(Point step);

AutomapFlags GetAutomapCellKind(Point megatile, bool seenOnly);

void DrawAutomapView();

} // namespace vrk
