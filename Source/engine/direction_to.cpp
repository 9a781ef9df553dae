/*
 * Sorts the difference between two cells into eight sectors by comparing its sides.
 */
#include "engine/direction_to.h"

#include <cstdlib>

namespace vrk {

Direction DirectionTo(Point from, Point to)
{
    const Point delta = to - from;
    const int alongX = std::abs(delta.x);
    const int alongY = std::abs(delta.y);
    // An axis must be more than twice the other to win: (5, 2) gives SouthEast, (4, 2) still
    // South.
    if (alongX > 2 * alongY)
        return delta.x > 0 ? Direction::SouthEast : Direction::NorthWest;
    if (alongY > 2 * alongX)
        return delta.y > 0 ? Direction::SouthWest : Direction::NorthEast;
    if (delta.x >= 0)
        return delta.y >= 0 ? Direction::South : Direction::East;
    return delta.y >= 0 ? Direction::West : Direction::North;
}

} // namespace vrk
