/*
 * Keeps a level as a sketch of floor and rock, grows rooms over it and turns it into megatiles.
 * growRooms picks an axis, and growAlongX or growAlongY tries a room on either side, fills what
 * fits and calls growRooms again from each new room. A branch ends where neither side is free.
 */
#include "world/levels/generators/floor_plan.h"

#include "world/levels/generators/plan.h"

#include <algorithm>

namespace vrk {
namespace {

constexpr int RoomTries = 20;

// 2, 4 or 6.
int RandomRoomSide()
{
    // A draw of 2 or 3 gives 2, 4 or 5 gives 4, and 6 alone gives 6, so the longest side is the
    // rarest.
    return (RandomBelow(5) + 2) & ~1;
}

} // namespace

int FloorPlan::floorArea() const
{
    return static_cast<int>(std::count(floor_.begin(), floor_.begin() + size_ * size_, true));
}

// A room that overruns the last row goes on at the top of the next column. Stored seeds rely on it.
void FloorPlan::fill(Rect room)
{
    for (const Point position : PointsIn(room)) {
        if (position.x * size_ + position.y < size_ * size_)
            set(position, true);
    }
}

bool FloorPlan::isFree(Rect area) const
{
    if (area.x < margin_ || area.y < margin_ || area.x + area.width > size_ || area.y + area.height > size_)
        return false;
    for (const Point position : PointsIn(area)) {
        if (isFloor(position))
            return false;
    }
    return true;
}

void FloorPlan::growRooms(Rect room, RoomAxis grownAlong)
{
    const bool keepAxis = RandomBelow(4) == 0;
    if ((grownAlong == RoomAxis::X) == keepAxis)
        growAlongX(room);
    else
        growAlongY(room);
}

void FloorPlan::growAlongX(Rect room)
{
    Rect left;
    bool leftFits = false;
    for (int attempt = 0; attempt < RoomTries && !leftFits; attempt++) {
        left.width = RandomRoomSide();
        left.height = RandomRoomSide();
        left.x = room.x - left.width;
        left.y = room.y + room.height / 2 - left.height / 2;
        // Width and height are exchanged in this one test. Stored seeds rely on it.
        leftFits = isFree({left.x - 1, left.y - 1, left.height + 2, left.width + 1});
    }
    if (leftFits)
        fill(left);

    // Takes the size of the last left room tried, even one that did not fit, and gets no further
    // tries.
    const Rect right{room.x + room.width, left.y, left.width, left.height};
    const bool rightFits = isFree({right.x, right.y - 1, right.width + 1, right.height + 2});
    if (rightFits)
        fill(right);

    // Both rooms are filled before either grows, so the left branch cannot take the ground of the
    // right one.
    if (leftFits)
        growRooms(left, RoomAxis::X);
    if (rightFits)
        growRooms(right, RoomAxis::X);
}

void FloorPlan::growAlongY(Rect room)
{
    Rect upper;
    bool upperFits = false;
    for (int attempt = 0; attempt < RoomTries && !upperFits; attempt++) {
        upper.width = RandomRoomSide();
        upper.height = RandomRoomSide();
        upper.x = room.x + room.width / 2 - upper.width / 2;
        upper.y = room.y - upper.height;
        // The test adds a line of rock on three sides only: the row below is the parent's floor
        // and would fail it.
        upperFits = isFree({upper.x - 1, upper.y - 1, upper.width + 2, upper.height + 1});
    }
    if (upperFits)
        fill(upper);

    const Rect lower{upper.x, room.y + room.height, upper.width, upper.height};
    const bool lowerFits = isFree({lower.x - 1, lower.y, lower.width + 2, lower.height + 1});
    if (lowerFits)
        fill(lower);

    if (upperFits)
        growRooms(upper, RoomAxis::Y);
    if (lowerFits)
        growRooms(lower, RoomAxis::Y);
}

void FloorPlan::convertToMegaTiles(const CornerTable &table) const
{
    megaMap.fill(table[0]);
    // Floor only at the lower right gives entry 8; floor along the whole lower edge gives 4 + 8 =
    // 12.
    for (const Point p : PointsIn(PlanWithoutLastLines))
        megaMap[p] =
            table[isFloor(p) + 2 * isFloor(p + Right) + 4 * isFloor(p + Below) + 8 * isFloor(p + Right + Below)];
}

} // namespace vrk
