/*
 * Matches small blocks of megatiles against the plan and overwrites them. PlacePatternNearby draws
 * one random corner and then steps through the positions in reading order until the pattern fits.
 * Neither fitsAt nor stampAt checks the plan's bounds, so corners should come from positions().
 */
#include "world/levels/generators/pattern.h"

#include "world/levels/generators/plan.h"

namespace vrk {

Rect Pattern::positions() const
{
    return {0, 0, PlanSize - search.width, PlanSize - search.height};
}

bool Pattern::fitsAt(Point corner) const
{
    for (const Point offset : PointsIn(search.area())) {
        const int wanted = search.at(offset);
        // Flags count even where the search has 0: a megatile that may be anything must still be
        // unflagged.
        if ((wanted != 0 && megaMap[corner + offset] != wanted) || !IsUnflagged(corner + offset))
            return false;
    }
    return true;
}

void Pattern::stampAt(Point corner) const
{
    for (const Point offset : PointsIn(replacement.area())) {
        if (const int tile = replacement.at(offset); tile != 0)
            megaMap[corner + offset] = static_cast<uint8_t>(tile);
    }
}

Point Pattern::randomPosition() const
{
    return RandomPointIn(positions());
}

Point Pattern::nextPosition(Point corner) const
{
    if (corner.x + 1 < positions().width)
        return corner + Right;
    // After the last position of the last row, the remainder leads back to (0, 0).
    return {0, (corner.y + 1) % positions().height};
}

std::optional<Point> PlacePatternNearby(const Pattern &pattern, Rect avoid)
{
    constexpr int PositionsTried = 199; // Not 200: levels are stored as seeds, and one more would change some.

    Point corner = pattern.randomPosition();
    for (int tried = 0; tried < PositionsTried; tried++) {
        if (!avoid.contains(corner) && pattern.fitsAt(corner)) {
            pattern.stampAt(corner);
            return corner;
        }
        corner = pattern.nextPosition(corner);
    }
    return std::nullopt;
}

} // namespace vrk
