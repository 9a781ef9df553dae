// The window, which only SDL 2 has.
#pragma once

#include "sdl_compat.h"

namespace vrk {

extern SDL_Window *mainWindow;

// Keeps windowVisible up to date.
void NoteWindowVisibility(const SDL_WindowEvent &event);

} // namespace vrk
