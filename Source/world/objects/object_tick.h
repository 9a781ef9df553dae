// The animations and lights of objects.
#pragma once

#include "world/objects/object.h"

namespace vrk {

// The frame delay of an object that is not to move.
constexpr int FrozenAnimDelay = 1000;

void FreezeOnLastFrame(DungeonObject &object);

// While the level is being built, burns the light into the map; later it is left to the tick to switch it.
void SetUpObjectLight(DungeonObject &object, int staticRadius);

} // namespace vrk
