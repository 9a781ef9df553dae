// Lines, for the automap.
#pragma once

#include <cstdint>

#include "base/point.h"

namespace vrk {

// Both ends are back-buffer positions and are drawn; what lies beside the screen or outside the clip window is not.
void DrawLineClipped(Point from, Point to, uint8_t colour);

} // namespace vrk
