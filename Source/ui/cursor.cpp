#include "ui/cursor.h"

#include "ui/panel_layout.h"
#include "world/items/item_graphic_table.h"

namespace vrk {

CursorId cursorId;
int cursorWidth;
int cursorHeight;
int cursorItemWidth;
int cursorItemHeight;
int cursorItemCellsWide;
int cursorItemCellsHigh;

SpriteFile cursorSprites;

int hoverCellX;
int hoverCellY;
int hoverMonster = NoHover;
int hoverPlayer = NoHover;
int hoverObject = NoHover;
int hoverItem = NoHover;
int hoverInventorySlot = NoHover;

void LoadCursorGraphics()
{
    cursorSprites = LoadSprite("Data\\Inv\\Objcurs.CEL", SpriteFormat::HeaderedCel);
}

void FreeCursorGraphics()
{
    cursorSprites = {};
}

void SetCursorGraphic(CursorId id)
{
    cursorId = id;
    cursorWidth = cursorItemWidth = cursorWidths[ToInt(id)];
    cursorHeight = cursorItemHeight = cursorHeights[ToInt(id)];
    cursorItemCellsWide = cursorItemWidth / SlotCellSize;
    cursorItemCellsHigh = cursorItemHeight / SlotCellSize;
}

void ClearHoverTargets()
{
    hoverMonster = hoverPlayer = hoverObject = hoverItem = NoHover;
}

} // namespace vrk
