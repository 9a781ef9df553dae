// The outline of a cave: ragged blocks grown from the middle, then smoothed, roughened and turned into megatiles.
#include "world/levels/generators/caves.h"
#include "world/levels/generators/plan.h"
#include "world/levels/quests.h"

#include <vector>

namespace vrk {
namespace {

using namespace CavesTile;
using FloorMap = PlanGrid<bool>;

constexpr int MinFloorArea = 600;
// Both corners of a block must lie in here. Together with the ban on covering floor, this is what
// brings the growth to an end.
constexpr Rect BlockBounds = Rect::Spanning({2, 2}, {33, 37});
// A floor megatile needs floor at all four of its corners, so 13 points a side yield 12 floor
// megatiles. The island's pattern takes 11.
constexpr int AnvilClearingSide = 13;

// By the floor at (x, y) 8, (x + 1, y) 4, (x, y + 1) 2 and (x + 1, y + 1) 1. The two diagonals go by a coin.
constexpr std::array<uint8_t, 16> cavesCornerTable = {8, 11, 3, 10, 1, 9, 0, 12, 6, 0, 4, 13, 2, 14, 5, 7};
constexpr int RisingDiagonal = 6;
constexpr int FallingDiagonal = 9;

// Reads one point to the right and one below, so p must not be on the last lines. Floor at p and
// to its right only gives 8 + 4 = 12, which the table turns into BottomFace.
int CornerCode(const FloorMap &floor, Point p)
{
    return 8 * floor[p] + 4 * floor[p + Right] + 2 * floor[p + Below] + floor[p + Right + Below];
}

// Fills a block with ragged edges, unless it is out of bounds or touches floor.
bool FillCavesRoom(FloorMap &floor, Point first, Point last)
{
    if (!BlockBounds.contains(first) || !BlockBounds.contains(last))
        return false;
    for (const Point position : PointsIn(Rect::Spanning(first, last))) {
        if (floor[position])
            return false;
    }

    // Only the inside is sure to be floor. The border is left to the coins below.
    for (const Point position : PointsIn(Rect::Spanning(first + Point{1, 1}, last - Point{1, 1})))
        floor[position] = true;
    for (int y = first.y; y <= last.y; y++) {
        // The coin only adds floor. The four corners lie on two borders and get two tosses, so
        // they are floor three times in four.
        floor[first.x][y] |= Coin();
        floor[last.x][y] |= Coin();
    }
    for (int x = first.x; x <= last.x; x++) {
        floor[x][first.y] |= Coin();
        floor[x][last.y] |= Coin();
    }
    return true;
}

// How far a block is shifted along the side from which it grows.
int RandomShift(int size, int sizeBefore)
{
    if (size == sizeBefore)
        return 0;
    // A smaller block slides forward and a larger one back, by less than its own size. Equal sizes
    // draw no random number.
    return size < sizeBefore ? RandomBelow(size) : -RandomBelow(size);
}

void GrowCavesBlock(FloorMap &floor, Point from, int sizeBefore, Point direction)
{
    const int width = 3 + Coin();
    const int height = 3 + Coin();
    Point first = from + direction;
    // The block lies right next to the one it grows from. Going up from y = 20 with height 3, it
    // covers y = 16 to 19.
    if (direction.x == 0)
        first += {RandomShift(width, sizeBefore), direction == Above ? -height : 0};
    else
        first += {direction == Left ? -width : 0, RandomShift(height, sizeBefore)};
    const Point last = first + Point{width, height};

    // The draw is made only once the block is filled, so one block in four stays but grows no
    // further.
    if (!FillCavesRoom(floor, first, last) || RandomBelow(4) == 0)
        return;
    // It grows to every side but the one it came from: a block that grew downward does not go back
    // up.
    if (direction != Below)
        GrowCavesBlock(floor, first, height, Above);
    if (direction != Left)
        GrowCavesBlock(floor, {last.x, first.y}, width, Right);
    if (direction != Above)
        GrowCavesBlock(floor, {first.x, last.y}, height, Below);
    if (direction != Right)
        GrowCavesBlock(floor, first, width, Left);
}

void GrowCave(FloorMap &floor)
{
    constexpr int FirstSize = 2;
    const int x = RandomBelow(20) + 10;
    const int y = RandomBelow(20) + 10;
    // A size of 2 spans three points, of which only the middle one is certain to be floor.
    FillCavesRoom(floor, {x, y}, {x + FirstSize, y + FirstSize});
    GrowCavesBlock(floor, {x, y}, FirstSize, Above);
    GrowCavesBlock(floor, {x + FirstSize, y}, FirstSize, Right);
    GrowCavesBlock(floor, {x, y + FirstSize}, FirstSize, Below);
    GrowCavesBlock(floor, {x, y}, FirstSize, Left);
}

// The square may lie apart from the cave that has been grown. IsOneLargeCave then turns the sketch
// down.
void ClearRoomForAnvil(FloorMap &floor)
{
    const int x = RandomBelow(10) + 10;
    const int y = RandomBelow(10) + 10;
    for (const Point position : PointsIn({x, y, AnvilClearingSide, AnvilClearingSide}))
        floor[position] = true;
}

// Joins floor that touches only at a corner.
void FillCavesDiagonals(FloorMap &floor)
{
    for (const Point p : PointsIn(PlanWithoutLastLines)) {
        const int code = CornerCode(floor, p);
        // With floor to the right and below, either of the two other points is filled. This can
        // make a new diagonal with points already passed, so a few may remain for
        // MegaTileOfCorners.
        if (code == RisingDiagonal)
            floor[Coin() ? p + Right + Below : p] = true;
        else if (code == FallingDiagonal)
            floor[Coin() ? p + Below : p + Right] = true;
    }
}

void FillSingleHoles(FloorMap &floor)
{
    for (const Point position : PointsIn(PlanInterior)) {
        if (floor[position])
            continue;
        int floorAround = 0;
        for (const Point neighbour : PointsAround(position, 1))
            floorAround += floor[neighbour];
        // The eight points around include the diagonal ones, so a hole of two points stays.
        floor[position] = floorAround == 8;
    }
}

// Frays half of the long straight edges that run `along`, with the rock before or after the floor.
void RoughenEdges(FloorMap &floor, Point along, bool rockFirst)
{
    constexpr int LongRun = 4;
    const Point across = Transposed(along);
    // The last line is left out because each pass also reads the line after it.
    for (int line = 0; line < PlanSize - 1; line++) {
        const Point rockLine = across * (rockFirst ? line : line + 1);
        const Point floorLine = across * (rockFirst ? line + 1 : line);
        int run = 0;
        for (int i = 0; i < PlanSize - 3; i++) {
            if (!floor[rockLine + along * i] && floor[floorLine + along * i]) {
                run++;
                continue;
            }
            // The run ended just before i: with i = 12 and a run of 5 it covers 7 to 11. All its
            // points on the rock line are rock, so the coins can only add floor.
            if (run >= LongRun && Coin()) {
                for (int k = i - run; k < i; k++)
                    floor[rockLine + along * k] = Coin();
            }
            run = 0;
        }
    }
}

// Removes the floor that can be reached from `start`, and counts it.
int FloodCavesLockout(FloorMap &lockoutMap, Point start)
{
    int lockoutCount = 0;
    std::vector<Point> pending = {start};
    while (!pending.empty()) {
        const Point position = pending.back();
        pending.pop_back();
        // Points off the plan read as rock, so neighbours are pushed unchecked. A point may be
        // pending several times, but the first visit clears it and it counts once.
        if (!lockoutMap.valueOr(position, false))
            continue;
        lockoutMap[position] = false;
        lockoutCount++;
        for (const Point side : {Above, Below, Left, Right})
            pending.push_back(position + side);
    }
    return lockoutCount;
}

// The floor is taken by value because the flood erases it, and the caller still needs it.
bool IsOneLargeCave(FloorMap floor)
{
    int area = 0;
    Point start;
    for (const Point position : PointsIn(WholePlan)) {
        if (floor[position]) {
            area++;
            start = position;
        }
    }
    // The cave is in one piece if a flood from any floor point reaches the whole area. Points that
    // touch only at a corner do not connect. With no floor at all the first test fails, and the
    // start is not used.
    return area >= MinFloorArea && FloodCavesLockout(floor, start) == area;
}

FloorMap SketchCave()
{
    FloorMap floor{};
    GrowCave(floor);
    if (IsQuestOnLevel(QuestId::AnvilOfFury))
        ClearRoomForAnvil(floor);
    FillCavesDiagonals(floor);
    FillSingleHoles(floor);
    for (const Point along : {Right, Below}) {
        RoughenEdges(floor, along, true);
        RoughenEdges(floor, along, false);
    }
    // Roughening can leave new floor that touches only at a corner, so the diagonals are filled
    // again.
    FillCavesDiagonals(floor);
    // The last column and row become rock after everything that could add floor to them.
    for (int i = 0; i < PlanSize; i++)
        floor[PlanSize - 1][i] = floor[i][PlanSize - 1] = false;
    return floor;
}

uint8_t MegaTileOfCorners(int code)
{
    constexpr uint8_t RockTipOnLeft = 14;
    if (code == RisingDiagonal)
        return Coin() ? LeftFace : BottomFace;
    if (code == FallingDiagonal)
        return Coin() ? RockTip : RockTipOnLeft;
    // The two diagonals, whose entries in the table are 0, have been dealt with above.
    return cavesCornerTable[code];
}

} // namespace

void BuildCavesOutline()
{
    FloorMap floor;
    do {
        floor = SketchCave();
    } while (!IsOneLargeCave(floor));

    // The loop below leaves out the last column and row, which keep this rock.
    megaMap.fill(Rock);
    for (const Point position : PointsIn(PlanWithoutLastLines))
        megaMap[position] = MegaTileOfCorners(CornerCode(floor, position));
}

} // namespace vrk
