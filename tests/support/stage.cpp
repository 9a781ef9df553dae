/*
 * Empties a level and puts known things on it, in the pack or in the hand. It works straight on
 * the game's global maps and lists and on the local hero, so both a level and a hero have to be
 * there first. The counts read the same state back.
 */
#include "support/stage.h"

#include "support/game_driver.h"
#include "ui/cursor.h"
#include "world/items/floor_items.h"
#include "world/items/generation.h"
#include "world/items/inventory.h"
#include "world/levels/map.h"
#include "world/levels/triggers.h"
#include "world/objects/object.h"
#include "world/players/player.h"

namespace vrk::test {

void ClearInhabitants()
{
    activeMonsterCount = GolemSlots;
    monsterMap.fill(0);
    ClearObjects();
    objectMap.fill(0);
    ClearFloorItems();
    itemMap.fill(0);
}

void ClearStage()
{
    constexpr int StageRadius = 30;
    ClearInhabitants();
    ClearTriggers();
    // Read before the hero is moved: the piece under him paves the whole stretch, so he has to be
    // standing on plain floor.
    const int floor = pieceMap[MyPlayer().cell()];
    for (const Point cell : PointsAround(StageCentre, StageRadius))
        pieceMap[cell] = floor;
    PlaceHero(StageCentre);
}

Monster &AddZombie(Point cell)
{
    return monsters[AddMonster(Direction::South, AddLevelMonsterType(MonsterKind::Zombie, PlacementFlags::Special),
                               cell)];
}

ItemInstance PlainItem(ItemBase base)
{
    static uint32_t lastSeed = 1000;
    ItemInstance item;
    FillItemFromBase(item, base);
    // The static counter gives 1001, 1002 and so on across tests, which keeps the items apart by
    // seed.
    item.seed = ++lastSeed;
    item.requirementsMet = true;
    return item;
}

void Hold(const ItemInstance &item)
{
    MyPlayer().heldItem = item;
    SetCursorGraphic(CursorOfItem(item.graphic));
}

void FillPack()
{
    while (StowItem(myPlayerIndex, PlainItem(ItemBase::ManaPotion))) {
    }
}

void LitterFloor(int placesLeft)
{
    // Only cell.y counts up, and the drop turns it into a column and a row: 1 gives (1, 1), 100
    // gives (2, 0) and 250 gives (3, 50). Items already on the floor count towards the limit.
    for (Point cell{1, 1}; floorItemCount < MaxFloorItems - placesLeft; cell.y++) {
        ItemInstance litter = PlainItem(ItemBase::ManaPotion);
        DropItemRecordOnFloor(litter, {cell.x + cell.y / 100, cell.y % 100});
    }
}

int CountOnFloor(ItemBase base)
{
    int count = 0;
    for (const int index : FloorItemIndices())
        count += items[index].baseIndex == base;
    return count;
}

int CountCarried(ItemBase base)
{
    int count = IsHoldingItem() && MyPlayer().heldItem.baseIndex == base;
    for (int number = 0; number < CarriedItemNumbers; number++) {
        const ItemInstance *item = CarriedItem(myPlayerIndex, number);
        count += item != nullptr && item->baseIndex == base;
    }
    return count;
}

} // namespace vrk::test
