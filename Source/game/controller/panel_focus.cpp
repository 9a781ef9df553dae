#include "game/controller/panel_focus.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <vector>

#include "port/clock.h"
#include "port/messages.h"
#include "ui/cursor.h"
#include "ui/panel_layout.h"
#include "ui/panel_state.h"
#include "ui/spell_icon_table.h"
#include "ui/spell_selector.h"
#include "world/players/player.h"
#include "world/running_game.h"

namespace vrk {
namespace {

using Places = std::vector<Point>;

constexpr uint32_t RepeatMilliseconds = 100;

uint32_t lastMoveTime;

// The rectangles take clicks one pixel beyond the pictures.
Point StatButtonCentre(Attribute attribute)
{
    const Rect button = statButtonRects[ToInt(attribute)];
    return Rect{button.x, button.y, button.width - 1, button.height - 1}.centre();
}

Places InventoryPlaces()
{
    Places places;
    for (const Rect slot : wornSlotRects)
        places.push_back(slot.centre());
    for (int cell = 0; cell < InventoryCells; cell++)
        places.push_back(InventoryCellRect(cell).centre());
    for (int slot = 0; slot < BeltSlots; slot++)
        places.push_back(BeltSlotRect(slot).centre());

    // A held item hangs from the pointer by its corner, and is put down where its middle is.
    if (IsHoldingItem()) {
        for (Point &place : places)
            place -= {cursorItemWidth / 2, cursorItemHeight / 2};
    }
    return places;
}

Places StatButtonPlaces()
{
    Places places;
    for (const Attribute attribute : EnumValues<Attribute>())
        places.push_back(StatButtonCentre(attribute));
    return places;
}

Places SpellIconPlaces()
{
    Places places;
    for (const SpellSelectorIcon &icon : SpellSelectorIcons())
        places.push_back(icon.centre);
    return places;
}

// The nearest place that lies ahead, where straying from the line counts for more than distance along it.
Point NextPlace(const Places &places, Point from, Point push)
{
    constexpr int MinAdvance = InventoryCellPixels / 2; // Less is the place that we are on, or its row or column.
    constexpr int StrayWeight = 2;
    Point best = from;
    int lowestCost = INT_MAX;
    for (const Point place : places) {
        const Point delta = place - from;
        const int ahead = delta.x * push.x + delta.y * push.y;
        const int cost = ahead + StrayWeight * std::abs(delta.x * push.y - delta.y * push.x);
        if (ahead >= MinAdvance && cost < lowestCost) {
            best = place;
            lowestCost = cost;
        }
    }
    return best;
}

void MoveAmong(Places (*places)(), Point push)
{
    if (push == Point{} || GetTicks() - lastMoveTime < RepeatMilliseconds)
        return;
    lastMoveTime = GetTicks();
    WarpMouse(NextPlace(places(), PointerPosition(), push));
}

bool IsNearSpeedSpellIcon()
{
    constexpr int Half = SpellIconSize / 2;
    const Places speedSpellIcons = SpellIconPlaces();
    return std::any_of(speedSpellIcons.begin(), speedSpellIcons.end(), [](Point centre) {
        return Rect{centre.x - Half, centre.y - Half, SpellIconSize, SpellIconSize}.contains(PointerPosition());
    });
}

// A pointer that has strayed from the icons comes back to the first, whichever way it is pushed.
void MoveAmongSpells(Point push)
{
    if (push == Point{} || IsNearSpeedSpellIcon())
        MoveAmong(SpellIconPlaces, push);
    else if (const Places icons = SpellIconPlaces(); !icons.empty())
        WarpMouse(icons.front());
}

} // namespace

bool MovePanelFocus(Point push)
{
    if (inventoryOpen)
        MoveAmong(InventoryPlaces, push);
    else if (characterPanelOpen && MyPlayer().statPoints > 0)
        MoveAmong(StatButtonPlaces, push);
    else if (spellListOpen)
        MoveAmongSpells(push);
    else
        return false;
    return true;
}

void FocusCharacterPanel()
{
    const Player &hero = MyPlayer();
    if (inventoryOpen || hero.statPoints <= 0)
        return;
    for (const Attribute attribute : EnumValues<Attribute>()) {
        if (hero.baseAttribute(attribute) < classMaxStats[hero.heroClass][attribute]) {
            WarpMouse(StatButtonCentre(attribute));
            return;
        }
    }
}

void FocusInventory()
{
    WarpMouse(InventoryFocusPoint);
}

} // namespace vrk
