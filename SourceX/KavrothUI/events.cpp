/*
 * Turns SDL events into UiEvent and wraps the pointer, text input and system message calls.
 * UiPollEvent fills in what both SDL lines have in common, taking the action from
 * TranslateMenuInput, and then hands the event to CompleteUiEvent for the rest.
 */
#include "KavrothUI/sdl_events.h"
#include "dx/video.h"
#include "miniwin/misc.h"

namespace vrk {
namespace {

UiEvent::Kind KindOf(const SDL_Event &event)
{
    switch (event.type) {
    case SDL_KEYDOWN:
        return UiEvent::Kind::KeyDown;
    case SDL_MOUSEBUTTONDOWN:
        return UiEvent::Kind::MouseDown;
    case SDL_MOUSEBUTTONUP:
        return UiEvent::Kind::MouseUp;
    default:
        return UiEvent::Kind::Other;
    }
}

// Key and mouse button presses are left out on purpose of the rule in UiEvent, where a held key is
// no activity. CompleteUiEvent may still set the flag for further event types.
bool ShowsActivity(const SDL_Event &event)
{
    switch (event.type) {
    case SDL_SYSWMEVENT:
    case SDL_KEYUP:
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONUP:
    case SDL_JOYAXISMOTION:
    case SDL_JOYBALLMOTION:
    case SDL_JOYHATMOTION:
    case SDL_JOYBUTTONUP:
        return true;
    default:
        return false;
    }
}

} // namespace

MenuAction MenuActionOfKey(const SDL_KeyboardEvent &event)
{
    switch (event.keysym.sym) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
    case SDLK_SPACE:
        return MenuAction::Select;
    case SDLK_ESCAPE:
        return MenuAction::Back;
    case SDLK_DELETE:
        return MenuAction::Delete;
    case SDLK_TAB:
        // Tab walks down the entries and Shift+Tab walks back up.
        return (event.keysym.mod & KMOD_SHIFT) != 0 ? MenuAction::Up : MenuAction::Down;
    case SDLK_UP:
        return MenuAction::Up;
    case SDLK_DOWN:
        return MenuAction::Down;
    case SDLK_LEFT:
        return MenuAction::Left;
    case SDLK_RIGHT:
        return MenuAction::Right;
    case SDLK_PAGEUP:
        return MenuAction::PageUp;
    case SDLK_PAGEDOWN:
        return MenuAction::PageDown;
    default:
        return MenuAction::None;
    }
}

bool UiPollEvent(UiEvent &event)
{
    SDL_Event source;
    if (SDL_PollEvent(&source) == 0)
        return false;
    if (source.type == SDL_QUIT)
        QuitProgram();

    // Assigning a whole new UiEvent resets the other fields, so no text, position or click is left
    // over from the event before.
    event = {KindOf(source), TranslateMenuInput(source), ShowsActivity(source)};
    // Left counts as erasing in an edit field and still carries its Left action for other screens.
    if (event.kind == UiEvent::Kind::KeyDown)
        event.erases = source.key.keysym.sym == SDLK_BACKSPACE || source.key.keysym.sym == SDLK_LEFT;
    // SDL_Event is a union, so `button` may be read for mouse button events but not for others.
    if (event.isMouseButton()) {
        event.position = {source.button.x, source.button.y};
        event.leftButton = source.button.button == SDL_BUTTON_LEFT;
    }
    // Comes last because it builds on the kind, action and position set above, and may convert the
    // position.
    CompleteUiEvent(source, event);
    return true;
}

Point UiReadPointer()
{
    Point position;
    SDL_GetMouseState(&position.x, &position.y);
    return WindowToLogical(position);
}

void UiHideSystemPointer()
{
    RequireSdl(SDL_ShowCursor(SDL_DISABLE) >= 0);
}

void UiSetTextInput(bool on)
{
    if (on)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

bool UiIsTextInputOn()
{
    return SDL_IsTextInputActive();
}

void UiShowSystemMessage(const std::string &caption, const std::string &text)
{
    // The pointer has to be visible for the message box, and is hidden again afterwards if it was
    // hidden before.
    const bool pointerWasHidden = SDL_ShowCursor(SDL_QUERY) == SDL_DISABLE;
    CheckSdl(SDL_ShowCursor(SDL_ENABLE) >= 0);
    ShowSystemMessageBox(caption, text);
    if (pointerWasHidden)
        SDL_ShowCursor(SDL_DISABLE);
}

} // namespace vrk
