/*
 * Numbers the areas of open floor in transMap, where 0 means that a cell has no region yet.
 * FloodTransRegions starts a flood at each floor megatile still without one, and the flood also
 * marks the near cells of whatever borders it. ApplyRegionFixes has to run afterwards, since
 * SpreadRegion copies the number that the flood left in a megatile's top cell.
 */
#include "world/levels/generators/regions.h"

#include "base/direction.h"
#include "world/levels/generators/plan.h"

#include <vector>

namespace vrk {
namespace {

bool IsUnfloodedFloor(Point position, int floor)
{
    return MegaTileAt(position) == floor && transMap[CellOfMegaTile(position)] == 0;
}

Rect CellsOf(Point position)
{
    return CellsOfMegaTiles({position.x, position.y, 1, 1});
}

// The cells of a megatile that touch the neighbour from which it was reached by `step`.
Rect NearCells(Point position, Point step)
{
    // A step to the right enters by the left column of two cells, a step to the left by the right
    // column. A diagonal step touches a single cell.
    const Point top = CellOfMegaTile(position);
    return {top.x + (step.x < 0), top.y + (step.y < 0), step.x == 0 ? 2 : 1, step.y == 0 ? 2 : 1};
}

void FloodRegion(Point start, int floor, int region)
{
    SetTransRegion(CellsOf(start), region);
    std::vector<Point> pending = {start};
    while (!pending.empty()) {
        const Point from = pending.back();
        pending.pop_back();
        for (const Direction direction : AllDirections) {
            const Point next = from + direction;
            if (IsUnfloodedFloor(next, floor)) {
                // Marked before it is pushed, so that it is not pushed again from another side.
                // This needs a region other than 0, or the flood would not end.
                SetTransRegion(CellsOf(next), region);
                pending.push_back(next);
            } else {
                SetTransRegion(NearCells(next, Step(direction)), region);
            }
        }
    }
}

void SpreadRegion(Point position, RegionSpread spread)
{
    const int region = transMap[CellOfMegaTile(position)];
    // NearCells is used for its shape here: as if entered by a step to the left, it gives the
    // right column, and by a step up, the lower row.
    if (spread != RegionSpread::LowerHalf)
        SetTransRegion(NearCells(position, Left), region);
    if (spread != RegionSpread::RightHalf)
        SetTransRegion(NearCells(position, Above), region);
}

} // namespace

void FloodTransRegions(int floor)
{
    for (const Point position : PointsIn(WholePlan)) {
        if (IsUnfloodedFloor(position, floor))
            FloodRegion(position, floor, TakeTransRegion());
    }
}

void ApplyRegionFixes(std::span<const RegionFix> fixes)
{
    for (const Point position : PointsIn(WholePlan)) {
        for (const RegionFix &fix : fixes) {
            if (megaMap[position] != fix.tile)
                continue;
            if (fix.when.tile == AnyTile || MegaTileAt(position + fix.when.offset) == fix.when.tile)
                SpreadRegion(position, fix.spread);
        }
    }
}

} // namespace vrk
