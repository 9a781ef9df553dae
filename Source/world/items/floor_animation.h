// Items tumbling onto the floor, and the sounds that they make.
#pragma once

#include "world/items/item.h"
#include "world/sounds/sfx.h"

namespace vrk {

// Once a game. Loading also forgets which uniques have dropped.
void LoadItemGraphics();
void FreeItemGraphics();

// For a newly made item: it falls, unless the level is still being set up.
void InitFloorItemAnimation(int index);
// For an item put back on the floor.
void RestartFloorItemAnimation(int index, bool animate);
// Skips the rest of the fall.
void LandFloorItem(int index);
// Gives an item read from a save its sprite back.
void RelinkFloorItemAnimation(int index);

// Once a tick.
void AnimateFloorItems();

// The sound of putting the item into a slot, or of using it.
Sfx ItemPlaceSound(const ItemInstance &item);

} // namespace vrk
