// The inner walls of a hell level.
#include "world/levels/generators/hell.h"
#include "world/levels/generators/plan.h"

#include <algorithm>
#include <span>

namespace vrk {
namespace {

using namespace HellTile;

struct TileChange {
    uint8_t from;
    uint8_t to;
};

struct GateShadow {
    Point offset; // from the first megatile of the gate
    uint8_t tile;
};

struct WallAxis {
    Point step;
    uint8_t wall;
    std::span<const uint8_t> anchors; // where such a wall can begin or end
    // Applied to the anchor at the start when a wall is built. An anchor without an entry, such as
    // 21, stays as it is.
    std::array<TileChange, 3> startChanges;
    std::span<const TileChange> endChanges;
    std::array<uint8_t, 3> gate;
    std::array<GateShadow, 2> shadows;
};

constexpr uint8_t AnchorsAlongX[] = {10, WallEnd, 13, WallXStart, WallYStart, 21, 22};
constexpr TileChange EndChangesAlongX[] = {{WallXStart, 14}, {10, Crossing}, {21, 23}, {22, 29}};
constexpr WallAxis AlongX = {
    .step = Right,
    .wall = WallX,
    .anchors = AnchorsAlongX,
    .startChanges = {{{13, Crossing}, {WallYStart, 11}, {WallEnd, 14}}},
    .endChanges = EndChangesAlongX,
    .gate = {GateXStart, GateXFloor, GateXEnd},
    .shadows = {{{Above, GateXShadowTip}, {Above + Right, GateXShadow}}},
};

constexpr uint8_t AnchorsAlongY[] = {8, Corner, 11, 14, WallXStart, WallYStart, 21, 23};
constexpr TileChange EndChangesAlongY[] = {{11, Crossing}, {Corner, 10}, {WallYStart, 13}, {21, 22}, {23, 29}};
constexpr WallAxis AlongY = {
    .step = Below,
    .wall = WallY,
    .anchors = AnchorsAlongY,
    .startChanges = {{{14, Crossing}, {8, Corner}, {WallXStart, 10}}},
    .endChanges = EndChangesAlongY,
    .gate = {GateYStart, Floor, GateYEnd},
    .shadows = {{{Left, GateYShadow}, {Left + Above, GateYShadowTip}}},
};

constexpr int MinWallLength = 4;

// The length of a wall from `start` over open floor to the next anchor; 0 if there can be none.
int MeasureWall(Point start, const WallAxis &axis)
{
    // For a wall along x this is one step down, so the megatiles above and below the line must be
    // floor as well.
    const Point side = Transposed(axis.step);
    int length = 1;
    Point end = start + axis.step;
    // The loop also ends at the edge of the plan, where MegaTileAt gives 0. The flags are asked
    // for the floor in between, not for the far anchor.
    for (; MegaTileAt(end) == Floor; end += axis.step, length++) {
        if (!IsUnflagged(end) || MegaTileAt(end - side) != Floor || MegaTileAt(end + side) != Floor)
            return 0;
    }
    const bool anchored = std::find(axis.anchors.begin(), axis.anchors.end(), MegaTileAt(end)) != axis.anchors.end();
    return anchored && length >= MinWallLength ? length : 0;
}

// The changes run one after another on the same megatile, so no `to` may be the `from` of a later
// entry in its list, or both would apply.
void ChangeTile(Point position, std::span<const TileChange> changes)
{
    for (const TileChange &change : changes)
        ReplaceMegaTile(position, change.from, change.to);
}

void BuildWall(Point start, const WallAxis &axis, int length)
{
    ChangeTile(start, axis.startChanges);
    for (int i = 1; i < length; i++)
        megaMap[start + axis.step * i] = axis.wall;
    ChangeTile(start + axis.step * length, axis.endChanges);

    const int gateLength = static_cast<int>(axis.gate.size());
    // The gate stays between the anchors: a length of 4 leaves only offset 1, and a length of 7
    // allows 1 to 4, so that the gate ends at 6 at the latest.
    const Point gate = start + axis.step * (RandomBelow(length - gateLength) + 1);
    for (int i = 0; i < gateLength; i++)
        megaMap[gate + axis.step * i] = axis.gate[i];
    // The upper shadow of a gate along y can fall beside the start anchor, where MeasureWall has
    // not looked, so only floor is replaced.
    for (const GateShadow &shadow : axis.shadows)
        ReplaceMegaTile(gate + shadow.offset, Floor, shadow.tile);
}

void BuildWallsFrom(Point position, const WallAxis &axis)
{
    // The megatile is read again for each anchor, so the order of the list counts. Along y, an 8
    // that starts a wall becomes Corner, which matches next and costs a second draw; the new wall
    // then makes MeasureWall return 0.
    for (const uint8_t anchor : axis.anchors) {
        if (megaMap[position] != anchor)
            continue;
        NextSeed(); // Unused, but saved games rebuild this level from its seed: the draw must stay.
        if (const int length = MeasureWall(position, axis); length != 0)
            BuildWall(position, axis, length);
    }
}

} // namespace

void BuildHellWalls()
{
    for (const Point position : PointsIn(WholePlan)) {
        if (!IsUnflagged(position))
            continue;
        // Along x comes first because it can change what the second call sees: WallEnd is no
        // anchor along y, but a wall to the right turns it into 14, which is one.
        BuildWallsFrom(position, AlongX);
        BuildWallsFrom(position, AlongY);
    }
}

} // namespace vrk
