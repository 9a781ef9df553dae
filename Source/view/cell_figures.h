// Drawing the players, monsters and townsfolk of a cell.
#pragma once

#include "base/point.h"

namespace vrk {

// Those passing through first, then the dead, then those who stand there. lightIndex must be the cell's.
void DrawCellFigures(Point cell, Point at, bool redraw);

} // namespace vrk
