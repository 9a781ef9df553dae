// Scaling in software, for an SDL 1.2 display that is not 640 x 480.
#pragma once

#include "base/point.h"
#include "sdl_compat.h"

namespace vrk {

// Like SDL 2's function of this name: clips both rectangles (null for a whole surface), stores the destination that
// is left, and returns 0 or a negative value. Surfaces with a palette, or of two depths, are copied unscaled.
int SDL_UpperBlitScaled(SDL_Surface *source, SDL_Rect *sourceRect, SDL_Surface *destination, SDL_Rect *destinationRect);

// Draws an area of the picture at a place on the 640 x 480 screen, for an output of any size and format.
bool BlitScaledToOutput(SDL_Surface &picture, Rect area, SDL_Surface &output, Rect place);

} // namespace vrk
