// Choosing a base row at random. Each picker makes one draw, or none if no row fits.
#pragma once

#include <optional>

#include "world/items/item_ids.h"

namespace vrk {

using PickedBase = std::optional<ItemBase>;

// A shop's item is rebuilt by picking again, so these five are part of the save format.
PickedBase PickSmithBase(int level);
PickedBase PickPremiumBase(int minLevel, int maxLevel);
PickedBase PickBoyBase(int level);
PickedBase PickWitchBase(int level);
PickedBase PickHealerBase(int level);

// For what a unique monster leaves: equipment of up to that level, or any book.
PickedBase ChooseMonsterDrop(int level);
PickedBase PickMonsterDropBase(int level);
PickedBase PickAnyBaseItem(int level);
PickedBase PickBaseItemOfKindAndUse(int level, ItemKind kind, ItemUseId useId);

} // namespace vrk
