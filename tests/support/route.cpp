/*
 * Searches breadth first from the cell where the hero will next stand, so the first goal met is a
 * nearest one. RouteTo is the same search with a single goal and nothing shunned. The grid
 * cameFrom both marks the cells seen and holds the way back.
 */
#include "support/route.h"

#include <algorithm>

#include "world/levels/map.h"
#include "world/objects/object.h"
#include "world/players/path.h"
#include "world/players/player.h"

namespace vrk::test {
namespace {

constexpr Point Unvisited = {-1, -1};
// The first cell to reach another becomes its predecessor, so this order decides between routes of
// equal length.
constexpr Direction StraightFirst[] = {
    Direction::SouthWest, Direction::NorthWest, Direction::NorthEast, Direction::SouthEast,
    Direction::South,     Direction::West,      Direction::North,     Direction::East,
};

} // namespace

bool IsPassable(Point cell)
{
    if (const DungeonObject *object = IsInTown() ? nullptr : ObjectAt(cell)) {
        if (object->isDoor)
            return true;
        if (object->solid && !object->isBarrel())
            return false;
    }
    return !IsCellSolid(cell) && pieceMap[cell] != 0 && !(IsInTown() && monsterMap[cell] != 0);
}

std::vector<Point> RouteTo(Point goal)
{
    return RouteToNearest([goal](Point cell) { return cell == goal; }, [](Point) { return false; });
}

std::vector<Point> RouteToNearest(const CellFilter &isGoal, const CellFilter &isShunned)
{
    const Point start = MyPlayer().futureCell();
    Grid<Point> cameFrom;
    cameFrom.fill(Unvisited);
    // Being its own predecessor keeps the start from being entered again. It is never tested as a
    // goal.
    cameFrom[start] = start;

    const auto routeEndingOn = [&](Point goal) {
        std::vector<Point> route;
        for (Point cell = goal; cell != start; cell = cameFrom[cell])
            route.push_back(cell);
        std::reverse(route.begin(), route.end());
        return route;
    };

    std::vector<Point> reached = {start};
    // An index is used because the list grows during the loop.
    for (size_t done = 0; done < reached.size(); done++) {
        const Point from = reached[done];
        for (const Direction direction : StraightFirst) {
            const Point next = from + direction;
            if (!IsOnMap(next) || cameFrom[next] != Unvisited || !PathDiagonalOK(from, next))
                continue;
            cameFrom[next] = from;
            // Tested before IsPassable, so that a route can end on a solid object.
            if (isGoal(next))
                return routeEndingOn(next);
            if (IsPassable(next) && !isShunned(next))
                reached.push_back(next);
        }
    }
    return {};
}

} // namespace vrk::test
