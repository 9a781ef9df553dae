// The parts of turning SDL events into window messages that both lines of SDL share.
#pragma once

#include "port/controller.h"
#include "port/messages.h"
#include "sdl_compat.h"

namespace vrk {

// The pointer was moved by the program, so its next motion does not mean that the player took up the mouse.
extern bool pointerWarpPending;

// Call for every event of the keyboard, the mouse or the window.
void NoteOtherThanController(const SDL_Event &event);

// VirtualKey::None for a key that the game does not know.
VirtualKey translate_sdl_key(SDL_Keycode key);

WindowMessage KeyEventMessage(const SDL_KeyboardEvent &event);

// For a mouse motion or button event whose position is in screen coordinates already.
WindowMessage MouseEventMessage(const SDL_Event &event);

// Logs an event that nothing is made of, and returns the empty message.
WindowMessage DropEvent(const char *name, int value);

// What a controller button means in the present state of the game. It may run the button's action.
WindowMessage PadButtonMessage(PadButton button, bool pressed);

} // namespace vrk
