#include "game/input/cursor_target.h"

#include <algorithm>

#include "base/grid.h"
#include "engine/viewport.h"
#include "game/controller/right_stick.h"
#include "game/controller/targeting.h"
#include "game/input/pointer_search.h"
#include "game/input/repeat_walk.h"
#include "net/net_state.h"
#include "port/controller.h"
#include "port/video.h"
#include "ui/cursor.h"
#include "ui/game_menu.h"
#include "ui/hover_info.h"
#include "ui/info_box.h"
#include "ui/panel_layout.h"
#include "ui/panel_state.h"
#include "world/items/item_text.h"
#include "world/levels/portals.h"
#include "world/levels/triggers.h"
#include "world/players/player.h"
#include "world/running_game.h"

namespace vrk {
namespace {

// How many cells lie between the view's left edge and its reference cell.
constexpr int ViewMarginCells = 10;

Point searchedPointer; // where the pointer was when the hover state was built

// Where the pointer would be over the same spot of the world with no panel open.
int UndoPanelShift(int x)
{
    if (IsLeftPanelOpen())
        return std::max(x - SidePanelViewShift, 0);
    if (IsRightPanelOpen())
        return x <= RightPanelRect.x ? x + SidePanelViewShift : 0;
    return x;
}

// How far the view will scroll with the hero's next tick of walking.
Point NextScrollStep()
{
    constexpr int FineSteps = 256;
    const Player &hero = MyPlayer();
    const Point now = hero.fineOffset();
    const Point next = now + Point{hero.velocityX, hero.velocityY};
    return {next.x / FineSteps - now.x / FineSteps, next.y / FineSteps - now.y / FineSteps};
}

Point PointerInView()
{
    Point pixel = {UndoPanelShift(pointerX), pointerY};
    if (repeatWalkResent)
        pixel.y = std::min(pixel.y, ControlPanelRect.y - 1);
    if (!unzoomedView)
        pixel = {pixel.x >> 1, pixel.y >> 1};
    pixel -= viewScroll.offset;
    if (viewScroll.direction != ScrollDirection::None)
        pixel += NextScrollStep();
    return {std::clamp(pixel.x, 0, ScreenWidth), std::clamp(pixel.y, 0, ScreenHeight)};
}

// The view is tiled with boxes of a cell's size. Each box's diagonals split it among four cells.
PointedCell CellAt(Point pixel)
{
    const int column = pixel.x / CellPixelWidth;
    const int row = pixel.y / CellPixelHeight;
    const int across = pixel.x % CellPixelWidth / 2;
    const int down = pixel.y % CellPixelHeight;
    const bool aboveFalling = down < across;
    const bool belowRising = down >= CellPixelHeight - across;

    const int margin = unzoomedView ? ViewMarginCells : ViewMarginCells / 2;
    const int x = viewCellX + column + row - margin + (belowRising ? 1 : 0);
    const int y = viewCellY + row - column - (aboveFalling ? 1 : 0);
    const bool leftOfBoxCentre = across < CellPixelHeight / 2;
    const bool leftHalf = aboveFalling == belowRising ? aboveFalling : leftOfBoxCentre;
    return {{std::clamp(x, 0, MapSize - 1), std::clamp(y, 0, MapSize - 1)}, leftHalf};
}

void ForgetLastTarget()
{
    ClearHoverTargets();
    if (hoverInventorySlot != NoHover)
        redrawBelt = true;
    hoverInventorySlot = NoHover;
    pointerOnLevelTrigger = false;
    panelHover = false;
    uniqueItemBoxOpen = false;
}

void FindTargetUnderPointer(PointedCell pointed, int previousMonster)
{
    const Point pointer = PointerPosition();
    SetHoverCell(pointed.cell);
    if (IsHoldingItem() || spellListOpen)
        return;

    if (pointer.y > ControlPanelRect.y && pointer.x <= ScreenWidth) {
        DescribeControlPanelAt(pointer);
        if (BeltHoverRect.contains(pointer))
            hoverInventorySlot = BuildItemInfoText();
    } else if (doomMapShown) {
        return;
    } else if (IsRightPanelOpen() && IsOverRightPanel(pointer)) {
        if (inventoryOpen)
            hoverInventorySlot = BuildItemInfoText();
    } else if (!IsLeftPanelOpen() || !IsOverLeftPanel(pointer)) {
        SearchWorld(pointed, previousMonster);
    }
}

} // namespace

bool UpdateCursorTarget()
{
    ReleaseTouchClicks(); // In the menu too, or its first tap would stay down and block the next.
    if (IsPaused())
        return false;
    if (IsGameMenuOpen())
        return !IsSinglePlayer();
    if (netStalled)
        return true;

    searchedPointer = PointerPosition();
    const int previousMonster = hoverMonster;
    ForgetLastTarget();
    if (!MyPlayer().invincible)
        FindTargetUnderPointer(CellAt(PointerInView()), previousMonster);

    ApplyRightStick();
    if (uiControllerActive)
        ChooseControllerTarget();
    RepeatWalkIfDue();
    return true;
}

void CatchUpWithPointer()
{
    if (PointerPosition() != searchedPointer)
        UpdateCursorTarget();
}

void DescribeGateUnderCursor()
{
    CheckTriggerUnderCursor();
    CheckTownPortalUnderCursor();
    CheckDizPortalUnderCursor();
}

} // namespace vrk
