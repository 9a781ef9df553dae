/*
 * The SDL 1 half of event translation: tells controller from keyboard and mouse, converts click
 * positions, and takes typed text from key presses.
 */
#include <cstdio>

#include "KavrothUI/sdl_events.h"
#include "dx/video.h"
#include "port/controller.h"

namespace vrk {
namespace {

// Control characters would make a name that cannot be drawn, or typed again.
bool IsPrintableAscii(uint16_t character)
{
    return character >= ' ' && character <= '~';
}

} // namespace

MenuAction TranslateMenuInput(const SDL_Event &event)
{
    // The range test relies on SDL 1.2 numbering the key and mouse events in one run, from
    // SDL_KEYDOWN to SDL_MOUSEBUTTONUP.
    if (event.type == SDL_JOYHATMOTION)
        uiControllerActive = true;
    else if (event.type >= SDL_KEYDOWN && event.type <= SDL_MOUSEBUTTONUP)
        uiControllerActive = false;
    return event.type == SDL_KEYDOWN ? MenuActionOfKey(event.key) : MenuAction::None;
}

void CompleteUiEvent(const SDL_Event &source, UiEvent &event)
{
    if (event.isMouseButton())
        event.position = WindowToLogical(event.position);
    // A key with a menu action types nothing, so Space selects and adds no blank to an edit field.
    if (event.kind != UiEvent::Kind::KeyDown || event.action != MenuAction::None)
        return;
    const SDL_keysym &key = source.key.keysym;
    // Within this range the 16-bit character fits in a char and is valid UTF-8 as a single byte.
    if ((key.mod & KMOD_CTRL) == 0 && IsPrintableAscii(key.unicode))
        event.text.assign(1, static_cast<char>(key.unicode));
}

void ShowSystemMessageBox(const std::string &caption, const std::string &text)
{
    std::fprintf(stderr, "MSGBOX: %s\n%s\n", caption.c_str(), text.c_str());
}

} // namespace vrk
