#include "support/route.h"

#include <algorithm>
#include <deque>

#include "world/levels/map.h"
#include "world/objects/object.h"
#include "world/players/path.h"
#include "world/players/player.h"

namespace vrk::test {
namespace {

constexpr Point Unvisited = {-1, -1};
constexpr Direction StraightFirst[] = {
    Direction::SouthWest, Direction::NorthWest, Direction::NorthEast, Direction::SouthEast,
    Direction::South,     Direction::West,      Direction::North,     Direction::East,
};

bool CanPass(Point cell)
{
    if (const DungeonObject *object = IsInTown() ? nullptr : ObjectAt(cell)) {
        if (object->isDoor)
            return true;
        if (object->solid && !object->isBarrel())
            return false;
    }
    return !IsCellSolid(cell) && pieceMap[cell] != 0 && !(IsInTown() && monsterMap[cell] != 0);
}

} // namespace

std::vector<Point> RouteTo(Point goal)
{
    const Point start = MyPlayer().futureCell();
    Grid<Point> cameFrom;
    cameFrom.fill(Unvisited);
    cameFrom[start] = start;

    for (std::deque<Point> queue = {start}; !queue.empty() && cameFrom[goal] == Unvisited; queue.pop_front()) {
        for (const Direction direction : StraightFirst) {
            const Point next = queue.front() + direction;
            if (!IsOnMap(next) || cameFrom[next] != Unvisited || !PathDiagonalOK(queue.front(), next))
                continue;
            if (next == goal || CanPass(next)) {
                cameFrom[next] = queue.front();
                queue.push_back(next);
            }
        }
    }

    std::vector<Point> route;
    for (Point cell = goal; cameFrom[goal] != Unvisited && cell != start; cell = cameFrom[cell])
        route.push_back(cell);
    std::reverse(route.begin(), route.end());
    return route;
}

} // namespace vrk::test
