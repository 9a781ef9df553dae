// Filling the large empty areas of a catacombs sketch with rooms built onto its outer walls.
#include "world/levels/generators/catacombs.h"
#include "world/levels/generators/plan.h"

#include <algorithm>

namespace vrk {
namespace {

// Reduces the empty area of a catacombs sketch by building rooms against walls that have floor on
// one side and void on the other. Each try picks a random wall, finds the side facing the void,
// measures the largest room that fits there, draws it and opens it to the floor next to it. A try
// that fails at any step leaves the sketch as it was. Tries go on until few enough empty squares
// remain or their number runs out.
constexpr int MaxEmptySquares = 700;
constexpr int MaxTries = 100;
// Compared with the distance between the end squares of a side, so the shortest side has 7
// squares, walls included.
constexpr int MinRoomSide = 6;
constexpr int MaxSpan = 14;
constexpr int MaxDepth = 12;
constexpr int Clearance = 2; // between a new room and whatever stopped its growth

int CountEmpty(const RoomPlan &plan)
{
    int count = 0;
    for (const RoomPlan::Column &column : plan.columns)
        count += static_cast<int>(std::count(column.begin(), column.end(), Sketch::Empty));
    return count;
}

// Draws until it hits a wall, so the plan must have one off its outermost ring. Leaving that ring
// out keeps the neighbours that OutwardSide reads inside the plan.
Point RandomWall(const RoomPlan &plan)
{
    for (;;) {
        const auto [x, y] = RandomPointIn({1, 1, PlanSize - 2, PlanSize - 2});
        if (plan[x][y] == Sketch::Wall)
            return {x, y};
    }
}

// The result points towards higher coordinates whichever way `outward` goes, so `first` in
// MeasureRoom is the left or upper end.
Point AlongWall(Point outward)
{
    return outward.x == 0 ? Right : Below;
}

// The side on which a straight piece of outer wall faces the void.
std::optional<Point> OutwardSide(const RoomPlan &plan, Point wall)
{
    for (const Point outward : {Left, Right, Above, Below}) {
        const auto separates = [&](Point p) {
            return plan[p + outward] == Sketch::Empty && plan[p - outward] == Sketch::Floor;
        };
        if (!separates(wall))
            continue;
        // The first side that separates void from floor decides: if the squares next to the wall
        // along its line do not separate them too, the wall is refused without trying the other
        // sides.
        if (separates(wall - AlongWall(outward)) && separates(wall + AlongWall(outward)))
            return outward;
        break;
    }
    return std::nullopt;
}

bool IsAllEmpty(const RoomPlan &plan, Point first, Point last)
{
    for (const Point position : PointsIn(Rect::Spanning(first, last))) {
        if (plan[position] != Sketch::Empty)
            return false;
    }
    return true;
}

// The largest room, walls included, that can stand on the outside of `wall`.
std::optional<Rect> MeasureRoom(const RoomPlan &plan, Point wall, Point outward)
{
    const Point along = AlongWall(outward);
    Point first = wall - along;
    Point last = wall + along;
    bool growFirst = true;
    bool growLast = true;
    // An end moves first and is tested afterwards, so it comes to rest on the square that stopped
    // it. Both move together until one stops, which keeps the distance even (2, 4, 6 and so on)
    // and lets it reach 14 without overshooting.
    while (growFirst || growLast) {
        const bool hasRoom = CellDistance(first, last) < MaxSpan;
        growFirst = growFirst && hasRoom && Plan::contains(first - along);
        growLast = growLast && hasRoom && Plan::contains(last + along);
        first -= along * growFirst;
        last += along * growLast;
        growFirst = growFirst && plan[first + outward] == Sketch::Empty;
        growLast = growLast && plan[last + outward] == Sketch::Empty;
    }
    if (CellDistance(first, last) - 2 * Clearance < MinRoomSide)
        return std::nullopt;
    // Ends that are 14 apart are brought to 10 apart, a side of 11 squares.
    first += along * Clearance;
    last -= along * Clearance;

    int depth = 1;
    // Only the trimmed width has to be empty. If the strip 9 squares out is blocked, depth stops
    // at 9 and the clearance makes it 7, which leaves strip 8 empty behind the new wall.
    while (depth < MaxDepth && Plan::contains(wall + outward * (depth + 1))
           && IsAllEmpty(plan, first + outward * depth, last + outward * depth))
        depth++;
    depth -= Clearance;
    if (depth < MinRoomSide)
        return std::nullopt;

    // Leftward or upward the far side has the lower coordinates, so the depth goes to `first`,
    // which keeps the first argument the upper left corner.
    const bool backward = outward == Left || outward == Above;
    return backward ? Rect::Spanning(first + outward * depth, last) : Rect::Spanning(first, last + outward * depth);
}

// Opens two facing walls of a new room wherever there is floor on both sides, and removes the doors that led there.
void KnockWallPair(RoomPlan &plan, Point corner, Point along, int length, int distance)
{
    const Point across = Transposed(along);
    // Squares beyond the plan count as empty, so a wall on its edge is never opened.
    const auto squareAt = [&](Point position) { return plan.valueOr(position, Sketch::Empty); };
    // The corners are skipped, since each belongs to two walls.
    for (int i = 1; i < length - 1; i++) {
        const Point near = corner + along * i;
        const Point far = near + across * distance;
        for (const Point wall : {near, far}) {
            if (squareAt(wall - across) == Sketch::Floor && squareAt(wall + across) == Sketch::Floor)
                plan[wall] = Sketch::Floor;
        }
        for (const Point outside : {near - across, far + across}) {
            if (squareAt(outside) == Sketch::Door)
                plan[outside] = Sketch::Floor;
        }
    }
}

void KnockCatacombsWalls(RoomPlan &plan, Rect room)
{
    KnockWallPair(plan, room.origin(), Right, room.width, room.height - 1);
    // The opposite wall is one less than the side away: in a room 11 wide, the right wall is 10
    // squares from the left one.
    KnockWallPair(plan, room.origin(), Below, room.height, room.width - 1);
}

void TryAddingRoom(RoomPlan &plan)
{
    const Point wall = RandomWall(plan);
    const std::optional<Point> outward = OutwardSide(plan, wall);
    const std::optional<Rect> room = outward ? MeasureRoom(plan, wall, *outward) : std::nullopt;
    if (!room)
        return;
    const Rect floor{room->x + 1, room->y + 1, room->width - 2, room->height - 2};
    // The near side of the room lies on the old wall and is drawn as wall again. The floor must be
    // in place before the walls are knocked through, because a wall opens only with floor on both
    // sides.
    for (const Point position : PointsIn(*room))
        plan[position] = floor.contains(position) ? Sketch::Floor : Sketch::Wall;
    KnockCatacombsWalls(plan, *room);
}

} // namespace

bool FillCatacombsVoids(RoomPlan &roomPlan)
{
    // The count is taken again after each try, so even the hundredth can still succeed. An added
    // room uses up at least 42 empty squares, 6 strips of 7. On failure the plan keeps the rooms
    // added so far.
    for (int tries = 0; CountEmpty(roomPlan) > MaxEmptySquares; tries++) {
        if (tries == MaxTries)
            return false;
        TryAddingRoom(roomPlan);
    }
    return true;
}

} // namespace vrk
