// Drawing the worn items, the carrying grid and the belt.
#pragma once

#include "base/point.h"
#include "world/items/item.h"

namespace vrk {

// Its picture at a back-buffer position, in red if the hero cannot use it.
void DrawCarriedItem(const ItemInstance &item, Point origin, bool outlined);

void DrawInventoryPanel();
void DrawBelt();

} // namespace vrk
