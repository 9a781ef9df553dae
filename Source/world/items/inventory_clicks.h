// Moving items between the hand and the body slots, pack and belt with the pointer.
#pragma once

#include "base/point.h"

namespace vrk {

// The local player clicked on the inventory panel or the belt.
void ClickInventory();
// `pointer` is in screen pixels; with an item held it is the item's top-left corner.
void PutHeldItemInInventory(int player, Point pointer);
void TakeItemFromInventory(int player, Point pointer);

} // namespace vrk
