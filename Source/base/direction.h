// The eight directions that heroes, monsters and missiles face.
#pragma once

#include <cstdint>

#include "base/enum_array.h"
#include "base/point.h"

namespace vrk {

// Named as they appear on the screen, clockwise: South is straight down, the cell step (+1, +1).
enum class Direction : int8_t { South, SouthWest, West, NorthWest, North, NorthEast, East, SouthEast, Count };

constexpr int DirectionCount = ToInt(Direction::Count);
inline constexpr auto AllDirections = EnumValues<Direction>();

inline constexpr EnumArray<Direction, int> stepOffsetX = {1, 0, -1, -1, -1, 0, 1, 1};
inline constexpr EnumArray<Direction, int> stepOffsetY = {1, 1, 1, 0, -1, -1, -1, 0};

constexpr Point Step(Direction direction)
{
    return {stepOffsetX[direction], stepOffsetY[direction]};
}

constexpr Point operator+(Point cell, Direction direction)
{
    return cell + Step(direction);
}

// Turns clockwise by eighths of a circle; anticlockwise when `eighths` is negative.
constexpr Direction Rotate(Direction direction, int eighths)
{
    return static_cast<Direction>((ToInt(direction) + eighths) & (DirectionCount - 1));
}

constexpr Direction Opposite(Direction direction)
{
    return Rotate(direction, DirectionCount / 2);
}

} // namespace vrk
