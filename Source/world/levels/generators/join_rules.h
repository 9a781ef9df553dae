// Rules that mend the joins between neighbouring wall megatiles.
#pragma once

#include "base/point.h"

#include <cstdint>
#include <span>

namespace vrk {

constexpr uint8_t AnyTile = 0;

struct NeighbourTest {
    Point offset;
    uint8_t tile = AnyTile;
};

// On a megatile `centre`, the neighbour at `target` changes from one megatile to another, if the tests hold.
struct JoinRule {
    uint8_t centre;
    Point target;
    uint8_t from;
    uint8_t to;
    NeighbourTest when = {};
    NeighbourTest andWhen = {};
    NeighbourTest andAlsoWhen = {};
};

enum class PlanEdges : uint8_t {
    Closed,
    ColumnsChained, // below the last megatile of a column lies the first of the next
};

// Visits the plan row by row and tries every rule on each megatile, in order, on the values as they are by then.
void ApplyJoinRules(std::span<const JoinRule> rules, PlanEdges edges = PlanEdges::Closed);

} // namespace vrk
