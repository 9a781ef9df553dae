// Revealing a part of `preMap` on a level that is being played. Plan rectangles are clipped to the plan.
#pragma once

#include "base/point.h"

namespace vrk {

// Copies a rectangle of `preMap` into the level and rebuilds its pieces and arches.
void RebuildMapRect(Rect area);

// The same, and creates the doors and braziers of the revealed area.
void ChangeMapRectAndRefresh(Rect area);

// Create the objects that belong to the door pieces (and the cathedral's brazier pieces) among these cells.
void CreateCathedralDoorsInRect(Rect cells);
void CreateCatacombDoorsInRect(Rect cells);
void CreateCaveDoorsInRect(Rect cells);

} // namespace vrk
