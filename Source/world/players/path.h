// The path finder that heroes, monsters and the controller's targeting share.
#pragma once

#include <array>
#include <cstdint>

#include "base/direction.h"
#include "base/point.h"

namespace vrk {

enum class PathStep : int8_t {
    End = -1,
    None,
    NorthEast,
    NorthWest,
    SouthEast,
    SouthWest,
    North,
    East,
    South,
    West,
};

constexpr int MaxPathLength = 24;

using WalkPath = std::array<PathStep, MaxPathLength + 1>;

// Whether the walker (a player or monster index) may stand on the cell, which may lie off the map.
using CellTest = bool (*)(int walker, Point cell);

constexpr bool IsPathStep(PathStep step)
{
    return step >= PathStep::NorthEast && step <= PathStep::West;
}

// Only for a step that passes IsPathStep.
Direction PathStepDirection(PathStep step);

// Writes the steps, without an end mark, and returns how many. The destination itself need not pass the test.
// Returns 0 and writes nothing when there is no way of at most MaxPathLength steps.
int SearchPath(CellTest canStand, int walker, Point start, Point destination, WalkPath &steps);

// False for a diagonal step that would cut the corner of a solid piece.
bool PathDiagonalOK(Point from, Point to);

} // namespace vrk
