// Between the shared half of the front end's event reading and the half that each line of SDL has of its own.
#pragma once

#include "KavrothUI/events.h"
#include "sdl_compat.h"

namespace vrk {

// Shared.
MenuAction MenuActionOfKey(const SDL_KeyboardEvent &event);

// Also notes whether a controller is in use.
MenuAction TranslateMenuInput(const SDL_Event &event);

// Adds what only this line of SDL knows, or does differently.
void CompleteUiEvent(const SDL_Event &source, UiEvent &event);

void ShowSystemMessageBox(const std::string &caption, const std::string &text);

} // namespace vrk
