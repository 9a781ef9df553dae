// Drinking potions and reading scrolls, books and maps.
#pragma once

namespace vrk {

// `number` is a carried-item number. False means that this is no item to use, so the click may do something else.
bool UseCarriedItem(int player, int number);

} // namespace vrk
