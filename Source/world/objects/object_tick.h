// The animations and lights of objects.
#pragma once

#include "world/objects/object.h"

namespace vrk {

// The frame delay of an object that is not to move.
constexpr int FrozenAnimDelay = 1000;

void FreezeOnLastFrame(DungeonObject &object);

// For the kinds that give light. While the level is being built it is burnt into the map; later the tick switches it.
void SetUpObjectLight(DungeonObject &object);

} // namespace vrk
