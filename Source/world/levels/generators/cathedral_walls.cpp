// The walls of a cathedral level: mending the raw ones, and drawing inner walls across large floors.
#include "world/levels/generators/cathedral.h"
#include "world/levels/generators/join_rules.h"
#include "world/levels/generators/plan.h"
#include "world/levels/pieces.h"

namespace vrk {
namespace {

using namespace CathedralTile;

// clang-format off
constexpr JoinRule FirstJoinPass[] = {
    {WallX,           Right, Void,            OuterWallYStart},
    {Floor,           Right, Void,            OuterWallY},
    {Floor,           Right, WallX,           WallXAtJoin},
    {WallYAtJoin,     Right, Void,            OuterWallXStart},
    {WallY,           Below, Void,            OuterWallXStart},
    {Floor,           Below, WallY,           WallYAtJoin},
    {Floor,           Below, Void,            OuterWallX},
};

// Many rules here name megatiles that FirstJoinPass writes, such as OuterWallX and WallXAtJoin, so
// this table does its work only after that one.
constexpr JoinRule SecondJoinPass[] = {
    {Floor,           Right, OuterWallX,      OuterJoint},
    {Floor,           Right, Void,            OuterCorner},
    {WallXAtJoin,     Right, Void,            OuterWallYStart},
    {Floor,           Right, OuterWallXStart, OuterJoint},
    {OuterWallX,      Right, Void,            OuterCorner},
    {WallX,           Right, OuterWallX,      OuterJoint},
    {OuterWallX,      Right, WallY,           WallYAtJoin},
    {WallXAtJoin,     Right, OuterWallX,      OuterJoint},
    {WallX,           Right, WallY,           WallYAtJoin},
    {Pillar,          Right, Void,            OuterWallXStart},
    {OuterJoint,      Right, WallY,           WallYAtJoin},
    {WallXAtJoin,     Right, WallY,           WallYAtJoin},
    {WallXAtJoin,     Right, OuterWallXStart, OuterJoint},
    {Corner,          Right, WallEnd,         WallJoint},
    {WallXAtJoin,     Right, Floor,           WallJoint},
    {WallX,           Right, OuterWallXStart, OuterJoint},
    {WallX,           Right, Floor,           WallJoint},
    {OuterWallYStart, Left,  Void,            OuterWallX},
    {OuterWallX,      Left,  OuterWallYStart, OuterJoint},
    {WallYAtJoin,     Left,  Void,            OuterWallXStart},
    {WallYAtJoin,     Left,  OuterWallYStart, OuterJoint},
    {WallY,           Below, WallX,           WallXAtJoin},
    {WallYAtJoin,     Below, OuterWallY,      OuterJoint},
    {OuterWallY,      Below, WallX,           WallXAtJoin},
    {WallYAtJoin,     Below, WallX,           WallXAtJoin},
    {OuterJoint,      Below, WallX,           WallXAtJoin},
    {WallYAtJoin,     Below, Void,            OuterWallXStart},
    {WallYAtJoin,     Below, Floor,           WallEnd},
    {WallY,           Below, Floor,           WallEnd},
    {Floor,           Below, WallEnd,         WallJoint},
    {WallYAtJoin,     Above, Void,            WallXAtJoin},
    {WallXAtJoin,     Above, OuterWallXStart, OuterJoint},
    {OuterWallY,      Above, OuterWallXStart, OuterJoint},
};

// The WallX rule also stands in SecondJoinPass. That table makes further OuterWallX megatiles in
// rules listed after it, so the pair is looked for again here.
constexpr JoinRule ThirdJoinPass[] = {
    {Corner,          Below, WallX,           WallXAtJoin},
    {WallX,           Right, OuterWallX,      OuterJoint},
    {OuterWallY,      Below, Void,            OuterCorner},
};
// clang-format on

// What an inner wall is made of, and what its first megatile becomes when that is a corner.
struct WallMaterial {
    uint8_t straight;
    uint8_t corner;
};

// One description for each direction lets the same code measure and build both ways. The step
// leads along the wall, and the flag marks the opening if it becomes a door.
struct WallAxis {
    Point step;
    WallMaterial stone;
    WallMaterial arches;
    WallMaterial grate;
    PlanFlag door;
};

constexpr WallAxis AlongX = {Right, {WallX, Corner}, {ArchX, WallYArchX}, {GrateX, WallYGrateX}, PlanFlag::DoorAlongX};
constexpr WallAxis AlongY = {Below, {WallY, Corner}, {ArchY, WallXArchY}, {GrateY, WallXGrateY}, PlanFlag::DoorAlongY};

// Pairs a megatile from which a wall can spring with the direction it takes. A megatile may be
// listed for both directions, as Pillar is.
struct WallStart {
    uint8_t tile;
    const WallAxis &axis;
    bool makesCorner;
};

// clang-format off
constexpr WallStart WallStarts[] = {
    {Pillar,      AlongX, false},
    {Pillar,      AlongY, false},
    {WallYAtJoin, AlongX, true},
    {WallXAtJoin, AlongY, true},
    {WallX,       AlongX, false},
    {WallY,       AlongY, false},
};
// clang-format on

bool CanEndWall(int tile)
{
    // Void is taken out of the second range by hand, so that a wall cannot end against nothing.
    return NumberRange{Pillar, WallXAtJoin}.contains(tile)
           || (NumberRange{WallEnd, OuterWallXStart}.contains(tile) && tile != Void);
}

// The length of a wall from `start` over open floor to the next wall; 0 if there can be none.
int MeasureWall(Point start, Point step)
{
    // Swapping x and y turns a step along the wall into one across it: (1, 0) gives (0, 1).
    const Point side = Transposed(step);
    int length = 1;
    Point end = start + step;
    // Both neighbours across the wall must be floor as well, or the new wall would run right
    // beside another one. A flagged megatile also stops the count.
    while (MegaTileAt(end) == Floor && MegaTileAt(end - side) == Floor && MegaTileAt(end + side) == Floor
           && IsUnflagged(end)) {
        length++;
        end += step;
    }
    // The length counts the start and the floor, but not the wall at the far end. From x = 10 with
    // floor at 11 to 13 and a wall at 14 it is 4. A length of 1 means that no floor follows, and
    // BuildWall needs at least 2 to have a place for its opening.
    return length > 1 && CanEndWall(MegaTileAt(end)) ? length : 0;
}

void BuildWall(Point start, const WallStart &kind, int length)
{
    const WallAxis &axis = kind.axis;
    // Stone is listed twice, so it is drawn two times in four, and arches and grates once each.
    const WallMaterial materials[] = {axis.stone, axis.stone, axis.arches, axis.grate};
    const WallMaterial material = materials[RandomBelow(4)];
    // The draw stands before the test of the material, so it is made for arches too. With the
    // operands swapped, an arched wall would skip it and every later random number would shift.
    const bool archInsteadOfDoor = RandomBelow(6) == 5 || material.straight == axis.arches.straight;

    // The start becomes a corner only where the wall branches off a join. Elsewhere it turns into
    // a plain piece of the new wall.
    megaMap[start] = kind.makesCorner ? material.corner : material.straight;
    for (int i = 1; i < length; i++)
        megaMap[start + axis.step * i] = material.straight;

    // The opening can be anywhere but on the start. With length 4 the offset is 1 to 3.
    const Point opening = start + axis.step * (RandomBelow(length - 1) + 1);
    if (archInsteadOfDoor) {
        megaMap[opening] = axis.arches.straight;
    } else {
        // A door is set in plain stone even when the rest of the wall is a grate.
        megaMap[opening] = axis.stone.straight;
        planFlags[opening].set(axis.door);
    }
}

void BuildWallsFrom(Point position)
{
    // The megatile is read again for each entry, because BuildWall may have changed it. A pillar
    // that starts a stone wall along x becomes WallX, so its entry along y no longer matches. The
    // later WallX entry does match and takes its draw, but measures 0 because the next megatile is
    // now wall. If no wall fits along x, the pillar stays and y is tried.
    for (const WallStart &kind : WallStarts) {
        if (megaMap[position] != kind.tile)
            continue;
        NextSeed(); // Unused, but saved games rebuild this level from its seed: the draw must stay.
        if (const int length = MeasureWall(position, kind.axis.step); length != 0)
            BuildWall(position, kind, length);
    }
}

} // namespace

void BuildCathedralWalls()
{
    // The joins are mended before inner walls are drawn, because WallStarts and CanEndWall look
    // for the join megatiles that these passes make.
    ApplyJoinRules(FirstJoinPass);
    ApplyJoinRules(SecondJoinPass);
    ApplyJoinRules(ThirdJoinPass);
    for (const Point position : PointsIn(WholePlan)) {
        // Flagged megatiles start no wall. Each wall built changes what is measured from later
        // positions, so the order of the scan shapes the level.
        if (IsUnflagged(position))
            BuildWallsFrom(position);
    }
}

} // namespace vrk
