// What the powers of affixes and uniques do to an item.
#pragma once

#include "world/items/item.h"
#include "world/items/item_table.h"

namespace vrk {

// Rolls the power's value, which takes a draw even if it is fixed, applies it and records its share of the price.
void ApplyItemPower(ItemInstance &item, const ItemPower &effect, const PowerPrice &price);

} // namespace vrk
