/*
 * Keeps the automap's zoom, scroll and on-off switch, and tells which figure a megatile shows.
 * Zooming and scrolling change shared globals that the drawing code reads. GetAutomapCellKind
 * takes a megatile's type and adjusts it for what has been seen, for the plan's edge and for the
 * arches beside it.
 */
#include "ui/automap.h"

#include <algorithm>

#include "base/enum_array.h"
#include "ui/panel_state.h"
#include "ui/screen_messages.h"
#include "world/levels/level.h"

namespace vrk {

int automapScale = MinAutomapScale;
int automapOffsetX;
int automapOffsetY;

namespace {

constexpr int ZoomStep = 5;
constexpr AutomapFlags BareRubble = {ToInt(AutomapFeature::Rubble)};

constexpr Point UpperLeft = {-1, 0};
constexpr Point UpperRight = {0, -1};
constexpr Point LowerLeft = {0, 1};
constexpr Point LowerRight = {1, 0};

// Rubble fences the map in wherever its edge is open.
AutomapFlags BeyondEdge(Point inside)
{
    const bool open = automapSeen.valueOr(inside, false) && !AutomapTypeAt(inside).has(AutomapFeature::Rubble);
    return open ? BareRubble : AutomapFlags{};
}

} // namespace

void SetAutomapScale(int percent)
{
    automapScale = std::clamp(percent, MinAutomapScale, MaxAutomapScale);
}

void ToggleAutomap()
{
    if (IsSinglePlayer() && currentLevel == TownLevel)
        return QueueScreenMessage(ScreenMessage::NoAutomapInTown);
    automapOn = !automapOn;
    // The scroll starts again from the hero, while the zoom is kept.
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
    // Not limited here: CentreMegaTile pulls the scroll back when the plan is next drawn.
    automapOffsetX += step.x;
    automapOffsetY += step.y;
}

AutomapFlags GetAutomapCellKind(Point megatile, bool seenOnly)
{
    // Just outside the plan, the megatile inside decides: (-1, 5) looks at (0, 5). The corner (-1,
    // -1) looks at (0, -1), which is off the plan, and stays empty.
    if (seenOnly && megatile.x == -1)
        return BeyondEdge(megatile + LowerRight);
    if (seenOnly && megatile.y == -1)
        return BeyondEdge(megatile + LowerLeft);
    if (seenOnly && !automapSeen.valueOr(megatile, false))
        return {};

    const AutomapFlags type = AutomapTypeAt(megatile);
    // Compares all the bits, so a corner with any feature of its own keeps its type.
    const bool joinsArches = type.bits == ToInt(AutomapShape::Corner)
                             && AutomapTypeAt(megatile + UpperLeft).has(AutomapFeature::RightArch)
                             && AutomapTypeAt(megatile + UpperRight).has(AutomapFeature::LeftArch);
    return joinsArches ? AutomapFlags{ToInt(AutomapShape::Pillar)} : type;
}

} // namespace vrk
