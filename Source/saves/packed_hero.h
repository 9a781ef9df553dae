// The portable form of a hero: what a save file's "hero" entry holds, and what a joining player sends.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace vrk {

struct ItemInstance;

constexpr size_t PackedItemSize = 19;
constexpr size_t PackedHeroSize = 1266;

using PackedItem = std::array<uint8_t, PackedItemSize>;
using PackedHero = std::array<uint8_t, PackedHeroSize>;

void PackHeroItem(PackedItem &packed, const ItemInstance &item);

// False for a record that names no possible item.
bool UnpackHeroItem(std::span<const uint8_t, PackedItemSize> packed, ItemInstance &item);

// Whether what the hero entry stores of the item reads back. An item that the game made always does; one in a stored
// game may name an item that its seed cannot make, and the hero would then be saved where no list finds it. The
// random stream and the record of the uniques found are left as they were.
bool PacksAndReadsBack(const ItemInstance &item);

void PackHero(PackedHero &packed, int player, bool keepManaShield);

// False, with the player untouched, for a record that is no possible hero.
// Without `keepLowLife` a dead hero comes back with one hit point.
bool UnpackHero(const PackedHero &packed, int player, bool keepLowLife);

} // namespace vrk
