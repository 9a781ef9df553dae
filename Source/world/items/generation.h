// Making items. An item is rebuilt from its seed by every load and every peer, so the order of the random draws in here
// is part of the save and network formats.
#pragma once

#include <array>
#include <cstdint>

#include "world/items/item.h"

namespace vrk {

// The uniques made so far, by row; a single-player game makes each once. Saves store all 128 flags.
extern std::array<bool, 128> uniqueItemDropped;

// The values are the chance of a unique, in percent, less one.
enum class ItemSource : uint8_t { Ordinary = 0, Monster = 1, UniqueMonster = 15 };

struct ItemRecipe {
    int level = 0;
    ItemSource source = ItemSource::Ordinary;
    bool onlyGood = false;
    bool placedByLevel = false;
};

// Makes `item` a plain copy of a base row, without a random draw.
void FillItemFromBase(ItemInstance &item, ItemBase base);
// Makes `item` from a base row and rolls its armour, a book's spell or an amount of gold. Keeps seed, origin and cell.
void InitItemFromBase(ItemInstance &item, ItemBase base, int bookLevel);

// These three reseed the shared stream.
void GenerateItemFromSeed(ItemInstance &item, ItemBase base, uint32_t seed, const ItemRecipe &recipe);
void GenerateUsefulItemFromSeed(ItemInstance &item, uint32_t seed, int level);
// `shop` is one of the five shops' flags. False if the shop has nothing of that level.
bool GenerateShopItemFromSeed(ItemInstance &item, OriginFlag shop, uint32_t seed, int level);

void ApplyUniqueItem(ItemInstance &item, UniqueItemId unique);

// Makes again what one of the generators or shops once made. `unique` is the row that it then became, or -1 if that
// is not known. Returns false, leaving the item empty, if the identity describes no item.
bool RebuildItemFromSeed(ItemInstance &item, const ItemIdentity &identity, int goldValue, int unique = -1);

} // namespace vrk
