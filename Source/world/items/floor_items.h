// The items that lie on the current level.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "world/items/item.h"
#include "world/items/item_description.h"

namespace vrk {

constexpr int MaxFloorItems = 127;
constexpr int ScratchItem = MaxFloorItems; // The record of `items` that is never on the floor.

extern std::array<ItemInstance, MaxFloorItems + 1> items;
extern std::array<int, MaxFloorItems> floorItemList; // The first floorItemCount are in use.
extern std::array<int, MaxFloorItems> freeItemSlots;
extern int floorItemCount;

inline bool IsFloorFull()
{
    return floorItemCount >= MaxFloorItems;
}

inline std::span<const int> FloorItemIndices()
{
    return {floorItemList.data(), static_cast<size_t>(floorItemCount)};
}

void ClearFloorItems();
// Takes a free slot, lists it and marks the cell; the caller fills the record, whose cell is already set.
// The floor must not be full.
int AddFloorItem(Point cell);
void RemoveFloorItem(int index);
// The index of the first item with that identity, or -1.
int FindFloorItem(const ItemIdentity &identity);
// Removes one item with that identity, for choice the one on `cell`.
void RemoveFloorItemMatch(Point cell, const ItemIdentity &identity);

// Whether a player may put an item down there.
bool IsCellFreeForItem(Point cell);
// Whether loot may fall there: stricter than IsCellFreeForItem in that nobody may stand on the cell.
bool CanCellTakeLoot(Point cell);
// The first cell that passes the test in the squares of radius `firstRadius`..49 around `centre`. Draws nothing.
std::optional<Point> FindItemCellNear(Point centre, bool (*isFree)(Point) = CanCellTakeLoot, int firstRadius = 1);
// Where an item that a player puts down towards `target` would land; nothing if the floor has no room.
std::optional<Point> FindPutDownCell(int player, Point target);

// Moves the record onto the cell, emptying it. The floor must not be full.
void DropItemRecordOnFloor(ItemInstance &record, Point cell);
// Puts the described item down beside a player, towards `target`. Returns its index, or -1 if it was not placed.
int PutItemFromCommand(int player, Point target, const ItemDescription &description);
// Lays an item of a level delta on or near its cell, already landed. Returns its index, or -1.
int RestoreFloorItem(Point cell, const ItemDescription &description);

} // namespace vrk
