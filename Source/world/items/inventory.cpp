/*
 * Manages what a player carries in the pack and the belt. Pack items sit without gaps in the first
 * inventoryCount records, while a grid of cells says which record covers each cell; the two must
 * change together. An entry is 0 for a free cell and otherwise the index plus one, negative except
 * in the cell that the item is drawn from. Placing goes through TryPlaceItem and removing through
 * RemoveInventoryItem, which may renumber another item. Both refresh the spells that the items
 * give.
 */
#include "world/items/inventory.h"

#include <algorithm>
#include <span>

#include "engine/direction_to.h"
#include "engine/viewport.h"
#include "net/send.h"
#include "ui/cursor.h"
#include "ui/panel_state.h"
#include "world/items/floor_items.h"
#include "world/items/item_graphic_table.h"
#include "world/items/item_table.h"
#include "world/items/item_totals.h"
#include "world/levels/map.h"
#include "world/levels/quests.h"
#include "world/players/player.h"
#include "world/running_game.h"

namespace vrk {

namespace {

constexpr Rect WholeGrid = {0, 0, InventoryColumns, InventoryRows};

// The top-left cells to try for each size: small things sink to the bottom, squares gather on the right and tall
// things on the left, which keeps the gaps usable.
// clang-format off
constexpr int8_t CellsFor1x1[] = {30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29,
                                  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
constexpr int8_t CellsFor1x2[] = {29, 28, 27, 26, 25, 24, 23, 22, 21, 20, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0,
                                  19, 18, 17, 16, 15, 14, 13, 12, 11, 10};
// Leaves out the last column and the bottom row, where a square would stick out of the grid.
constexpr int8_t CellsFor2x2[] = {8, 28, 6, 26, 4, 24, 2, 22, 0, 20, 21, 23, 25, 27, 1, 3, 5, 7,
                                  10, 11, 12, 13, 14, 15, 16, 17, 18};
// Stops after the second row, since a piece three cells high cannot start lower in a grid of four
// rows.
constexpr int8_t CellsForTall[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19};
// clang-format on

std::span<const int8_t> PreferredCells(ItemSize size)
{
    if (size.rows == 1)
        return CellsFor1x1;
    if (size.rows == 2 && size.columns == 1)
        return CellsFor1x2;
    if (size.rows == 2)
        return CellsFor2x2;
    return CellsForTall;
}

int8_t &GridEntry(Player &player, Point position)
{
    return player.inventoryGrid[position.y * InventoryColumns + position.x];
}

Rect AreaOf(ItemGraphic graphic, Point corner)
{
    return {corner.x, corner.y, SizeOf(graphic).columns, SizeOf(graphic).rows};
}

// The item is drawn from its bottom-left cell, the only one with a positive entry.
void MarkItem(Player &player, int index, Point corner)
{
    // The size comes from the record, so the item must already be stored at that index. A two by
    // two item with index 3 at corner (2, 1) writes -4 to (2, 1), (3, 1) and (3, 2), and 4 to (2,
    // 2).
    const Rect area = AreaOf(player.inventoryItems[index].graphic, corner);
    for (const Point position : PointsIn(area))
        GridEntry(player, position) = static_cast<int8_t>(-(index + 1));
    GridEntry(player, {area.x, area.y + area.height - 1}) = static_cast<int8_t>(index + 1);
}

// A new index of -1 frees the cells.
void RenumberCells(Player &player, int index, int newIndex)
{
    // The sign is kept, so the cell that the item is drawn from stays the same. With -1 both
    // branches give 0.
    for (int8_t &entry : player.inventoryGrid) {
        if (OccupantIndex(entry) == index)
            entry = static_cast<int8_t>(entry < 0 ? -(newIndex + 1) : newIndex + 1);
    }
}

bool FitsAt(int player, ItemGraphic graphic, int cell)
{
    const GridOverlap overlap = FindOverlap(player, graphic, GridPosition(cell));
    // Unlike a swap, this needs every cell to be empty and a record to be left.
    return overlap.fits && overlap.index < 0 && players[player].inventoryCount < InventoryCells;
}

int FindPackCell(int player, ItemGraphic graphic)
{
    for (const int cell : PreferredCells(SizeOf(graphic))) {
        if (FitsAt(player, graphic, cell))
            return cell;
    }
    return -1;
}

ItemInstance *FindBeltSlot(int player, const ItemInstance &item)
{
    if (!CanGoInBelt(item))
        return nullptr;
    for (ItemInstance &slot : players[player].beltItems) {
        if (slot.isEmpty())
            return &slot;
    }
    return nullptr;
}

void NoteItemRemoved(int player)
{
    if (player == myPlayerIndex)
        CloseGoldSplit(); // It names its pile by a number that may just have changed.
    UpdateItemSpells(player);
    if (players[player].readySpellType == SpellSourceType::Scroll)
        fullRedraw = true;
}

} // namespace

// A single range of numbers runs through the body, the pack and the belt. The result is null for
// an empty slot, a number outside the range or a pack number past the last item, so callers can
// loop over any stretch of it and skip the nulls. Removing a pack item can put another one behind
// the same pointer.
ItemInstance *CarriedItem(int pnum, int number)
{
    Player &player = players[pnum];
    ItemInstance *item = nullptr;
    if (number >= 0 && number < FirstInventoryNumber)
        item = &player.bodyItems[static_cast<BodySlot>(number)];
    else if (number >= FirstInventoryNumber && number < FirstInventoryNumber + player.inventoryCount)
        item = &player.inventoryItems[number - FirstInventoryNumber];
    else if (number >= FirstBeltNumber && number < CarriedItemNumbers)
        item = &player.beltItems[number - FirstBeltNumber];
    return item != nullptr && !item->isEmpty() ? item : nullptr;
}

std::span<ItemInstance> PackItems(int player)
{
    return {players[player].inventoryItems.data(), static_cast<size_t>(players[player].inventoryCount)};
}

int FindInventoryItem(int player, ItemBase base)
{
    for (int index = 0; index < players[player].inventoryCount; index++) {
        if (players[player].inventoryItems[index].baseIndex == base)
            return index;
    }
    return -1;
}

bool IsUsableBase(ItemBase base)
{
    // The witch has to see the elixir before the hero may drink it.
    if (base == ItemBase::SpectralElixir)
        return questStates[QuestId::BlackMushroom].state == QuestStateDone;
    return baseItemTable[base].beltable;
}

bool CanGoInBelt(const ItemInstance &item)
{
    return SizeOf(item.graphic).cells() == 1 && item.requirementsMet && !item.isGold() && IsUsableBase(item.baseIndex);
}

// Tells apart three cases: all cells free gives an index of -1, a single item in the way gives its
// index, so that it can be swapped out, and leaving the grid or touching two items does not fit.
GridOverlap FindOverlap(int player, ItemGraphic graphic, Point corner)
{
    int covered = -1;
    for (const Point position : PointsIn(AreaOf(graphic, corner))) {
        if (!WholeGrid.contains(position))
            return {};
        const int index = OccupantIndex(GridEntry(players[player], position));
        if (index >= 0 && covered >= 0 && index != covered)
            return {};
        // A free cell counts as -1, so the maximum keeps the one index found so far.
        covered = std::max(covered, index);
    }
    return {true, covered};
}

// The caller gets the old item back in `item`. The area at the corner may hold nothing but that
// old item, because its cells are overwritten without a check.
void SwapIntoPack(int player, ItemInstance &item, int index, Point corner)
{
    std::swap(players[player].inventoryItems[index], item);
    // The old item's cells are freed before the new ones are marked. The two may differ in size or
    // place, and leftover cells would still point to this index.
    RenumberCells(players[player], index, -1);
    MarkItem(players[player], index, corner);
    NoteItemRemoved(player);
}

bool TryPlaceItem(int pnum, const ItemInstance &item, int cell)
{
    if (!FitsAt(pnum, item.graphic, cell))
        return false;
    Player &player = players[pnum];
    const int index = player.inventoryCount++;
    // Stored before MarkItem, which reads the size from the record.
    player.inventoryItems[index] = item;
    MarkItem(player, index, GridPosition(cell));
    UpdateItemSpells(pnum);
    return true;
}

bool StowInPack(int player, const ItemInstance &item)
{
    const int cell = FindPackCell(player, item.graphic);
    return cell >= 0 && TryPlaceItem(player, item, cell);
}

// The belt is tried first; whatever cannot go there, or finds it full, goes into the pack.
bool StowItem(int player, const ItemInstance &item)
{
    ItemInstance *slot = FindBeltSlot(player, item);
    if (slot == nullptr)
        return StowInPack(player, item);
    *slot = item;
    UpdateItemSpells(player);
    redrawBelt = true;
    return true;
}

// Goes through the cells in plain order instead of the preferred order for the item's size.
bool StowInFirstGap(int player, const ItemInstance &item)
{
    for (int cell = 0; cell < InventoryCells; cell++) {
        if (TryPlaceItem(player, item, cell))
            return true;
    }
    return false;
}

// Asks the same two questions as StowItem, without changing anything.
bool HasRoomToStow(int player, const ItemInstance &item)
{
    return FindBeltSlot(player, item) != nullptr || FindPackCell(player, item.graphic) >= 0;
}

int CountFreeInventoryCells(int player)
{
    return static_cast<int>(std::count(players[player].inventoryGrid.begin(), players[player].inventoryGrid.end(), 0));
}

void RemoveInventoryItem(int pnum, int index)
{
    Player &player = players[pnum];
    const int last = --player.inventoryCount;
    // The last item fills the hole, so the records stay without gaps. Of five items, removing
    // index 1 moves item 4 to 1. The removed item's cells must be freed first, or they could not
    // be told from those of the moved one. If the removed item is itself the last, the second call
    // finds no cells. Indices held from before the call may now name another item.
    RenumberCells(player, index, -1);
    RenumberCells(player, last, index);
    player.inventoryItems[index] = player.inventoryItems[last];
    player.inventoryItems[last].clear();
    NoteItemRemoved(pnum);
}

namespace {

void ClearBeltSlot(int player, int slot)
{
    // Belt slots stay where they are, so the other belt items keep their numbers.
    players[player].beltItems[slot].clear();
    NoteItemRemoved(player);
    fullRedraw = true;
}

} // namespace

void RemoveCarriedItem(int player, int number)
{
    // The number must belong to the pack or the belt; one from the body would give a negative
    // index.
    if (number >= FirstBeltNumber)
        ClearBeltSlot(player, number - FirstBeltNumber);
    else
        RemoveInventoryItem(player, number - FirstInventoryNumber);
}

namespace {

// Whether the local player's held item could be put down beside them, towards the pointer.
bool CanDropHeldItem()
{
    // Looks at the three cells ahead and at the player's own, without the wider search that
    // FindPutDownCell falls back on. An item may therefore be refused here although there is room
    // further away.
    const Point from = MyPlayer().cell();
    const Direction towards = DirectionTo(from, HoverCell());
    return IsCellFreeForItem(from + towards) || IsCellFreeForItem(from + Rotate(towards, -1))
           || IsCellFreeForItem(from + Rotate(towards, 1)) || IsCellFreeForItem(from);
}

} // namespace

bool DropHeldItem()
{
    if (IsFloorFull() || !CanDropHeldItem())
        return false;
    // This only sends the command, with the cell under the pointer as target; the floor is not
    // changed here.
    SendPutItem(SendPriority::Urgent, CommandId::CmdPutItem, HoverCell());
    SetCursorGraphic(CursorId::Hand);
    return true;
}

} // namespace vrk
