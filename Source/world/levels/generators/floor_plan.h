// The floor-or-rock sketch from which the cathedral and hell are made, and the rooms that grow on it.
#pragma once

#include "base/point.h"
#include "world/levels/map.h"

#include <array>
#include <cstdint>

namespace vrk {

enum class RoomAxis : uint8_t { Y, X };

// The megatile for each combination of floor at (x, y) 1, (x + 1, y) 2, (x, y + 1) 4 and (x + 1, y + 1) 8.
using CornerTable = std::array<uint8_t, 16>;

class FloorPlan {
public:
    // Rooms, with the rock around them, stay clear of the first `margin` rows and columns.
    FloorPlan(int size, int margin) : size_(size), margin_(margin) {}

    bool isFloor(Point position) const { return floor_[position.x * size_ + position.y]; }
    void set(Point position, bool floor) { floor_[position.x * size_ + position.y] = floor; }
    int floorArea() const;

    void fill(Rect room);

    // Adds rooms on two opposite sides of `room`, mostly across the axis `grownAlong`, and so on from each of them.
    void growRooms(Rect room, RoomAxis grownAlong);

    // Fills `megaMap` from a full-sized sketch. The last row and column get the table's first megatile.
    void convertToMegaTiles(const CornerTable &table) const;

private:
    bool isFree(Rect area) const;
    void growAlongX(Rect room);
    void growAlongY(Rect room);

    int size_;
    int margin_;
    std::array<bool, PlanSize * PlanSize> floor_{}; // column after column
};

} // namespace vrk
