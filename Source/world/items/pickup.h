// Taking items off the floor.
#pragma once

namespace vrk {

void PickUpItemToHand(int player, int index);
// Wields the item, or puts it into the belt or the pack; without room it falls back and the result is false.
// `index` may be ScratchItem, to put away a record that is not on the floor: that stays as it is on failure.
bool AutoPickUpItem(int player, int index);

} // namespace vrk
