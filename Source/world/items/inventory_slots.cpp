/*
 * Translates between pixels, screen cells and carried-item numbers by searching the cells'
 * rectangles in index order. Body cells, 0 to 24, are told apart by a table of end cells, while
 * grid and belt cells need only a subtraction.
 */
#include "world/items/inventory_slots.h"

#include "world/items/item.h"
#include "world/levels/map.h"
#include "world/players/player.h"

namespace vrk {

namespace {

struct SlotCells {
    BodySlot slot;
    int endCell;
};

// The ends must rise and the last must be FirstGridScreenCell, or the search would run past the
// table. Cell 15 passes 4, 5, 6, 7 and 13 and stops at 19, the right hand.
constexpr SlotCells BodySlotCells[] = {
    {BodySlot::Head, 4},
    {BodySlot::LeftRing, 5},
    {BodySlot::RightRing, 6},
    {BodySlot::Amulet, 7},
    {BodySlot::LeftHand, 13},
    {BodySlot::RightHand, 19},
    {BodySlot::Chest, FirstGridScreenCell},
};

bool IsOnScreenCell(int screenCell, Point point, int width)
{
    const Point corner = inventoryScreenCells[screenCell];
    return Rect{corner.x, corner.y - InventoryCellPitch, width, InventoryCellPitch}.contains(point);
}

} // namespace

BodySlot BodySlotOfScreenCell(int screenCell)
{
    const SlotCells *area = BodySlotCells;
    while (screenCell >= area->endCell)
        area++;
    return area->slot;
}

int ScreenCellAt(Point pointer)
{
    for (int cell = 0; cell < InventoryScreenCellCount; cell++) {
        if (IsOnScreenCell(cell, pointer, InventoryCellPitch))
            return cell;
    }
    return -1;
}

int CarriedNumberOnScreenCell(int player, int screenCell)
{
    if (screenCell < 0)
        return -1;
    if (screenCell < FirstGridScreenCell)
        return ToInt(BodySlotOfScreenCell(screenCell));
    if (screenCell >= FirstBeltScreenCell)
        return FirstBeltNumber + screenCell - FirstBeltScreenCell;
    const int index = OccupantIndex(players[player].inventoryGrid[screenCell - FirstGridScreenCell]);
    return index < 0 ? -1 : FirstInventoryNumber + index;
}

int ScreenCellUnderItem(Point corner, ItemGraphic graphic)
{
    constexpr int HalfCell = InventoryCellPixels / 2;
    const ItemSize size = SizeOf(graphic);
    // For a 2 x 3 item this is one cell right of the corner and one and a half below it; the grid
    // point then moves half a cell left.
    const Point centre = corner + Point{size.columns, size.rows} * HalfCell;
    // The centre of an item of even size lies between two cells of the grid: take the one before it.
    const Point gridPoint = centre - Point{1 - size.columns % 2, 1 - size.rows % 2} * HalfCell;
    for (int cell = 0; cell < InventoryScreenCellCount; cell++) {
        const bool inGrid = cell >= FirstGridScreenCell && cell < FirstBeltScreenCell;
        if (IsOnScreenCell(cell, inGrid ? gridPoint : centre, InventoryCellPixels))
            return cell;
    }
    return -1;
}

} // namespace vrk
