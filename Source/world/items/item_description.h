// The compact form in which an item travels in commands, level deltas and hero records.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "world/items/item.h"

namespace vrk {

// The fields are in the order of the command records. An ear spreads its owner's name over all but the base index.
struct ItemDescription {
    ItemBase baseIndex = ItemBase::Gold; // 16 bits when stored.
    ItemOrigin origin;
    uint32_t seed = 0;
    uint8_t identified = 0;
    uint8_t durability = 0;
    uint8_t maxDurability = 0;
    uint8_t charges = 0;
    uint8_t maxCharges = 0;
    uint16_t value = 0;
    uint32_t earData = 0; // Of a unique item: its row plus one.

    ItemIdentity identity() const { return {baseIndex, origin, seed}; }
    bool operator==(const ItemDescription &) const = default;
};

ItemDescription DescribeItem(const ItemInstance &item);
// Returns false, leaving the item empty, for a description that no item has. Disturbs the shared random stream.
bool RebuildItem(ItemInstance &item, const ItemDescription &description);

// The trophy that a player leaves when killed by another. `graphic` is one of the three ears.
void MakeEar(ItemInstance &item, std::string_view owner, ItemGraphic graphic, int ownerLevel);

// Whether a whole record read from a save can index the game's tables safely. An empty record always can, which
// suits a place that may hold nothing.
bool IsSoundItem(const ItemInstance &item);
// Whether it is an item, sound as above, for a place that the game takes to hold one: the floor, a hero's pack.
bool IsWholeItem(const ItemInstance &item);
// Whether the first `count` records are whole items, as those of a pack, which keeps its items at its front, must be.
bool AreWholeItems(std::span<const ItemInstance> records, int count);

} // namespace vrk
