// The direction in which one cell lies from another.
#pragma once

#include "base/direction.h"
#include "base/point.h"

namespace vrk {

// The nearest of the eight directions; South from a cell to itself.
Direction DirectionTo(Point from, Point to);

} // namespace vrk
