/*
 * Holds the cursor's shape and size and the things under the pointer as shared variables, with the
 * few functions that set them together.
 */
#include "ui/cursor.h"

#include "world/items/item_graphic_table.h"

namespace vrk {

CursorId cursorId;
int cursorWidth;
int cursorHeight;
int cursorItemWidth;
int cursorItemHeight;

SpriteFile cursorCel;

int hoverCellX;
int hoverCellY;
int hoverMonster = NoHover;
int hoverPlayer = NoHover;
int hoverObject = NoHover;
int hoverItem = NoHover;
int hoverInventorySlot = NoHover;

PointerButton pointerButtonDown;

void LoadCursorGraphics()
{
    cursorCel = LoadSprite("Data\\Inv\\Objcurs.CEL", SpriteFormat::HeaderedCel);
}

void FreeCursorGraphics()
{
    cursorCel = {};
}

void SetCursorGraphic(CursorId id)
{
    cursorId = id;
    // The item size starts out equal to the cursor's.
    cursorWidth = cursorItemWidth = cursorWidths[ToInt(id)];
    cursorHeight = cursorItemHeight = cursorHeights[ToInt(id)];
}

void ClearHoverTargets()
{
    // The hovered cell and hoverInventorySlot keep their values.
    hoverMonster = hoverPlayer = hoverObject = hoverItem = NoHover;
}

} // namespace vrk
