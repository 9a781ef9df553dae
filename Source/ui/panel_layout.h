// Where the panels, their buttons and their slots lie on the screen.
#pragma once

#include <array>

#include "base/point.h"
#include "engine/draw_state.h"
#include "port/video.h"
#include "world/items/inventory_slots.h"

namespace vrk {

constexpr Rect ControlPanelRect = {0, 352, 640, 128};
static_assert(ControlPanelRect.y == ViewHeight, "the view ends where the control panel begins");
constexpr Rect LeftPanelRect = {0, 0, 320, 352};
constexpr Rect RightPanelRect = {320, 0, 320, 352};
constexpr Rect InfoBoxRect = {177, 398, 288, 60};
constexpr Rect LifeFlaskRect = {96, 352, 88, 69}; // the part inside the control panel
constexpr Rect ManaFlaskRect = {464, 352, 88, 69};
constexpr Rect BeltRect = {205, 357, 232, 28};
constexpr Rect BeltHoverRect = Rect::Spanning({191, 357}, {436, 384});
constexpr Rect BeltClickRect = Rect::Spanning({191, 353}, {436, 384});
constexpr Rect CurrentSpellRect = Rect::Spanning({565, 416}, {620, 471});
constexpr Rect LevelUpButtonRect = Rect::Spanning({40, 313}, {81, 335});
constexpr Rect QuestLogClickRect = Rect::Spanning({33, 33}, {287, 307});
constexpr Rect TalkButtonsRect = Rect::Spanning({172, 421}, {233, 474});
constexpr Rect SpellBookIconsRect = Rect::Spanning({331, 18}, {367, 313});
constexpr Rect SpellBookTabsRect = Rect::Spanning({327, 320}, {630, 348});

// With one side panel open the view moves this far away from it.
constexpr int SidePanelViewShift = 160;

// The column on which the two side panels meet belongs to neither.
constexpr bool IsOverLeftPanel(Point pointer)
{
    return pointer.x < RightPanelRect.x;
}

constexpr bool IsOverRightPanel(Point pointer)
{
    return pointer.x > RightPanelRect.x;
}

enum class PanelButton { Character, Quests, Automap, Menu, Inventory, SpellBook, Talk, Friendly, Count };

// By PanelButton. The area that takes clicks is one pixel wider and higher than the picture.
constexpr std::array<Rect, 8> panelButtonRects = {{
    {9, 361, 72, 20},
    {9, 387, 72, 20},
    {9, 427, 72, 20},
    {9, 453, 72, 20},
    {560, 361, 72, 20},
    {560, 387, 72, 20},
    {87, 443, 34, 33},
    {527, 443, 34, 33},
}};

// Strength, magic, dexterity, vitality; again a pixel larger than the picture.
constexpr std::array<Rect, 4> statButtonRects = {{
    {137, 138, 42, 23},
    {137, 166, 42, 23},
    {137, 195, 42, 23},
    {137, 223, 42, 23},
}};

// Head, left ring, right ring, amulet, left hand, right hand, body.
constexpr std::array<Rect, 7> wornSlotRects = {{
    {453, 4, 56, 56},
    {368, 178, 28, 28},
    {569, 178, 28, 28},
    {525, 33, 28, 28},
    {337, 77, 56, 84},
    {567, 77, 56, 84},
    {453, 77, 56, 84},
}};

constexpr Rect ScreenCellRect(int screenCell)
{
    const Point corner = inventoryScreenCells[screenCell];
    return {corner.x, corner.y - InventoryCellPixels, InventoryCellPixels, InventoryCellPixels};
}

// One of the 10 x 4 cells of the inventory grid, counted row by row.
constexpr Rect InventoryCellRect(int cell)
{
    return ScreenCellRect(FirstGridScreenCell + cell);
}

constexpr Rect BeltSlotRect(int slot)
{
    return ScreenCellRect(FirstBeltScreenCell + slot);
}

// The back-buffer position from which a picture that fills a screen area is drawn.
constexpr Point SpriteOrigin(Rect area)
{
    return ScreenToBuffer({area.x, area.y + area.height - 1});
}

// Where a controller puts the pointer on opening the inventory: in the first grid cell.
constexpr Point InventoryFocusPoint = {351, 236};

} // namespace vrk
