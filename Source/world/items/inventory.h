// A player's pack and belt: finding room, adding and removing.
#pragma once

#include <optional>

#include "world/items/item.h"

namespace vrk {

// The record behind a carried-item number, or null if the number is out of range or names no item.
ItemInstance *CarriedItem(int player, int number);
// The index of the first item of that base in the pack, or -1.
int FindInventoryItem(int player, ItemBase base);

// Whether the base can be used by a right click; only such items go into the belt.
bool IsUsableBase(ItemBase base);
bool CanGoInBelt(const ItemInstance &item);

// Copies the item into the pack with its top-left corner on `cell`, if all its cells are free there.
bool TryPlaceItem(int player, const ItemInstance &item, int cell);
// Copies the item into the pack, wherever items of its size are best kept.
bool StowInPack(int player, const ItemInstance &item);
// As StowInPack, but tries the belt first.
bool StowItem(int player, const ItemInstance &item);
bool HasRoomToStow(int player, const ItemInstance &item);
int CountFreeInventoryCells(int player);

// The last item of the pack takes over the index.
void RemoveInventoryItem(int player, int index);
void ClearBeltSlot(int player, int slot);
// One of the two above, by carried-item number.
void RemoveCarriedItem(int player, int number);

// Whether the local player's held item could be put down beside them, towards the pointer.
bool CanDropHeldItem();

} // namespace vrk
