// The random magic of an item: its prefix and suffix, or the spell of a staff or book.
#pragma once

#include "world/items/item.h"

namespace vrk {

// Gives equipment affixes of a level in that range, or a staff its spell. Other items stay as they are.
void RollItemBonuses(ItemInstance &item, int minLevel, int maxLevel, bool onlyGood);
void ChooseBookSpell(ItemInstance &book, int level);

// Resurrect and Heal Other are of no use to a lone hero, who therefore never finds them.
bool CanSpellBeFound(SpellId spell);

} // namespace vrk
