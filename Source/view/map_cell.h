// Drawing one cell of the map with everything that stands on it.
#pragma once

#include "base/point.h"

namespace vrk {

// `at` is the buffer position of the bottom-left corner of the box around the cell's floor. With `redraw`, the
// walls that a walking figure has been drawn over are drawn again.
void DrawMapCell(Point cell, Point at, bool redraw);

} // namespace vrk
