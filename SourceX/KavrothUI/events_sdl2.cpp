/*
 * The SDL 2 half of event translation. TranslateMenuInput finds the menu action and keeps
 * uiControllerActive in step with the device last used; CompleteUiEvent then adds text, double
 * clicks and the activity that SDL 2's own event types show. Events without a case there are
 * passed on to OpenGameController.
 */
#include "KavrothUI/sdl_events.h"
#include "dx/window_sdl2.h"
#include "miniwin/controller_sdl2.h"

namespace vrk {
namespace {

MenuAction MenuActionOfButton(PadButton button)
{
    switch (button) {
    case PadButton::A:
    case PadButton::Back:
        return MenuAction::Back;
    case PadButton::B:
    case PadButton::Start:
        return MenuAction::Select;
    case PadButton::X:
        return MenuAction::Delete;
    case PadButton::LeftShoulder:
        return MenuAction::PageUp;
    case PadButton::RightShoulder:
        return MenuAction::PageDown;
    case PadButton::DpadUp:
        return MenuAction::Up;
    case PadButton::DpadDown:
        return MenuAction::Down;
    case PadButton::DpadLeft:
        return MenuAction::Left;
    case PadButton::DpadRight:
        return MenuAction::Right;
    default:
        return MenuAction::None;
    }
}

// SDL 2 numbers its events in blocks, so this range also takes in text input, mouse motion and the
// wheel.
bool IsKeyboardOrMouseEvent(const SDL_Event &event)
{
    return event.type >= SDL_KEYDOWN && event.type < SDL_JOYAXISMOTION;
}

// SDL allocates the text, so it is copied and then freed with SDL_free. A failure gives an empty
// string, which pastes nothing.
std::string ClipboardText()
{
    char *text = SDL_GetClipboardText();
    if (!CheckSdl(text != nullptr))
        return {};
    std::string copy = text;
    SDL_free(text);
    return copy;
}

} // namespace

MenuAction TranslateMenuInput(const SDL_Event &event)
{
    if (IsKeyboardOrMouseEvent(event))
        uiControllerActive = false;
    switch (event.type) {
    case SDL_KEYDOWN:
        return MenuActionOfKey(event.key);
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
        const PadButton button = PadButtonOf(event.cbutton);
        // A release marks the controller as in use too, though just the press gives an action.
        // Buttons that map to None leave the flag alone.
        if (button != PadButton::None)
            uiControllerActive = true;
        return event.type == SDL_CONTROLLERBUTTONDOWN ? MenuActionOfButton(button) : MenuAction::None;
    }
    case SDL_CONTROLLERAXISMOTION:
        // The call is made for each axis motion, but its result serves here just to mark the
        // controller as in use; no menu action comes from it.
        if (UpdateControllerAxis(event.caxis) != PadButton::None)
            uiControllerActive = true;
        return MenuAction::None;
    case SDL_JOYHATMOTION:
        uiControllerActive = true;
        return MenuAction::None;
    default:
        return MenuAction::None;
    }
}

void CompleteUiEvent(const SDL_Event &source, UiEvent &event)
{
    switch (source.type) {
    case SDL_KEYDOWN:
        // Pasting needs text input to be on, so Ctrl+V does nothing on screens without an edit
        // field.
        if (source.key.keysym.sym == SDLK_v && (source.key.keysym.mod & KMOD_CTRL) != 0 && SDL_IsTextInputActive())
            event.text = ClipboardText();
        break;
    case SDL_TEXTINPUT:
        event.text = source.text.text;
        break;
    case SDL_MOUSEBUTTONDOWN:
        // SDL counts clicks in a row, so a third quick click still counts as a double one.
        event.doubleClick = source.button.clicks >= 2;
        break;
    case SDL_WINDOWEVENT:
        // Falls through, so that a window event counts as activity as well.
        NoteWindowVisibility(source.window);
        [[fallthrough]];
    case SDL_MOUSEWHEEL:
    case SDL_CONTROLLERAXISMOTION:
    case SDL_CONTROLLERBUTTONUP:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION:
        event.showsActivity = true;
        break;
    default:
        OpenGameController(source);
    }
}

void ShowSystemMessageBox(const std::string &caption, const std::string &text)
{
    // If the box cannot be shown, the message goes to the log. The "%s" keeps percent signs in it
    // from being read as a format.
    if (CheckSdl(SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, caption.c_str(), text.c_str(), nullptr) == 0))
        return;
    SDL_Log("%s", caption.c_str());
    SDL_Log("%s", text.c_str());
}

} // namespace vrk
