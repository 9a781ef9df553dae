// New items coming onto the floor: loot, the contents of chests, quest items and rewards.
// Whatever returns an int returns the new floor item, or -1 if there was no room or nothing to make.
#pragma once

#include <optional>

#include "world/items/item.h"

namespace vrk {

struct DropOptions {
    bool onlyGood = false;
    bool send = false;          // Tell the other players.
    bool placedByLevel = false; // Part of the level as built; noted in the level's delta.
};

// Empties the floor and lays out what a level starts with.
void InitLevelItems();

// Whether a drop near this cell would find a slot and a cell. Quests ask before they advance.
bool HasRoomForDrop(Point near, int count = 1);

void DropMonsterLoot(int monster, Point near, bool send);
// What a unique monster leaves, and the chests of quest levels hold: equipment or a book, of the dungeon's level.
int DropGoodItem(Point near, DropOptions options);
int DropRandomItemOrGold(Point near, DropOptions options);
// A healing or mana potion, or a town portal scroll.
int DropUsefulItem(Point near, bool send);
int CreateItemOfKindAt(Point near, ItemKind kind, ItemUseId useId, DropOptions options);
// The slain hero's gifts.
int CreateItemOfKindAndGraphic(Point near, ItemKind kind, ItemGraphic graphic);
int CreateSpellBook(Point near, SpellId spell);

int PlaceUniqueItemAt(UniqueItemId unique, Point near);
// With area 0 the item goes on `cell` or, if an item lies there, the nearest free one; otherwise on a random free
// square of that size. An item `onStand` lies still from the start.
int PlaceQuestItemRandomly(ItemBase base, Point cell, int area, bool onStand);

} // namespace vrk
