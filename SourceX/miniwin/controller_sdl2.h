// The game controller, which only SDL 2 has.
#pragma once

#include "port/controller.h"
#include "sdl_compat.h"

namespace vrk {

// Opens the first controller when a joystick comes or goes; a quit event ends the program.
void OpenGameController(const SDL_Event &event);

bool IsControllerOpen();

// PadButton::None for a button that the game does not use.
PadButton PadButtonOf(const SDL_ControllerButtonEvent &event);

// Records a stick or a trigger. Returns the trigger that this has just pressed, if any.
PadButton UpdateControllerAxis(const SDL_ControllerAxisEvent &event);

} // namespace vrk
