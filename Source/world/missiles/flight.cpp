// How missiles move: headings, velocities, and the step from pixels travelled to a cell.
#include <algorithm>
#include <cmath>

#include "engine/direction_to.h"
#include "world/levels/map.h"
#include "world/missiles/toolkit.h"

namespace vrk {
namespace {

// [|dy|][|dx|]: how many headings a line is turned from the x axis toward the y axis.
constexpr int LongestSide = 15;
using SlopeTable = uint8_t[LongestSide + 1][LongestSide + 1];

// clang-format off
constexpr SlopeTable direction16Table = {
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {4, 2, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {4, 3, 2, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0},
    {4, 3, 3, 2, 2, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0},
    {4, 4, 3, 2, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
    {4, 4, 3, 3, 2, 2, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1},
    {4, 4, 3, 3, 2, 2, 2, 2, 2, 1, 1, 1, 1, 1, 1, 1},
    {4, 4, 3, 3, 3, 3, 2, 2, 2, 2, 1, 1, 1, 1, 1, 1},
    {4, 4, 4, 3, 3, 3, 2, 2, 2, 2, 2, 1, 1, 1, 1, 1},
    {4, 4, 4, 3, 3, 3, 3, 2, 2, 2, 2, 2, 1, 1, 1, 1},
    {4, 4, 4, 3, 3, 3, 3, 3, 2, 2, 2, 2, 2, 2, 1, 1},
    {4, 4, 4, 3, 3, 3, 3, 3, 3, 2, 2, 2, 2, 2, 2, 1},
    {4, 4, 4, 4, 3, 3, 3, 3, 3, 3, 2, 2, 2, 2, 2, 2},
    {4, 4, 4, 4, 3, 3, 3, 3, 3, 3, 2, 2, 2, 2, 2, 2},
    {4, 4, 4, 4, 3, 3, 3, 3, 3, 3, 3, 2, 2, 2, 2, 2},
    {4, 4, 4, 4, 3, 3, 3, 3, 3, 3, 3, 3, 2, 2, 2, 2},
};

// Read the same way, but its turns are eighths of a circle, so a quarter turn is 2 here and 4
// above.
constexpr SlopeTable direction8Table = {
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {2, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {2, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {2, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0},
    {2, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0},
    {2, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0},
    {2, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
    {2, 2, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
    {2, 2, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
    {2, 2, 2, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
    {2, 2, 2, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
    {2, 2, 2, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
    {2, 2, 2, 2, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
    {2, 2, 2, 2, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
    {2, 2, 2, 2, 2, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
    {2, 2, 2, 2, 2, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
};
// clang-format on

int HeadingOf(Point line, const SlopeTable &table, int headings)
{
    // A line without length has no heading, and gets 0.
    if (line == Point{})
        return 0;
    // Each side is cut to 15 by itself, which can bend a long line: 40 by 20 is read as 15 by 15,
    // a diagonal.
    const int turn = table[std::min(std::abs(line.y), LongestSide)][std::min(std::abs(line.x), LongestSide)];
    const int axis = ToInt(line.x < 0 ? Direction::NorthWest : Direction::SouthEast) * headings / DirectionCount;
    // The table knows one quarter of the circle, and the signs pick the axis and the way to turn.
    // For (1, 1) the turn is 2 of 16 clockwise from SouthEast, which is South.
    const bool clockwise = (line.x < 0) == (line.y < 0);
    return (axis + (clockwise ? turn : -turn)) % headings;
}

} // namespace

int Direction16(Point from, Point to)
{
    return HeadingOf(to - from, direction16Table, 2 * DirectionCount);
}

int Direction8(Point from, Point to)
{
    return HeadingOf(to - from, direction8Table, DirectionCount);
}

void SetMissileVelocity(Missile &missile, Point from, Point to, int speed)
{
    missile.xVelocity = 0;
    missile.yVelocity = 0;
    // The missile stays still, and the division by a length of zero below is avoided. Segments of
    // a fire wall are launched this way.
    if (from == to)
        return;
    const auto [dx, dy] = to - from;
    const double across = dx - dy;
    const double down = dx + dy;
    const double length = std::sqrt(across * across + down * down);
    missile.xVelocity = static_cast<int32_t>(across * (speed * FixedOne) / length);
    // Half the speed, because a cell is drawn half as high as it is wide. Along (1, 1) at speed
    // 16, a missile moves 8 pixels down a tick and none across.
    missile.yVelocity = static_cast<int32_t>(down * (speed * FixedOne / 2) / length);
}

void StepMissile(Missile &missile)
{
    const Point pixels = {missile.xTravel >> 16, missile.yTravel >> 16};
    // Pixels (32, 16) become (64, 0), one whole cell along x, and both offsets below come out as
    // 0.
    const Point along = {pixels.x + 2 * pixels.y, 2 * pixels.y - pixels.x}; // the map's axes, in 64ths of a cell
    const Point cells = {along.x / CellPixelWidth, along.y / CellPixelWidth};
    // Counted from the start cell and the whole distance, not from the present cell. A cell set
    // only for drawing therefore lasts until the next call, and rounding does not add up.
    missile.setCell(missile.startCell() + cells);
    missile.xOffset = pixels.x - (cells.x - cells.y) * CellPixelWidth / 2;
    missile.yOffset = pixels.y - (cells.x + cells.y) * CellPixelHeight / 2;

    constexpr int LightStep = CellPixelWidth / LightStepsPerCell;
    // The light gets what is left beyond the whole cells, in its own finer steps.
    SetLightOffset(missile.lightId, Point{along.x / LightStep, along.y / LightStep} - cells * LightStepsPerCell);
}

void Fly(Missile &missile, int ticks)
{
    // Negative ticks take back exactly what the same number of ticks added, as TickCharge needs
    // for its look ahead.
    missile.xTravel += ticks * missile.xVelocity;
    missile.yTravel += ticks * missile.yVelocity;
    StepMissile(missile);
}

void PlaceMissile(Missile &missile, Point cell)
{
    missile.setCell(cell);
    // The start cell must move too, or the next StepMissile would count from the old one.
    missile.setStartCell(cell);
}

void InheritFlight(Missile &missile, const Missile &parent)
{
    // The velocity and the present cell are not taken over, so the child keeps its own.
    missile.setStartCell(parent.startCell());
    missile.xOffset = parent.xOffset;
    missile.yOffset = parent.yOffset;
    missile.xTravel = parent.xTravel;
    missile.yTravel = parent.yTravel;
}

void DrawFromCellInFront(Missile &missile)
{
    missile.setCell(missile.cell() + Direction::South);
    // The cell to the South is drawn one cell height lower, and this lifts the picture back to
    // where it was.
    missile.yOffset -= CellPixelHeight;
}

bool LineBlocked(Point from, Point to)
{
    // The cell set out from is not tested, but the last one is. A line from a cell to itself is
    // never blocked.
    while (from != to) {
        from = from + DirectionTo(from, to);
        if (IsCellSolid(from))
            return true;
    }
    return false;
}

int NearestMonsterInRange(Point cell)
{
    // Starts at ring 1, so a monster on the cell itself is not found. The rings run outward, and
    // the first monster in sight is taken.
    for (const Point offset : CrawlRings(1, CrawlRingCount - 1)) {
        const Point other = cell + offset;
        // Only positive entries count. An entry of 5 is returned as monster 4, and -1 means that
        // none was found.
        if (IsInMissileBounds(other) && monsterMap[other] > 0 && !LineBlocked(cell, other))
            return monsterMap[other] - 1;
    }
    return -1;
}

} // namespace vrk
