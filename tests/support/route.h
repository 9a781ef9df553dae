// Finding the way across a whole level, further than the game's own path finder looks.
#pragma once

#include <vector>

#include "base/point.h"

namespace vrk::test {

// The cells of a shortest walk from the hero to the goal, without his own. It leads through doors, barrels and
// monsters as if they were not there. Empty when there is no way; the goal itself need not be walkable.
std::vector<Point> RouteTo(Point goal);

} // namespace vrk::test
