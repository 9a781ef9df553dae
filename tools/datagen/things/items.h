// The items' pictures in the inventory.
#pragma once

#include "core/image.h"
#include "world/items/item_graphic.h"

namespace vrk::datagen {

Image InventoryPicture(ItemGraphic graphic);

} // namespace vrk::datagen
