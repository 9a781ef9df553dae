// Finding the way across a whole level, further than the game's own path finder looks.
#pragma once

#include <functional>
#include <vector>

#include "base/point.h"

namespace vrk::test {

using CellFilter = std::function<bool(Point)>;

// The cells of a shortest walk from the hero to the goal, without his own. It leads through doors, barrels and
// monsters as if they were not there. Empty when there is no way; the goal itself need not be walkable.
std::vector<Point> RouteTo(Point goal);

// The same to the nearest of many goals, around the cells that are shunned.
std::vector<Point> RouteToNearest(const CellFilter &isGoal, const CellFilter &isShunned);

// Whether a route may lead over the cell.
bool IsPassable(Point cell);

} // namespace vrk::test
