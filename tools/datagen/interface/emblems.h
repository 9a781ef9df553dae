// The game's own marks: its title, the turning gem that shows the focus, and the pointer.
#pragma once

#include "core/image.h"

namespace vrk::datagen {

// The name under a setting sun, whose rays go once through their shimmer as `time` runs from 0 to 1.
Image Title(int width, int height, double time);

Frames TurningGem(int size);

// Its tip is the top left corner.
Image Pointer(int width, int height);

} // namespace vrk::datagen
