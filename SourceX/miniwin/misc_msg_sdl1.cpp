// Start-up, input and logging on SDL 1.2, which has neither game controllers nor touch events.

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

#include "dx/video.h"
#include "game/input/keyboard.h"
#include "miniwin/input.h"
#include "startup.h"

namespace vrk {
namespace {

// It reaches the program only through its events, and SDL closes it at exit.
void OpenFirstJoystick()
{
    uiControllerActive = false;
    for (int index = 0; !uiControllerActive && index < SDL_NumJoysticks(); index++) {
        SDL_Log("Initializing joystick %d: %s", index, SDL_JoystickName(index));
        uiControllerActive = CheckSdl(SDL_JoystickOpen(index) != nullptr);
    }
}

template <class MouseEvent> void ToScreenCoordinates(MouseEvent &event)
{
    const Point position = WindowToLogical({event.x, event.y});
    event.x = static_cast<uint16_t>(position.x);
    event.y = static_cast<uint16_t>(position.y);
}

WindowMessage EventMessage(SDL_Event &event)
{
    switch (event.type) {
    case SDL_QUIT:
        return {MessageId::Quit};
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        if (event.key.keysym.sym == SDLK_UNKNOWN)
            return {};
        NoteOtherThanController(event);
        return KeyEventMessage(event.key);
    case SDL_MOUSEMOTION:
        NoteOtherThanController(event);
        ToScreenCoordinates(event.motion);
        return MouseEventMessage(event);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        NoteOtherThanController(event);
        ToScreenCoordinates(event.button);
        return MouseEventMessage(event);
    case SDL_JOYHATMOTION:
        return IsInterfaceModal() ? PadButtonMessage(PadButton::None, true) : WindowMessage{};
    case SDL_ACTIVEEVENT:
        NoteOtherThanController(event);
        [[fallthrough]];
    default:
        return DropEvent("unknown", event.type);
    }
}

} // namespace

void SDL_Log(const char *format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    std::vprintf(format, arguments);
    va_end(arguments);
    std::putchar('\n');
    std::fflush(stdout);
}

void InitPlatform()
{
    // Hidden and grabbed, SDL's X11 pointer would report only how far it moved from the middle of the window, where
    // SDL keeps it. A tablet, a remote desktop or a virtual machine puts the pointer at a place instead, and the game's
    // cursor would go elsewhere. The grab alone keeps the pointer inside the window. This comes before any thread
    // runs, and a user's own choice stands.
    setenv("SDL_MOUSE_RELATIVE", "0", 0);
    RequireSdl(SDL_Init(SDL_INIT_EVERYTHING & ~SDL_INIT_AUDIO) == 0);
    std::atexit(SDL_Quit);
    // On its own, because this is what fails on a machine without a sound card.
    CheckSdl(SDL_InitSubSystem(SDL_INIT_AUDIO) == 0);
    SDL_EnableUNICODE(1);
    OpenFirstJoystick();
}

bool FetchInputMessage(WindowMessage &message)
{
    SDL_Event event;
    if (SDL_PollEvent(&event) == 0)
        return false;
    message = EventMessage(event);
    return true;
}

void WarpMouse(Point position)
{
    pointerWarpPending = true;
    const Point inWindow = LogicalToWindow(position);
    SDL_WarpMouse(static_cast<uint16_t>(inWindow.x), static_cast<uint16_t>(inWindow.y));
}

void ReleaseTouchClicks() {}

bool IsPadButtonDown(PadButton)
{
    return false;
}

} // namespace vrk
