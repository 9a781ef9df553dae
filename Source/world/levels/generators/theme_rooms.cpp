// Carving walled theme rooms into the open floor of the catacombs, the caves and hell.
#include "world/levels/generators/catacombs.h"
#include "world/levels/generators/caves.h"
#include "world/levels/generators/hell.h"
#include "world/levels/generators/plan.h"
#include "world/levels/level.h"
#include "world/levels/themes.h"

#include <algorithm>

namespace vrk {

std::array<ThemeRoom, MaxThemes> themeRooms;
// Only this many entries at the start of themeRooms are valid. FindThemeRooms sets it back to 0.
int themeRoomCount;

namespace {

constexpr int MaxSpace = 10; // a room and the floor around it

struct RoomTiles {
    uint8_t wallX;
    uint8_t wallY;
    uint8_t topLeft;
    uint8_t topRight;
    uint8_t bottomLeft;
    uint8_t bottomRight;
    uint8_t doorX;
    uint8_t doorY;
};

RoomTiles TilesOfLevel()
{
    if (levelType == LevelType::Catacombs) {
        using namespace CatacombsTile;
        return {WallX, WallY, Corner, WallYStart, WallXStart, WallEnd, DoorX, DoorY};
    }
    if (levelType == LevelType::Caves) {
        using namespace CavesTile;
        return {FenceX, FenceY, FenceCorner, FenceYStart, FenceXStart, FenceCrossing, GateX, GateY};
    }
    using namespace HellTile;
    // A door in hell is an opening in the wall, so both doors are Floor; BuildHellGateposts
    // dresses the megatiles around it.
    return {WallX, WallY, Corner, WallYStart, WallXStart, WallEnd, Floor, Floor};
}

using Runs = std::array<int, MaxSpace>;

// The floor in each of the lines that run `along` from the corner; 0 from the first failed line on.
Runs MeasureRuns(Point corner, Point along, int minSize, int floor)
{
    Runs runs{};
    for (int line = 0; line < MaxSpace; line++) {
        Point end = corner + Transposed(along) * line;
        int length = 0;
        for (; length < MaxSpace && megaMap[end] == floor; end += along)
            length++;
        // It is the obstacle's coordinate that is compared, not the length. Stored seeds rely on it.
        if (length < MaxSpace && (along == Right ? end.x : end.y) < minSize)
            break;
        runs[line] = length;
    }
    return runs;
}

// The size of the open floor at a corner, if it is large enough.
std::optional<Point> MeasureSpace(Point corner, int minSize, int floor)
{
    const Runs xRuns = MeasureRuns(corner, Right, minSize, floor);
    const Runs yRuns = MeasureRuns(corner, Below, minSize, floor);
    Point space{MaxSpace, MaxSpace};
    int line = 0;
    // The space shrinks to the shortest run among the lines counted. With a minimum of 6 and a
    // wall along column 8 of otherwise open floor, the rows measure 8, the first eight columns 10,
    // and the ninth column ends the loop: the space is 8 by 10.
    for (; line < MaxSpace && xRuns[line] >= minSize && yRuns[line] >= minSize; line++)
        space = {std::min(space.x, xRuns[line]), std::min(space.y, yRuns[line])};
    return line >= minSize ? std::optional(space) : std::nullopt;
}

// Without a random size, the room leaves one megatile of floor on each side of the space.
int RoomSide(int space, int minSize, bool randomSize)
{
    if (!randomSize)
        return space - 2;
    // The second draw is bounded by the first, which favours small rooms. For a space of 10 and a
    // minimum of 6 the spread is at most 4, so the side is at most 4 + 3 = 7, against 8 for a
    // fixed size.
    const int spread = RandomBelow(space - minSize + 1);
    return minSize - 2 + RandomBelow(spread);
}

// Expects the opening itself in `gate`, the middle of the three megatiles, and replaces the wall
// on both sides of it. It must therefore run after the walls are laid.
void BuildHellGateposts(Point gate, bool alongY)
{
    using namespace HellTile;
    if (alongY) {
        megaMap[gate + Above] = GateYStart;
        megaMap[gate + Below] = GateYEnd;
        megaMap[gate + Above + Left] = GateYShadow;
    } else {
        megaMap[gate + Left] = GateXStart;
        megaMap[gate + Right] = GateXEnd;
        megaMap[gate + Above] = GateXShadow;
        megaMap[gate + Above + Left] = GateXShadowTip;
    }
}

void BuildWalls(Rect room, int floor)
{
    const RoomTiles tiles = TilesOfLevel();
    const int right = room.x + room.width - 1;
    const int bottom = room.y + room.height - 1;
    for (const Point p : PointsIn(room)) {
        if (p.y == room.y || p.y == bottom)
            megaMap[p] = tiles.wallX;
        else
            megaMap[p] = p.x == room.x || p.x == right ? tiles.wallY : static_cast<uint8_t>(floor);
    }
    // The corners come after the loop, which has laid wallX over the full top and bottom rows.
    megaMap[room.x][room.y] = tiles.topLeft;
    megaMap[right][room.y] = tiles.topRight;
    megaMap[room.x][bottom] = tiles.bottomLeft;
    megaMap[right][bottom] = tiles.bottomRight;

    // The door goes into the right or the bottom wall, in the middle of that side. The draw is
    // made on every level type.
    const bool doorOnRight = RandomBelow(2) == 0;
    const Point door = doorOnRight ? Point{right, room.centre().y} : Point{room.centre().x, bottom};
    megaMap[door] = doorOnRight ? tiles.doorY : tiles.doorX;
    if (levelType == LevelType::Hell)
        BuildHellGateposts(door, doorOnRight);
}

void CarveRoom(Rect room, int floor)
{
    const int region = TakeTransRegion();
    // In the caves only the inside gets the new region and the fence is left out; elsewhere the
    // walls are part of the rectangle passed on.
    if (levelType == LevelType::Caves)
        SetTransRegion(CellsOfMegaTiles({room.x + 1, room.y + 1, room.width - 2, room.height - 2}), region);
    else
        FillTransRect(room, region);
    BuildWalls(room, floor);
    // There is no check for a full array here: FindThemeRooms skips further corners once MaxThemes
    // rooms exist.
    themeRooms[themeRoomCount++] = {room.x, room.y, region, room.width, room.height};
}

} // namespace

bool IsNearThemeRoom(Point position)
{
    return std::any_of(themeRooms.begin(), themeRooms.begin() + themeRoomCount, [&](const ThemeRoom &room) {
        // The margin is two megatiles: a room at x = 10 with a width of 5 spans 8 to 17 here.
        return Rect::Spanning({room.x - 2, room.y - 2}, {room.x + room.width + 2, room.y + room.height + 2})
            .contains(position);
    });
}

void FindThemeRooms(int minSize, int floor, int frequency, bool randomSize)
{
    // MeasureRuns reads up to nine megatiles on from the corner without a bounds check. From
    // PlanSize - 10 that ends at PlanSize - 1, the last line of the plan.
    constexpr Rect Corners = Rect::Spanning({0, 0}, {PlanSize - MaxSpace, PlanSize - MaxSpace});

    themeRoomCount = 0;
    for (const Point corner : PointsIn(WholePlan)) {
        // The draw is made for every floor megatile, even one that the next test turns away.
        // Swapping the two tests would change the sequence of random numbers, and with it the
        // level that a seed gives.
        if (megaMap[corner] != floor || RandomBelow(frequency) != 0)
            continue;
        if (!Corners.contains(corner) || themeRoomCount == MaxThemes || IsNearThemeRoom(corner))
            continue;
        if (const std::optional<Point> space = MeasureSpace(corner, minSize, floor)) {
            // Width is drawn before height. Passing both calls straight on as function arguments
            // would leave their order open.
            const int width = RoomSide(space->x, minSize, randomSize);
            const int height = RoomSide(space->y, minSize, randomSize);
            // The room starts one megatile in from the corner, which keeps a strip of floor above
            // it and to its left.
            CarveRoom({corner.x + 1, corner.y + 1, width, height}, floor);
        }
    }
}

} // namespace vrk
