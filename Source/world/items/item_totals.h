// Everything that a player derives from the items worn and carried.
#pragma once

#include "world/items/item.h"
#include "world/players/hero_class.h"

namespace vrk {

constexpr int MaxResistance = 75; // Percent.

// What each class makes of a point of vitality or magic from an item, and of a point from a potion.
constexpr EnumArray<HeroClass, int> LifePerPoint = {2 * OnePoint, 3 * OnePoint / 2, OnePoint};
constexpr EnumArray<HeroClass, int> ManaPerPoint = {OnePoint, 3 * OnePoint / 2, 2 * OnePoint};

// Recomputes it all. With `reloadLook`, a change of weapon or armour loads the new animations at once.
void UpdatePlayerFromItems(int player, bool reloadLook);

// The steps of the above that are also needed on their own.
void ApplyWornItemBonuses(int player, bool reloadLook);
void UpdateItemSpells(int player);
void CheckBookRequirements(int player);

// Sets `requirementsMet` from the player's attributes.
void UpdateItemRequirements(ItemInstance &item, int player);
// As above, after raising a book's magic requirement by the levels that the player has in its spell.
void UpdateBookAndRequirements(ItemInstance &item, int player);

} // namespace vrk
