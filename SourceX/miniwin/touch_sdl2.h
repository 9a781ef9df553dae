// A touch screen as a mouse: a tap clicks, a two-finger tap clicks the right button, and two or three fingers drag.
#pragma once

#include "sdl_compat.h"

namespace vrk {

// Replaces a finger event with the mouse event that it amounts to, or else with one of type SDL_USEREVENT.
void TranslateTouch(SDL_Event &event);

} // namespace vrk
