/*
 * Keeps the items on a level in a fixed pool of records, with a list of the indices in use, an
 * array of the free ones and a map from cells to items. These must change together, which
 * AddFloorItem and RemoveFloorItem see to; dropping, putting down and restoring all go through
 * them. ClearFloorItems has to run before the first item is added, because it fills the array of
 * free indices. The rest decides which cells can take an item and searches outwards for one.
 */
#include "world/items/floor_items.h"

#include <algorithm>
#include <numeric>

#include "base/direction.h"
#include "engine/direction_to.h"
#include "ui/player_messages.h"
#include "world/items/floor_animation.h"
#include "world/levels/level.h"
#include "world/levels/map.h"
#include "world/objects/object.h"
#include "world/players/player.h"

namespace vrk {

std::array<ItemInstance, MaxFloorItems + 1> items;
std::array<int, MaxFloorItems> floorItemList;
// The first MaxFloorItems - floorItemCount entries are the free indices; what follows them is
// stale.
std::array<int, MaxFloorItems> freeItemSlots;
int floorItemCount;

namespace {

constexpr int MaxSearchRadius = 49;

// The last row and column are left out: the tests look at the cells in front.
constexpr Rect ItemCells = {0, 0, MapSize - 1, MapSize - 1};

bool HasSelectableObject(Point cell)
{
    const DungeonObject *object = ObjectAt(cell);
    return object != nullptr && object->isSelectable();
}

// One selectable object straight in front is enough to hide the cell, but at the sides it takes
// one on each. A side counts only where its map entry is positive.
bool IsHiddenByObjects(Point cell)
{
    const auto standsOn = [](Point side) { return objectMap[side] > 0 && HasSelectableObject(side); };
    return HasSelectableObject(cell + Direction::South)
           || (standsOn(cell + Direction::SouthEast) && standsOn(cell + Direction::SouthWest));
}

// Whether an item there could be pointed at past the objects and townsfolk in front of it.
bool IsItemCellClear(Point cell)
{
    // The bounds are tested first, because the other tests read the maps one cell further on.
    if (!ItemCells.contains(cell) || IsHiddenByObjects(cell))
        return false;
    return currentLevel != TownLevel || (monsterMap[cell] == 0 && monsterMap[cell + Direction::South] == 0);
}

bool IsOpenFloor(Point cell)
{
    if (!ItemCells.contains(cell) || itemMap[cell] != 0 || IsCellSolid(cell))
        return false;
    const DungeonObject *object = ObjectAt(cell);
    return object == nullptr || !object->solid;
}

// Has to run before the new copy is added, or the search could find and remove that one.
void DestroyDuplicate(Point cell, const ItemIdentity &identity, const char *message)
{
    if (FindFloorItem(identity) < 0)
        return;
    AddThrottledMessage("%s", message);
    RemoveFloorItemMatch(cell, identity);
}

int PutOnFloor(const ItemInstance &item, Point cell, bool animate)
{
    const int index = AddFloorItem(cell);
    items[index] = item;
    // The copy has just overwritten the cell that AddFloorItem set.
    items[index].setCell(cell);
    RestartFloorItemAnimation(index, animate);
    return index;
}

} // namespace

void ClearFloorItems()
{
    // Leaves the scratch record, at index MaxFloorItems, as it is.
    std::fill_n(items.begin(), MaxFloorItems, ItemInstance{});
    std::iota(freeItemSlots.begin(), freeItemSlots.end(), 0);
    floorItemList.fill(0);
    floorItemCount = 0;
    itemMap.fill(0);
}

int AddFloorItem(Point cell)
{
    const int index = freeItemSlots[0];
    // The last free index fills the gap at the front. After a clear, the indices handed out are 0,
    // 126, 125 and so on.
    freeItemSlots[0] = freeItemSlots[MaxFloorItems - 1 - floorItemCount];
    floorItemList[floorItemCount++] = index;
    // Stored plus one, so that 0 can mean an empty cell. The highest index, 126, becomes 127,
    // which still fits an int8_t.
    itemMap[cell] = static_cast<int8_t>(index + 1);
    items[index] = {};
    items[index].setCell(cell);
    return index;
}

void RemoveFloorItem(int index)
{
    if (IsOnMap(items[index].cell()))
        itemMap[items[index].cell()] = 0;
    const auto end = floorItemList.begin() + floorItemCount;
    const auto entry = std::find(floorItemList.begin(), end, index);
    if (entry == end)
        return;
    // The count still includes this item, so this is the first entry past the free ones. The last
    // listed index then moves into the vacated place, so the list keeps no order and changes under
    // a loop that removes items.
    freeItemSlots[MaxFloorItems - floorItemCount] = index;
    *entry = floorItemList[--floorItemCount];
}

int FindFloorItem(const ItemIdentity &identity)
{
    for (const int index : FloorItemIndices()) {
        if (items[index].identity() == identity)
            return index;
    }
    return -1;
}

void RemoveFloorItemMatch(Point cell, const ItemIdentity &identity)
{
    // The cell is just a hint: if it is empty, off the map or holds another item, the whole floor
    // is searched.
    int index = OccupantIndex(itemMap.valueOr(cell, 0));
    if (index < 0 || items[index].identity() != identity)
        index = FindFloorItem(identity);
    if (index >= 0)
        RemoveFloorItem(index);
}

bool IsCellFreeForItem(Point cell)
{
    return IsOpenFloor(cell) && IsItemCellClear(cell);
}

bool CanCellTakeLoot(Point cell)
{
    return IsOpenFloor(cell) && monsterMap[cell] == 0 && playerMap[cell] == 0 && !IsHiddenByObjects(cell);
}

std::optional<Point> FindItemCellNear(Point centre, bool (*isFree)(Point), int firstRadius)
{
    for (int radius = firstRadius; radius <= MaxSearchRadius; radius++) {
        for (const Point cell : PointsAround(centre, radius)) {
            // Each square contains the smaller ones, so their cells are skipped from the second
            // round on. The first round skips nothing, which is how a firstRadius of 1 still tests
            // the centre.
            const bool alreadyTried = radius > firstRadius && CellDistance(cell, centre) < radius;
            if (!alreadyTried && isFree(cell))
                return cell;
        }
    }
    return std::nullopt;
}

std::optional<Point> FindPutDownCell(int player, Point target)
{
    if (IsFloorFull())
        return std::nullopt;
    const Point from = players[player].cell();
    const Direction towards = DirectionTo(from, target);
    // A distant target gives only a direction, and the item lands next to the player. A target at
    // most one cell away is tried itself.
    const Point wanted = CellDistance(from, target) > 1 ? from + towards : target;
    for (const Point cell : {wanted, from + Rotate(towards, -1), from + Rotate(towards, 1)}) {
        if (IsCellFreeForItem(cell))
            return cell;
    }
    return FindItemCellNear(from, IsCellFreeForItem);
}

void DropItemRecordOnFloor(ItemInstance &record, Point cell)
{
    DestroyDuplicate(cell, record.identity(), "A duplicate item has been detected.  Destroying duplicate...");
    PutOnFloor(record, cell, true);
    record.clear();
}

int PutItemFromCommand(int player, Point target, const ItemDescription &description)
{
    ItemInstance item;
    if (IsFloorFull() || !RebuildItem(item, description))
        return -1;
    DestroyDuplicate(target, item.identity(), "A duplicate item has been detected from another player.");
    // The duplicate is gone by now, so the cell that it lay on can be chosen.
    const std::optional<Point> cell = FindPutDownCell(player, target);
    return cell ? PutOnFloor(item, *cell, true) : -1;
}

int RestoreFloorItem(Point cell, const ItemDescription &description)
{
    ItemInstance item;
    if (IsFloorFull() || !RebuildItem(item, description))
        return -1;
    // Radius 0 comes first, so the item gets its own cell back if that is free.
    const std::optional<Point> free = FindItemCellNear(cell, IsCellFreeForItem, 0);
    return free ? PutOnFloor(item, *free, false) : -1;
}

} // namespace vrk
