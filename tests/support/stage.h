// A clear stretch of floor to stage things on, and looking at what lies about.
#pragma once

#include "world/items/item.h"
#include "world/monsters/monster.h"

namespace vrk::test {

constexpr Point StageCentre = {56, 56};

// Removes the dungeon level's monsters, objects and items, and leaves the level as it is.
void ClearInhabitants();
// As ClearInhabitants, then paves the middle of the map and stands the hero on it.
void ClearStage();
// A zombie, asleep until something wakes it.
Monster &AddZombie(Point cell);

// A plain item with a seed of its own.
ItemInstance PlainItem(ItemBase base);
void Hold(const ItemInstance &item);
void FillPack();
// Leaves that many places on the floor's list.
void LitterFloor(int placesLeft = 0);

int CountOnFloor(ItemBase base);
int CountCarried(ItemBase base); // worn, in the pack, in the belt or in the hand

} // namespace vrk::test
