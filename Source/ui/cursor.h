// The mouse cursor's shape, and what it points at.
#pragma once

#include <cstdint>

#include "base/point.h"
#include "engine/sprite.h"
#include "world/items/item_ids.h"

namespace vrk {

// Also the frame of cursorCel. From FirstItem on, the cursor is an item in the hero's hand.
enum class CursorId : int32_t {
    None,
    Hand,
    Identify,
    Repair,
    Recharge,
    Disarm,
    Unused,
    Telekinesis,
    Resurrect,
    AimedSpell,
    HealOther,
    Waiting,
    FirstItem,
};

constexpr CursorId CursorOfItem(ItemGraphic graphic)
{
    return static_cast<CursorId>(ToInt(CursorId::FirstItem) + ToInt(graphic));
}

extern CursorId cursorId;
extern int cursorWidth; // pixels
extern int cursorHeight;
extern int cursorItemWidth; // pixels
extern int cursorItemHeight;

// Every cursor and item picture, for as long as a game runs.
extern SpriteFile cursorCel;

void LoadCursorGraphics();
void FreeCursorGraphics();

void SetCursorGraphic(CursorId id);

// The local player's `heldItem` means something exactly while this holds.
inline bool IsHoldingItem()
{
    return cursorId >= CursorId::FirstItem;
}

// A skill or spell waits for the click that picks its target.
inline bool IsTargetingCursor()
{
    return cursorId > CursorId::Hand && cursorId < CursorId::FirstItem;
}

// What the pointer designates; UpdateCursorTarget rebuilds it in every pass of the game loop.
constexpr int NoHover = -1;

extern int hoverCellX;
extern int hoverCellY;
extern int hoverMonster; // in town, a slot of townNpcs
extern int hoverPlayer;
extern int hoverObject;
extern int hoverItem;
extern int hoverInventorySlot; // a carried-item number

inline Point HoverCell()
{
    return {hoverCellX, hoverCellY};
}

inline void SetHoverCell(Point cell)
{
    hoverCellX = cell.x;
    hoverCellY = cell.y;
}

enum class PointerButton : uint8_t { None, Left, Right };

// The mouse button that is held down over the game, if any.
extern PointerButton pointerButtonDown;

inline bool IsAnythingHovered()
{
    return hoverMonster != NoHover || hoverPlayer != NoHover || hoverObject != NoHover || hoverItem != NoHover;
}

// No monster, player, object or floor item is pointed at any more.
void ClearHoverTargets();

} // namespace vrk
