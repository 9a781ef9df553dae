#include "ui/automap.h"

#include <algorithm>

#include "ui/panel_state.h"
#include "ui/screen_messages.h"
#include "world/levels/level.h"
#include "world/levels/map.h"
#include "world/levels/tile_data.h"

namespace vrk {

std::array<AutomapFlags, 512> automapTypes;
Grid<bool, AutomapSize> automapSeen;
int automapScale = MinAutomapScale;
int automapOffsetX;
int automapOffsetY;

namespace {

constexpr int ZoomStep = 5;
constexpr AutomapFlags BareRubble = {ToInt(AutomapFeature::Rubble)};
constexpr AutomapFlags SolidFloor = {ToInt(AutomapFeature::Rubble) | ToInt(AutomapShape::Corner)};

constexpr Point UpperLeft = {-1, 0};
constexpr Point UpperRight = {0, -1};
constexpr Point LowerLeft = {0, 1};
constexpr Point LowerRight = {1, 0};

AutomapFlags TypeAt(Point megatile)
{
    return automapSeen.contains(megatile) ? automapTypes[megaMap[megatile]] : AutomapFlags{};
}

// Rubble fences the map in wherever its edge is open.
AutomapFlags BeyondEdge(Point inside)
{
    const bool open = automapSeen.valueOr(inside, false) && !TypeAt(inside).has(AutomapFeature::Rubble);
    return open ? BareRubble : AutomapFlags{};
}

void SeeRubble(Point megatile)
{
    if (TypeAt(megatile).has(AutomapFeature::Rubble))
        automapSeen[megatile] = true;
}

void SeeSolidFloor(Point megatile)
{
    if (TypeAt(megatile) == SolidFloor)
        automapSeen[megatile] = true;
}

// A wall that is seen shows the rock behind it.
void SeeBehindWall(Point megatile, AutomapShape shape)
{
    using enum AutomapShape;
    if (shape == LeftWall || shape == LeftWallEnd || shape == BothWalls)
        SeeRubble(megatile + UpperLeft);
    if (shape == RightWall || shape == RightWallEnd || shape == BothWalls)
        SeeRubble(megatile + UpperRight);
    if (shape == BothWalls)
        SeeRubble(megatile + UpperLeft + UpperRight);
}

// One that stands in the rock itself shows the rock along it.
void SeeAlongWall(Point megatile, AutomapShape shape)
{
    using enum AutomapShape;
    if (shape == LeftWall || shape == LeftWallEnd || shape == BothWalls)
        SeeSolidFloor(megatile + LowerLeft);
    if (shape == RightWall || shape == RightWallEnd || shape == BothWalls)
        SeeSolidFloor(megatile + LowerRight);
    if (shape == LeftWallEnd)
        SeeRubble(megatile + UpperRight);
    if (shape == RightWallEnd)
        SeeRubble(megatile + UpperLeft);
}

} // namespace

void InitAutomapLevel()
{
    automapTypes.fill({});
    if (IsInTown())
        return;
    const AutomapWords words = ReadAutomapFile();
    std::transform(words.begin(), words.end(), automapTypes.begin(), [](uint16_t word) { return AutomapFlags{word}; });
    automapSeen.fill(false);
    for (const Point cell : PointsIn(WholeMap))
        cellFlags[cell].clear(CellFlag::Explored);
}

void SetAutomapScale(int percent)
{
    automapScale = std::clamp(percent, MinAutomapScale, MaxAutomapScale);
}

void ToggleAutomap()
{
    if (IsSinglePlayer() && currentLevel == TownLevel)
        return QueueScreenMessage(ScreenMessage::NoAutomapInTown);
    automapOn = !automapOn;
    if (automapOn)
        automapOffsetX = automapOffsetY = 0;
}

void ZoomAutomapIn()
{
    if (automapOn)
        SetAutomapScale(automapScale + ZoomStep);
}

void ZoomAutomapOut()
{
    if (automapOn)
        SetAutomapScale(automapScale - ZoomStep);
}

void ScrollAutomap(Point step)
{
    if (!automapOn)
        return;
    automapOffsetX += step.x;
    automapOffsetY += step.y;
}

void MarkAutomapSeen(Point cell)
{
    const Point megatile = MegaTileOfCell(cell);
    if (!automapSeen.contains(megatile))
        return;
    automapSeen[megatile] = true;
    const AutomapFlags type = TypeAt(megatile);
    if (type.has(AutomapFeature::Rubble))
        SeeAlongWall(megatile, type.shape());
    else
        SeeBehindWall(megatile, type.shape());
}

AutomapFlags GetAutomapCellKind(Point megatile, bool seenOnly)
{
    if (seenOnly && megatile.x == -1)
        return BeyondEdge(megatile + LowerRight);
    if (seenOnly && megatile.y == -1)
        return BeyondEdge(megatile + LowerLeft);
    if (seenOnly && !automapSeen.valueOr(megatile, false))
        return {};

    const AutomapFlags type = TypeAt(megatile);
    const bool joinsArches = type.bits == ToInt(AutomapShape::Corner)
                             && TypeAt(megatile + UpperLeft).has(AutomapFeature::RightArch)
                             && TypeAt(megatile + UpperRight).has(AutomapFeature::LeftArch);
    return joinsArches ? AutomapFlags{ToInt(AutomapShape::Pillar)} : type;
}

} // namespace vrk
