// Start-up and input on SDL 2.

#include <cstdlib>

#include "dx/video.h"
#include "dx/window_sdl2.h"
#include "miniwin/controller_sdl2.h"
#include "miniwin/input.h"
#include "miniwin/touch_sdl2.h"
#include "startup.h"

namespace vrk {
namespace {

// In game screen coordinates, not window ones. WindowEventMessage needs it when a warp brings no
// motion event.
Point pointerWarpTarget;

WindowMessage WindowEventMessage(const SDL_WindowEvent &event)
{
    // Comes before the switch, so that events which yield no message are seen too.
    NoteWindowVisibility(event);
    switch (event.event) {
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_EXPOSED:
        return {MessageId::Repaint};
    case SDL_WINDOWEVENT_ENTER:
        // A warp from outside the window brings the pointer in without a motion.
        if (pointerWarpPending) {
            // With no motion to report it, the position is taken from the warp itself. Clearing
            // the flag matters as well: left set, it would make NoteOtherThanController ignore the
            // player's next real motion.
            pointerX = pointerWarpTarget.x;
            pointerY = pointerWarpTarget.y;
            pointerWarpPending = false;
        }
        return {MessageId::PointerEntered};
    case SDL_WINDOWEVENT_CLOSE:
        return {MessageId::ShutDown};
    // Known events that need no message are listed so that they do not fill the log.
    case SDL_WINDOWEVENT_HIDDEN:
    case SDL_WINDOWEVENT_MOVED:
    case SDL_WINDOWEVENT_RESIZED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_LEAVE:
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_FOCUS_LOST:
    case SDL_WINDOWEVENT_TAKE_FOCUS:
        return {};
    default:
        return DropEvent("SDL_WINDOWEVENT", event.event);
    }
}

bool IsJoystickOrControllerEvent(const SDL_Event &event)
{
    // SDL 2 numbers joystick events from 0x600, controller events from 0x650 and touch events from
    // 0x700, so this range covers the first two groups.
    return event.type >= SDL_JOYAXISMOTION && event.type < SDL_FINGERDOWN;
}

WindowMessage ControllerEventMessage(const SDL_Event &event)
{
    switch (event.type) {
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
        const PadButton button = PadButtonOf(event.cbutton);
        // None is what a hat motion passes on below, so an unknown button has to be stopped here.
        return button == PadButton::None ? WindowMessage{}
                                         : PadButtonMessage(button, event.type == SDL_CONTROLLERBUTTONDOWN);
    }
    case SDL_CONTROLLERAXISMOTION: {
        const PadButton trigger = UpdateControllerAxis(event.caxis);
        // A trigger's release makes no message; UpdateControllerAxis reports presses alone.
        return trigger == PadButton::None ? WindowMessage{} : PadButtonMessage(trigger, true);
    }
    case SDL_JOYHATMOTION:
        // An open controller reports its d-pad as buttons, so the same push taken as a hat would
        // count twice.
        return IsControllerOpen() ? WindowMessage{} : PadButtonMessage(PadButton::None, true);
    case SDL_JOYAXISMOTION:
    case SDL_JOYBALLMOTION:
    case SDL_JOYBUTTONDOWN:
    case SDL_JOYBUTTONUP:
        return IsControllerOpen() ? WindowMessage{} : DropEvent("unknown", event.type);
    case SDL_JOYDEVICEADDED:
    case SDL_JOYDEVICEREMOVED:
        OpenGameController(event);
        return {};
    case SDL_CONTROLLERDEVICEADDED:
    // SDL announces a controller as a joystick too, and the case above acts on that event.
    case SDL_CONTROLLERDEVICEREMOVED:
        return {};
    default:
        return DropEvent("unknown", event.type);
    }
}

WindowMessage EventMessage(const SDL_Event &event)
{
    if (event.type == SDL_QUIT)
        return {MessageId::Quit};
    // Must come before NoteOtherThanController, which would mark the controller as not in use.
    if (IsJoystickOrControllerEvent(event))
        return ControllerEventMessage(event);
    const bool isKey = event.type == SDL_KEYDOWN || event.type == SDL_KEYUP;
    if (isKey && event.key.keysym.sym == SDLK_UNKNOWN)
        return {};

    // Window events pass through here as well, so they also end controller use.
    NoteOtherThanController(event);
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        return KeyEventMessage(event.key);
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        return MouseEventMessage(event);
    case SDL_WINDOWEVENT:
        return WindowEventMessage(event.window);
    case SDL_TEXTEDITING:
        return DropEvent("SDL_TEXTEDITING", event.edit.length);
    case SDL_TEXTINPUT: // typed characters come from TranslateMessage
        return DropEvent("SDL_TEXTINPUT", event.text.windowID);
    case SDL_KEYMAPCHANGED:
        return DropEvent("SDL_KEYMAPCHANGED", 0);
    case SDL_AUDIODEVICEADDED:
        return DropEvent("SDL_AUDIODEVICEADDED", event.adevice.which);
    case SDL_AUDIODEVICEREMOVED:
        return DropEvent("SDL_AUDIODEVICEREMOVED", event.adevice.which);
    default:
        return DropEvent("unknown", event.type);
    }
}

} // namespace

void InitPlatform()
{
    RequireSdl(SDL_Init(SDL_INIT_TIMER | SDL_INIT_VIDEO | SDL_INIT_JOYSTICK | SDL_INIT_GAMECONTROLLER) == 0);
    // Registered before the handlers that main's later steps add, so it runs after them.
    std::atexit(SDL_Quit);
    // On its own, because this is what fails on a machine without a sound card.
    CheckSdl(SDL_InitSubSystem(SDL_INIT_AUDIO) == 0);
}

bool FetchInputMessage(WindowMessage &message)
{
    SDL_Event event;
    if (SDL_PollEvent(&event) == 0)
        return false;
    // TranslateTouch gets the event first. EventMessage has no case for fingers, so one that is
    // still a finger event afterwards is logged and dropped.
    if (event.type == SDL_FINGERDOWN || event.type == SDL_FINGERUP || event.type == SDL_FINGERMOTION)
        TranslateTouch(event);
    message = EventMessage(event);
    // True even for an empty message; false means that SDL's queue has run dry.
    return true;
}

void WarpMouse(Point position)
{
    // Set before the warp, whose motion event must not count as the player's.
    pointerWarpPending = true;
    pointerWarpTarget = position;
    const Point inWindow = LogicalToWindow(position);
    SDL_WarpMouseInWindow(mainWindow, inWindow.x, inWindow.y);
}

} // namespace vrk
