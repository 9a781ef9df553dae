/*
 * Takes each pointer message, records the position and passes presses and releases down through
 * the layers of the interface until one consumes them. The order of the tests is the order of
 * precedence: game menu and talk buttons, overlays, control panel, side panels and last the world.
 * A left press that gets through to open ground starts the repeated walk, which the release or a
 * lost capture ends. HoldPointerButton and ReleasePointerButton guard the handlers, so they see
 * one button at a time.
 */
#include "game/input/mouse.h"

#include "game/input/cursor_target.h"
#include "game/input/world_click.h"
#include "net/net_state.h"
#include "ui/character_panel.h"
#include "ui/control_panel.h"
#include "ui/cursor.h"
#include "ui/full_screen_map.h"
#include "ui/game_menu.h"
#include "ui/panel_layout.h"
#include "ui/panel_state.h"
#include "ui/quest_log.h"
#include "ui/shops/shop_page.h"
#include "ui/shops/shops.h"
#include "ui/speech.h"
#include "ui/spell_book.h"
#include "ui/spell_selector.h"
#include "ui/talk_line.h"
#include "world/items/inventory_clicks.h"
#include "world/items/item_use.h"
#include "world/players/player.h"
#include "world/players/spell_request.h"
#include "world/running_game.h"

namespace vrk {
namespace {

bool IsInView(Point pointer)
{
    return pointer.y < ControlPanelRect.y;
}

void CancelTargeting()
{
    if (IsTargetingCursor())
        SetCursorGraphic(CursorId::Hand);
}

// What lies over the whole view takes a click of either button, wherever it falls.
bool ClickOverlay(PointerButton button, Point pointer)
{
    if (doomMapShown) {
        CloseFullScreenMap();
    } else if (spellListOpen) {
        SelectSpellFromSelector();
    } else if (IsShopOpen()) {
        // A right click does nothing in a shop, but still counts as taken and does not reach the
        // world behind.
        if (button == PointerButton::Left)
            ShopClickAt(pointer);
    } else {
        return false;
    }
    return true;
}

bool ClickSidePanel(Point pointer)
{
    if (questLogOpen && QuestLogClickRect.contains(pointer)) {
        ClickQuestLog(pointer);
    } else if (speechActive) {
        // Speech takes a click anywhere in the view except on the quest log, not just one on its
        // text.
        StopSpeech();
    } else if (characterPanelOpen && IsOverLeftPanel(pointer)) {
        PressStatButtons(pointer);
    } else if (inventoryOpen && IsOverRightPanel(pointer)) {
        // While gold is being split, clicks on the inventory are swallowed so that its contents
        // stay as they are.
        if (!goldSplitOpen)
            ClickInventory();
    } else if (spellBookOpen && IsOverRightPanel(pointer)) {
        ClickSpellBook(pointer);
    } else {
        return false;
    }
    return true;
}

void ClickControlPanel(Point pointer)
{
    // A click on the belt is not finished here: the control panel gets it as well.
    if (!chatOpen && !goldSplitOpen && !IsGameMenuOpen() && BeltClickRect.contains(pointer))
        ClickInventory();
    PressControlPanel(pointer);
    CancelTargeting();
}

// True when the click is one on open ground, which the hero walks to for as long as the button is held.
bool OnLeftButtonDown(Point pointer, bool inPlace)
{
    // netStalled is tested last, so the menu and the talk buttons keep working while the net is
    // stalled.
    if (PressGameMenu(pointer) || PressTalkButtons(pointer) || netStalled)
        return false;
    if (myPlayerDead) {
        PressControlPanelWhileDead(pointer);
        return false;
    }
    if (IsPaused() || ClickOverlay(PointerButton::Left, pointer))
        return false;
    if (!IsInView(pointer)) {
        ClickControlPanel(pointer);
        return false;
    }
    // The cursor's action goes first, so a targeting cursor is applied before a side panel can
    // treat the click as its own.
    if (ApplyCursorAction() || ClickSidePanel(pointer))
        return false;
    return ClickWorld(pointer, inPlace);
}

void OnLeftButtonUp(Point pointer)
{
    // Every control hears of the release, wherever the pointer is now, since the press may have
    // begun on another one.
    ReleaseGameMenu();
    ReleaseTalkButtons(pointer);
    ReleaseControlPanel(pointer);
    ReleaseStatButtons(pointer);
    ReleaseLevelUpButton(pointer);
    if (IsShopOpen())
        ShopReleaseArrows();
    SetRepeatWalk(false);
}

void OnRightButtonDown(Point pointer)
{
    if (IsGameMenuOpen() || netStalled || IsPaused() || MyPlayer().invincible)
        return;
    if (ClickOverlay(PointerButton::Right, pointer))
        return;
    if (IsInView(pointer) && ((spellBookOpen && IsOverRightPanel(pointer)) || ApplyCursorAction()))
        return;
    // If the item cannot be used, the click carries on and may cast a spell.
    if (hoverInventorySlot != NoHover && UseCarriedItem(myPlayerIndex, hoverInventorySlot))
        return;
    if (cursorId == CursorId::Hand)
        CheckPlrSpell();
    else
        CancelTargeting();
}

} // namespace

void OnPointerMessage(const WindowMessage &message)
{
    const Point pointer = message.position();
    // Stored before CatchUpWithPointer, which rebuilds the hover state from these coordinates.
    pointerX = pointer.x;
    pointerY = pointer.y;
    if (message.message == MessageId::LeftButtonDown || message.message == MessageId::RightButtonDown)
        CatchUpWithPointer();

    switch (message.message) {
    case MessageId::LeftButtonDown:
        // The comparison is exact: with Shift and another key or button also reported, the click
        // is not in place.
        if (HoldPointerButton(PointerButton::Left))
            SetRepeatWalk(OnLeftButtonDown(pointer, message.wParam == (PointerLeftButton | PointerShift)));
        break;
    case MessageId::LeftButtonUp:
        if (ReleasePointerButton(PointerButton::Left))
            OnLeftButtonUp(pointer);
        break;
    case MessageId::RightButtonDown:
        if (HoldPointerButton(PointerButton::Right))
            OnRightButtonDown(pointer);
        break;
    case MessageId::RightButtonUp:
        ReleasePointerButton(PointerButton::Right);
        break;
    default:
        DragGameMenuSlider(pointer);
        break;
    }
}

void OnCaptureLost()
{
    // The release may now go to another window. Were the button still marked as held,
    // HoldPointerButton would refuse every later press.
    SetRepeatWalk(false);
    pointerButtonDown = PointerButton::None;
}

bool HoldPointerButton(PointerButton button)
{
    if (pointerButtonDown != PointerButton::None)
        return false;
    pointerButtonDown = button;
    return true;
}

bool ReleasePointerButton(PointerButton button)
{
    if (pointerButtonDown != button)
        return false;
    pointerButtonDown = PointerButton::None;
    return true;
}

} // namespace vrk
