// What a hero can do to his own items without a shop. `number` is a carried-item number that names an item; the caller
// updates the player's totals.
#pragma once

namespace vrk {

void IdentifyCarriedItem(int player, int number);
// These two are amateur work: what they restore comes out of the item's maximum.
void RepairCarriedItem(int player, int number);
void RechargeCarriedItem(int player, int number);

} // namespace vrk
