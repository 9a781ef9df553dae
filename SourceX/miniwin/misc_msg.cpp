/*
 * Turns SDL key and mouse events into window messages and notes when the player has left the
 * controller for something else. An event is reported to NoteOtherThanController first; then
 * KeyEventMessage looks the key up in the two tables, or MouseEventMessage clamps the position and
 * adds the Shift state. What has no meaning for the game becomes an empty message, which callers
 * must be ready to receive.
 */
#include <algorithm>
#include <cstdio>

#include "miniwin/input.h"
#include "port/video.h"

namespace vrk {

bool pointerWarpPending;

namespace {

// Keys whose SDL codes and game codes both rise by one, so an offset translates them. Both ends
// are included.
struct KeyRange {
    SDL_Keycode first;
    SDL_Keycode last;
    VirtualKey firstCode;
};

// SDL 2 numbers keypad 0 after keypad 9, so it stands in SingleKeys.
constexpr KeyRange KeyRanges[] = {
    {SDLK_a, SDLK_z, VirtualKey::A},
    {SDLK_0, SDLK_9, VirtualKey::Digit0},
    {SDLK_F1, SDLK_F12, VirtualKey::F1},
    {SDLK_KP_1, SDLK_KP_9, VirtualKey::Keypad1},
};

struct KeyCode {
    SDL_Keycode key;
    VirtualKey code;
};

// Keys may share a code: keypad Enter counts as Return and keypad plus as Equals, so later code
// cannot tell them apart.
constexpr KeyCode SingleKeys[] = {
    {SDLK_BACKSPACE, VirtualKey::Backspace},
    {SDLK_TAB, VirtualKey::Tab},
    {SDLK_RETURN, VirtualKey::Return},
    {SDLK_ESCAPE, VirtualKey::Escape},
    {SDLK_SPACE, VirtualKey::Space},
    {SDLK_QUOTE, VirtualKey::Quote},
    {SDLK_COMMA, VirtualKey::Comma},
    {SDLK_MINUS, VirtualKey::Minus},
    {SDLK_PERIOD, VirtualKey::Period},
    {SDLK_SLASH, VirtualKey::Slash},
    {SDLK_SEMICOLON, VirtualKey::Semicolon},
    {SDLK_EQUALS, VirtualKey::Equals},
    {SDLK_LEFTBRACKET, VirtualKey::LeftBracket},
    {SDLK_BACKSLASH, VirtualKey::Backslash},
    {SDLK_RIGHTBRACKET, VirtualKey::RightBracket},
    {SDLK_BACKQUOTE, VirtualKey::BackQuote},
    {SDLK_DELETE, VirtualKey::Delete},
    {SDLK_CAPSLOCK, VirtualKey::CapsLock},
    {SDLK_PRINTSCREEN, VirtualKey::PrintScreen},
    {SDLK_SCROLLLOCK, VirtualKey::ScrollLock},
    {SDLK_PAUSE, VirtualKey::Pause},
    {SDLK_INSERT, VirtualKey::Insert},
    {SDLK_HOME, VirtualKey::Home},
    {SDLK_PAGEUP, VirtualKey::PageUp},
    {SDLK_END, VirtualKey::End},
    {SDLK_PAGEDOWN, VirtualKey::PageDown},
    {SDLK_RIGHT, VirtualKey::Right},
    {SDLK_LEFT, VirtualKey::Left},
    {SDLK_DOWN, VirtualKey::Down},
    {SDLK_UP, VirtualKey::Up},
    {SDLK_NUMLOCKCLEAR, VirtualKey::NumLock},
    {SDLK_KP_DIVIDE, VirtualKey::KeypadDivide},
    {SDLK_KP_MULTIPLY, VirtualKey::KeypadMultiply},
    {SDLK_KP_MINUS, VirtualKey::Minus},
    {SDLK_KP_PLUS, VirtualKey::Equals},
    {SDLK_KP_ENTER, VirtualKey::Return},
    {SDLK_KP_0, VirtualKey::Keypad0},
    {SDLK_KP_PERIOD, VirtualKey::KeypadPeriod},
    {SDLK_KP_COMMA, VirtualKey::Comma},
    {SDLK_MENU, VirtualKey::Menu},
    {SDLK_LCTRL, VirtualKey::LeftControl},
    {SDLK_LSHIFT, VirtualKey::LeftShift},
    {SDLK_LALT, VirtualKey::LeftAlt},
    {SDLK_LGUI, VirtualKey::LeftSuper},
    {SDLK_RCTRL, VirtualKey::RightControl},
    {SDLK_RSHIFT, VirtualKey::RightShift},
    {SDLK_RALT, VirtualKey::RightAlt},
    {SDLK_RGUI, VirtualKey::RightSuper},
};

// KeyEventMessage passes keysym.mod on unchanged, and TypedCharacter tests it with the game's
// masks.
static_assert(KMOD_SHIFT == ShiftModifiers && KMOD_CAPS == CapsLockModifier,
              "SDL's modifiers are passed on as they are");

// In a letterboxed window the pointer can be over the bars, where the game has nothing to point at.
Point OnScreen(int x, int y)
{
    // The last valid column is ScreenWidth - 1, so a pointer at ScreenWidth is moved back by one.
    return {std::clamp(x, 0, ScreenWidth - 1), std::clamp(y, 0, ScreenHeight - 1)};
}

} // namespace

void NoteOtherThanController(const SDL_Event &event)
{
    // The motion that a warp causes is swallowed here once. A key or click in between leaves the
    // flag set, though it still ends controller use.
    if (event.type == SDL_MOUSEMOTION && pointerWarpPending)
        pointerWarpPending = false;
    else
        uiControllerActive = false;
}

VirtualKey translate_sdl_key(SDL_Keycode key)
{
    if (key == SDLK_UNKNOWN)
        return VirtualKey::None;
    for (const KeyRange &range : KeyRanges) {
        // SDLK_c is 2 past SDLK_a, so it gives the code 2 after A.
        if (key >= range.first && key <= range.last)
            return KeyAfter(range.firstCode, key - range.first);
    }
    for (const KeyCode &entry : SingleKeys) {
        if (key == entry.key)
            return entry.code;
    }
    return VirtualKey::None;
}

WindowMessage KeyEventMessage(const SDL_KeyboardEvent &event)
{
    const bool down = event.type == SDL_KEYDOWN;
    const VirtualKey code = translate_sdl_key(event.keysym.sym);
    if (code != VirtualKey::None)
        return KeyMessage(down ? MessageId::KeyDown : MessageId::KeyUp, code, event.keysym.mod);

    std::fprintf(stderr, "DUMMY: %s : unknown key: name=%s sym=0x%X scan=%d mod=0x%X\n", "translate_sdl_key",
                 SDL_GetKeyName(event.keysym.sym), event.keysym.sym, event.keysym.scancode, event.keysym.mod);
    return DropEvent(down ? "SDL_KEYDOWN" : "SDL_KEYUP", event.keysym.sym);
}

WindowMessage MouseEventMessage(const SDL_Event &event)
{
    // SDL's mouse events carry no modifiers, so this is the Shift state at translation, not at the
    // moment of the click.
    const uint32_t shift = (SDL_GetModState() & KMOD_SHIFT) != 0 ? PointerShift : 0;
    if (event.type == SDL_MOUSEMOTION)
        return PointerMessage(MessageId::PointerMove, OnScreen(event.motion.x, event.motion.y), shift);

    const Point position = OnScreen(event.button.x, event.button.y);
    const bool down = event.type == SDL_MOUSEBUTTONDOWN;
    switch (event.button.button) {
    case SDL_BUTTON_LEFT:
        // The pressed button's own bit goes with the down message and is left out of the up
        // message.
        return down ? PointerMessage(MessageId::LeftButtonDown, position, shift | PointerLeftButton)
                    : PointerMessage(MessageId::LeftButtonUp, position, shift);
    case SDL_BUTTON_RIGHT:
        return down ? PointerMessage(MessageId::RightButtonDown, position, shift | PointerRightButton)
                    : PointerMessage(MessageId::RightButtonUp, position, shift);
    default:
        // The middle button and any others are ignored without a log line.
        return {};
    }
}

WindowMessage DropEvent(const char *name, int value)
{
    std::fprintf(stderr, "DUMMY: %s : Unhandled SDL event: %s %d\n", "false_avail", name, value);
    return {};
}

} // namespace vrk
