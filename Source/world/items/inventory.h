// A player's pack and belt: finding room, adding and removing.
#pragma once

#include <span>

#include "world/items/item.h"

namespace vrk {

// The record behind a carried-item number, or null if the number is out of range or names no item.
ItemInstance *CarriedItem(int player, int number);
std::span<ItemInstance> PackItems(int player);
// The index of the first item of that base in the pack, or -1.
int FindInventoryItem(int player, ItemBase base);

// Whether the base can be used by a right click; only such items go into the belt.
bool IsUsableBase(ItemBase base);
bool CanGoInBelt(const ItemInstance &item);

// The column and row of a cell of the pack's grid.
constexpr Point GridPosition(int cell)
{
    return {cell % InventoryColumns, cell / InventoryColumns};
}

// The pack's items that an item would cover with its top-left corner there.
struct GridOverlap {
    bool fits = false; // Inside the grid, and over one item at most.
    int index = -1;    // Of that item.
};
GridOverlap FindOverlap(int player, ItemGraphic graphic, Point corner);
// Exchanges `item` with the one item that it would cover there.
void SwapIntoPack(int player, ItemInstance &item, int index, Point corner);

// Copies the item into the pack with its top-left corner on `cell`, if all its cells are free there.
bool TryPlaceItem(int player, const ItemInstance &item, int cell);
// Copies the item into the pack, wherever items of its size are best kept.
bool StowInPack(int player, const ItemInstance &item);
// As StowInPack, but tries the belt first.
bool StowItem(int player, const ItemInstance &item);
bool HasRoomToStow(int player, const ItemInstance &item);
// Copies the item into the pack at the first place, in reading order, where it fits.
bool StowInFirstGap(int player, const ItemInstance &item);
int CountFreeInventoryCells(int player);

// The last item of the pack takes over the index.
void RemoveInventoryItem(int player, int index);
// One of the two above, by carried-item number.
void RemoveCarriedItem(int player, int number);

// Puts it down there. False when there is no room for it.
bool DropHeldItem();

} // namespace vrk
