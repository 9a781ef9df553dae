// The models of the items. Each stands upright and shows its best side to the viewer.
#pragma once

#include "scene/model.h"
#include "world/items/item_graphic_table.h"

namespace vrk::datagen {

void SculptItem(Pen pen, ItemGraphic graphic);
void SculptItem(Pen pen, ItemShape shape, ItemTint tint, int variant = 0);

// Whether it stays upright on the floor; other things lie on their back.
bool StandsUp(ItemShape shape);

} // namespace vrk::datagen
