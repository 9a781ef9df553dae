/*
 * Keeps which megatiles have been seen and looks up what each one shows. `InitAutomapLevel` loads
 * the words for the level's megatile ids; `MarkAutomapSeen` then marks the megatile of a cell and,
 * depending on its walls, some neighbours. Neighbours are marked without looking at their own
 * walls in turn, so a call does not spread further. The lookups go through `megaMap`, which must
 * be filled before anything is marked.
 */
#include "world/levels/automap_seen.h"

#include <algorithm>

#include "world/levels/level.h"
#include "world/levels/map.h"
#include "world/levels/tile_data.h"

namespace vrk {

std::array<AutomapFlags, 512> automapTypes;
Grid<bool, AutomapSize> automapSeen;

namespace {

// The word 0x4007, compared whole: a megatile with any further feature does not count as solid
// floor.
constexpr AutomapFlags SolidFloor = {ToInt(AutomapFeature::Rubble) | ToInt(AutomapShape::Corner)};

constexpr Point UpperLeft = {-1, 0};
constexpr Point UpperRight = {0, -1};
constexpr Point LowerLeft = {0, 1};
constexpr Point LowerRight = {1, 0};

void SeeRubble(Point megatile)
{
    if (AutomapTypeAt(megatile).has(AutomapFeature::Rubble))
        automapSeen[megatile] = true;
}

void SeeSolidFloor(Point megatile)
{
    if (AutomapTypeAt(megatile) == SolidFloor)
        automapSeen[megatile] = true;
}

// Whether the megatile has a wall along the upper-left, or the upper-right, edge of its diamond.
bool HasLeftWall(AutomapShape shape)
{
    using enum AutomapShape;
    return shape == LeftWall || shape == LeftWallEnd || shape == BothWalls;
}

bool HasRightWall(AutomapShape shape)
{
    using enum AutomapShape;
    return shape == RightWall || shape == RightWallEnd || shape == BothWalls;
}

// A wall that is seen shows the rock behind it.
void SeeBehindWall(Point megatile, AutomapShape shape)
{
    if (HasLeftWall(shape))
        SeeRubble(megatile + UpperLeft);
    if (HasRightWall(shape))
        SeeRubble(megatile + UpperRight);
    // Two walls meet here, so the rock diagonally behind their corner shows too.
    if (shape == AutomapShape::BothWalls)
        SeeRubble(megatile + UpperLeft + UpperRight);
}

// One that stands in the rock itself shows the rock along it.
void SeeAlongWall(Point megatile, AutomapShape shape)
{
    if (HasLeftWall(shape))
        SeeSolidFloor(megatile + LowerLeft);
    if (HasRightWall(shape))
        SeeSolidFloor(megatile + LowerRight);
    if (shape == AutomapShape::LeftWallEnd)
        SeeRubble(megatile + UpperRight);
    if (shape == AutomapShape::RightWallEnd)
        SeeRubble(megatile + UpperLeft);
}

} // namespace

void InitAutomapLevel()
{
    // Done before the return for the town, so that no megatile draws anything there.
    automapTypes.fill({});
    if (IsInTown())
        return;
    const AutomapWords words = ReadAutomapFile();
    std::transform(words.begin(), words.end(), automapTypes.begin(), [](uint16_t word) { return AutomapFlags{word}; });
    automapSeen.fill(false);
    for (const Point cell : PointsIn(WholeMap))
        cellFlags[cell].clear(CellFlag::Explored);
}

void MarkAutomapSeen(Point cell)
{
    const Point megatile = MegaTileOfCell(cell);
    if (!automapSeen.contains(megatile))
        return;
    automapSeen[megatile] = true;
    // The rubble flag tells a wall that stands in the rock from one that only borders it.
    const AutomapFlags type = AutomapTypeAt(megatile);
    if (type.has(AutomapFeature::Rubble))
        SeeAlongWall(megatile, type.shape());
    else
        SeeBehindWall(megatile, type.shape());
}

AutomapFlags AutomapTypeAt(Point megatile)
{
    // The empty word for a place off the map has no rubble and differs from `SolidFloor`, so the
    // helpers that mark neighbours never write outside `automapSeen`.
    return automapSeen.contains(megatile) ? automapTypes[megaMap[megatile]] : AutomapFlags{};
}

} // namespace vrk
