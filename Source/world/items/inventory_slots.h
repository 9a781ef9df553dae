// Where the body slots, the pack's grid and the belt lie on the screen.
#pragma once

#include <array>

#include "base/point.h"
#include "world/items/item_ids.h"

namespace vrk {

// Indices into inventoryScreenCells: the body slots' cells come first.
constexpr int FirstGridScreenCell = 25;
constexpr int FirstBeltScreenCell = 65;
constexpr int InventoryScreenCellCount = 73;

// Each cell's left edge and the row just below it, in pixels of the 640 x 480 screen.
extern const std::array<Point, InventoryScreenCellCount> inventoryScreenCells;

// The slot that a screen cell below FirstGridScreenCell belongs to.
BodySlot BodySlotOfScreenCell(int screenCell);
// The screen cell under the pointer, or -1.
int ScreenCellAt(Point pointer);
// The carried-item number of the slot or the pack's item there; -1 for a free cell of the grid and for no cell.
int CarriedNumberOnScreenCell(int player, int screenCell);
// The screen cell that a held item is over when its top-left corner is there, or -1.
int ScreenCellUnderItem(Point corner, ItemGraphic graphic);

} // namespace vrk
