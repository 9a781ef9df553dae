// What the steps of the catacombs generator share.
#pragma once

#include "base/point.h"
#include "world/levels/map.h"

#include <cstdint>
#include <optional>

namespace vrk {

namespace CatacombsTile {
constexpr uint8_t WallY = 1; // runs along y
constexpr uint8_t WallX = 2;
constexpr uint8_t Floor = 3;
constexpr uint8_t DoorY = 4;
constexpr uint8_t DoorX = 5;
constexpr uint8_t WallEnd = 6;
constexpr uint8_t WallYStart = 7;
constexpr uint8_t Corner = 8;
constexpr uint8_t WallXStart = 9;
constexpr uint8_t OuterWallY = 10;
constexpr uint8_t OuterWallX = 11;
constexpr uint8_t Void = 12;
constexpr uint8_t OuterJoint = 13;
constexpr uint8_t OuterWallYStart = 14;
constexpr uint8_t OuterWallXStart = 15;
constexpr uint8_t OuterCorner = 16;
} // namespace CatacombsTile

// One square of the sketch from which the megatiles are made.
enum class Sketch : uint8_t {
    Empty,
    Wall,
    Floor,
    Door,
    // These exist only while the halls are dug.
    Hall,
    TopLeft,
    TopRight,
    BottomLeft,
    BottomRight,
};

using RoomPlan = PlanGrid<Sketch>;

// Sketches rooms and the halls between them. With a size, the first room gets it; returns that room, walls included.
// Nothing if a hall cannot be dug.
std::optional<Rect> CreateCatacombsRooms(RoomPlan &roomPlan, std::optional<Point> firstRoomSize);

// Builds further rooms onto the outer walls; fails if too much of the plan stays empty.
bool FillCatacombsVoids(RoomPlan &roomPlan);

// Fills `megaMap` from the finished sketch.
void ConvertCatacombsSketch(const RoomPlan &roomPlan);

// Patterns, variants and shadows; the first two keep away from the room reserved for a quest.
void DecorateCatacombs(Rect setRoom);

} // namespace vrk
