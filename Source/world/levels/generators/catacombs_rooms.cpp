// The sketch of a catacombs level: rooms by recursive splitting, each joined to its parent by a wandering hall.
#include "world/levels/generators/catacombs.h"
#include "world/levels/generators/plan.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace vrk {
namespace {

constexpr int MaxRooms = 80;
constexpr int FirstLine = 1;
constexpr int LastLine = PlanSize - 2;

// An area by its corners. Those of a room are the corners of its walls.
struct CatacombsRoom {
    int x1;
    int y1;
    int x2;
    int y2;
};

// Runs from a room to the parent it was split off from; `direction` is the first heading and
// points toward the parent.
struct Hall {
    Point start;
    Point end;
    Point direction;
};

int RandomRoomSide(int available)
{
    constexpr int Smallest = 4;
    constexpr int Largest = 10;
    // With 20 available the side is 4 to 9, with 6 it is 4 or 5; with 4 or less it takes all there
    // is and makes no draw.
    return available > Smallest ? Smallest + RandomBelow(std::min(available, Largest) - Smallest) : available;
}

// A point on the wall of a room that faces `side`, away from its corners.
Point RandomWallPoint(const CatacombsRoom &room, Point side)
{
    // With walls at x 10 and 16 this gives 11 to 14, so the last square before the high corner is
    // not picked.
    if (side.x == 0)
        return {room.x1 + 1 + RandomBelow(room.x2 - room.x1 - 2), side == Above ? room.y1 : room.y2};
    return {side == Left ? room.x1 : room.x2, room.y1 + 1 + RandomBelow(room.y2 - room.y1 - 2)};
}

class RoomSplitter {
public:
    explicit RoomSplitter(RoomPlan &plan) : plan_(plan) {}

    const std::vector<Hall> &hallQueue() const { return hallQueue_; }

    CatacombsRoom fillFirst(CatacombsRoom area, std::optional<Point> forcedSize)
    {
        const Point drawnSize = randomSize(area); // drawn even when it is not used
        const Point size = forcedSize.value_or(drawnSize);
        const CatacombsRoom room = addRoom(area, size);
        fillAround(area, room, size);
        return room;
    }

private:
    static Point randomSize(const CatacombsRoom &area)
    {
        const int width = RandomRoomSide(area.x2 - area.x1);
        const int height = RandomRoomSide(area.y2 - area.y1);
        return {width, height};
    }

    CatacombsRoom addRoom(const CatacombsRoom &area, Point size)
    {
        // Draws a place in the area, then pulls it back until the size fits. In an area from 10 to
        // 20 with a size of 6, draws of 14 to 19 all end at 14, so rooms gather at the far side.
        const int x = std::min(area.x1 + RandomBelow(area.x2 - area.x1), area.x2 - size.x);
        const int y = std::min(area.y1 + RandomBelow(area.y2 - area.y1), area.y2 - size.y);
        const auto inside = [](int line) { return std::clamp(line, FirstLine, LastLine); };
        // Each corner is clamped by itself, so a room at the edge of the plan can come out smaller
        // than `size`, and the outermost line stays free of rooms.
        const CatacombsRoom room{inside(x), inside(y), inside(x + size.x), inside(y + size.y)};

        for (const Point p : PointsIn(Rect::Spanning({room.x1, room.y1}, {room.x2, room.y2}))) {
            const bool onWall = p.x == room.x1 || p.x == room.x2 || p.y == room.y1 || p.y == room.y2;
            plan_[p] = onWall ? Sketch::Wall : Sketch::Floor;
        }
        // The corners are marked so that `AvoidObstacles` can turn a hall away from them;
        // `WallInHalls` makes them walls again.
        plan_[room.x1][room.y1] = Sketch::TopLeft;
        plan_[room.x1][room.y2] = Sketch::BottomLeft;
        plan_[room.x2][room.y1] = Sketch::TopRight;
        plan_[room.x2][room.y2] = Sketch::BottomRight;
        roomCount_++;
        return room;
    }

    void fill(CatacombsRoom area, const CatacombsRoom &parent, Point towardParent)
    {
        // Ends the recursion: an area less than 2 across gets no room, and the count limits the
        // whole level.
        if (roomCount_ >= MaxRooms || area.x2 - area.x1 < 2 || area.y2 - area.y1 < 2)
            return;
        const Point size = randomSize(area);
        const CatacombsRoom room = addRoom(area, size);
        const Point start = RandomWallPoint(room, towardParent);
        const Point end = RandomWallPoint(parent, -towardParent);
        // Queued before the recursion, so this hall is dug ahead of those from the rooms split off
        // around this one.
        hallQueue_.push_back({start, end, towardParent});
        fillAround(area, room, size);
    }

    // Divides the rest of the area into four, like the sails of a windmill around the room.
    void fillAround(const CatacombsRoom &area, const CatacombsRoom &room, Point size)
    {
        // The inset of 2 keeps a gap between a room and those split off around it. A part from (2,
        // 2) to (10, 20) shrinks to (4, 4) to (8, 18).
        const auto fillInside = [&](int x1, int y1, int x2, int y2, Point towardRoom) {
            fill({x1 + 2, y1 + 2, x2 - 2, y2 - 2}, room, towardRoom);
        };
        // The sails turn one way around a taller room and the other way around the rest. The order
        // of the calls is also the order of the random draws.
        if (size.x < size.y) {
            fillInside(area.x1, area.y1, room.x1, room.y2, Right);
            fillInside(room.x2, room.y1, area.x2, area.y2, Left);
            fillInside(area.x1, room.y2, room.x2, area.y2, Above);
            fillInside(room.x1, area.y1, area.x2, room.y1, Below);
        } else {
            fillInside(area.x1, area.y1, room.x2, room.y1, Below);
            fillInside(room.x1, room.y2, area.x2, area.y2, Above);
            fillInside(area.x1, room.y1, room.x1, area.y2, Right);
            fillInside(room.x2, area.y1, area.x2, room.y2, Left);
        }
    }

    RoomPlan &plan_;
    std::vector<Hall> hallQueue_;
    int roomCount_ = 0;
};

bool IsRoomCorner(Sketch square)
{
    // Relies on the four corners being the last values of `Sketch`.
    return square >= Sketch::TopLeft;
}

void MakeDoor(RoomPlan &plan, Point position)
{
    // A square next to a door stays as it is, so a hall that brushes along a wall does not line it
    // with doors.
    for (const Point side : {Left, Right, Above, Below}) {
        if (plan.valueOr(position + side, Sketch::Empty) == Sketch::Door)
            return;
    }
    if (!IsRoomCorner(plan[position]))
        plan[position] = Sketch::Door;
}

// Turns back at the edge of the plan, and along the wall at the corner of a room.
Point AvoidObstacles(const RoomPlan &plan, Point position, Point direction)
{
    if (!PlanInterior.contains(position + direction))
        direction = -direction;
    switch (plan[position]) {
    case Sketch::TopLeft:
        return direction == Above || direction == Left ? Right : direction;
    case Sketch::TopRight:
        return direction == Above || direction == Right ? Below : direction;
    case Sketch::BottomLeft:
        return direction == Below || direction == Left ? Above : direction;
    case Sketch::BottomRight:
        return direction == Below || direction == Right ? Left : direction;
    default:
        return direction;
    }
}

Point SteerToward(Point target, Point position, Point direction, Point origin)
{
    const int dx = std::abs(target.x - position.x);
    const int dy = std::abs(target.y - position.y);
    const Point towardX = target.x <= position.x ? Left : Right;
    const Point towardY = target.y <= position.y ? Above : Below;

    // Drawn on every step, used or not. With 20 squares to go in x and 5 in y, the hall turns
    // toward x in 30 of 100 cases; with 3 and 8, toward y in 40.
    const int roll = RandomBelow(100);
    if (dx > dy && roll < std::min(2 * dx, 30))
        direction = towardX;
    if (dx <= dy && roll < std::min(5 * dy, 80))
        direction = towardY;

    // In line with the target and fewer than 10 squares off, a hall that heads sideways is turned
    // straight at it. That leaves the last two rules to act only from 10 squares on.
    if (dy < 10 && dx == 0 && direction.x != 0)
        direction = towardY;
    if (dx < 10 && dy == 0 && direction.y != 0)
        direction = towardX;
    if (dy == 1 && dx > 1 && direction.y != 0)
        direction = towardX;
    if (dx == 1 && dy > 1 && direction.x != 0)
        direction = towardY;

    // These two choose by the other axis, so a hall may wander for very long. Stored seeds rely on it.
    if (dx == 0 && direction.x != 0)
        direction = target.x <= origin.x ? Above : Below;
    if (dy == 0 && direction.y != 0)
        direction = target.y <= origin.y ? Left : Right;
    return direction;
}

void WidenHall(RoomPlan &plan, Point position)
{
    if (plan[position] == Sketch::Empty)
        plan[position] = Sketch::Hall;
}

// False if the hall is trapped: level with its target, it can bounce for ever between a room's corner and the edge.
bool DigHall(RoomPlan &plan, const Hall &hall)
{
    // Far more than the ten million or so that the longest halls take to arrive.
    constexpr int MostSteps = 50'000'000;
    // Two separate draws: a quarter of the halls get one square of width, half get two and a
    // quarter get three, where there is empty space for it.
    const bool widenNear = RandomBelow(100) < 50;
    const bool widenFar = RandomBelow(100) < 50;
    MakeDoor(plan, hall.start);
    MakeDoor(plan, hall.end);
    // The square just outside the parent's wall: heading right to a door at (20, 10), the hall
    // ends at (19, 10). Marking it as hall keeps the arrival from counting as entering a room.
    const Point target = hall.end - hall.direction;
    plan[target] = Sketch::Hall;

    Point position = hall.start;
    Point direction = hall.direction;
    bool inRoom = false;
    int steps = 0;
    do {
        direction = AvoidObstacles(plan, position, direction);
        position += direction;
        if (plan[position] == Sketch::Empty) {
            const Point side = direction.x == 0 ? Right : Below;
            // The hall has just come out of a room, so the square it left by becomes the door.
            if (inRoom)
                MakeDoor(plan, position - direction);
            if (!inRoom && widenNear)
                WidenHall(plan, position - side);
            if (!inRoom && widenFar)
                WidenHall(plan, position + side);
            plan[position] = Sketch::Hall;
            inRoom = false;
        } else {
            if (!inRoom && plan[position] == Sketch::Wall)
                MakeDoor(plan, position);
            // A hall square does not begin the crossing of a room, but does not end one either;
            // only an empty square does.
            inRoom = inRoom || plan[position] != Sketch::Hall;
        }
        direction = SteerToward(target, position, direction, hall.start);
    } while (position != target && ++steps < MostSteps);
    // Judged by the place and not the count, so arriving on the last allowed step still succeeds.
    return position == target;
}

// Leaves only empty squares, walls, floor and doors.
void WallInHalls(RoomPlan &plan)
{
    for (const Point position : PointsIn(WholePlan)) {
        if (IsRoomCorner(plan[position]))
            plan[position] = Sketch::Wall;
        if (plan[position] != Sketch::Hall)
            continue;
        plan[position] = Sketch::Floor;
        for (const Point neighbour : PointsAround(position, 1)) {
            // Only empty squares become walls, so hall squares not yet visited survive and the
            // plan can be changed in place.
            if (plan.valueOr(neighbour, Sketch::Wall) == Sketch::Empty)
                plan[neighbour] = Sketch::Wall;
        }
    }
}

} // namespace

std::optional<Rect> CreateCatacombsRooms(RoomPlan &roomPlan, std::optional<Point> firstRoomSize)
{
    roomPlan.fill(Sketch::Empty);
    RoomSplitter splitter(roomPlan);
    const CatacombsRoom first = splitter.fillFirst({2, 2, PlanSize - 1, PlanSize - 1}, firstRoomSize);
    // Halls wait until all rooms are drawn, since a room drawn over a hall would cut it. One
    // trapped hall gives up the whole sketch, and `BuildLayout` then tries another.
    for (const Hall &hall : splitter.hallQueue()) {
        if (!DigHall(roomPlan, hall))
            return std::nullopt;
    }
    // Has to follow the last hall, because digging steers by the corner marks and tells halls from
    // the floor of rooms.
    WallInHalls(roomPlan);
    return Rect::Spanning({first.x1, first.y1}, {first.x2, first.y2});
}

} // namespace vrk
