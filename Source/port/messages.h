// Window messages: how input and level changes reach the game. Main thread only.
#pragma once

#include <cstdint>

#include "base/point.h"
#include "port/keys.h"

namespace vrk {

enum class MessageId : uint32_t {
    None = 0, // an event that means nothing to the game
    Repaint = 0x0F,
    ShutDown = 0x11, // the window's close button
    Quit = 0x12,
    KeyDown = 0x100,
    KeyUp = 0x101,
    Character = 0x102,
    SystemKeyDown = 0x104,
    SystemCommand = 0x112,
    PointerMove = 0x200,
    LeftButtonDown = 0x201,
    LeftButtonUp = 0x202,
    RightButtonDown = 0x204,
    RightButtonUp = 0x205,
    CaptureChanged = 0x215,
    PointerEntered = 0x2A1,
    QueryNewPalette = 0x30F,
    PaletteChanged = 0x311,

    NextLevel = 0x402,
    PreviousLevel = 0x403,
    ReturnFromSetLevel = 0x404,
    EnterSetLevel = 0x405,
    ThroughPortal = 0x406,
    TownShortcutDown = 0x407,
    TownShortcutUp = 0x408,
    RestartInTown = 0x409,
    NewGame = 0x40A,
    LoadGame = 0x40B,
};

// The messages by which play has the main loop change the level, by the stairs, a portal or anything else.
constexpr bool IsLevelTransitionMessage(MessageId message)
{
    return message >= MessageId::NextLevel && message <= MessageId::RestartInTown;
}

// Bits of a pointer message's wParam.
constexpr uint32_t PointerLeftButton = 1;
constexpr uint32_t PointerRightButton = 2;
constexpr uint32_t PointerShift = 4;

struct WindowMessage {
    MessageId message = MessageId::None;
    uint32_t wParam = 0;
    uint32_t lParam = 0;

    constexpr VirtualKey key() const { return static_cast<VirtualKey>(wParam); }
    constexpr uint16_t keyModifiers() const { return static_cast<uint16_t>(lParam >> 16); }
    constexpr char character() const { return static_cast<char>(wParam); }
    constexpr Point position() const { return {static_cast<int16_t>(lParam), static_cast<int16_t>(lParam >> 16)}; }

    constexpr bool operator==(const WindowMessage &) const = default;
};

constexpr WindowMessage KeyMessage(MessageId id, VirtualKey key, uint16_t modifiers = 0)
{
    return {id, static_cast<uint32_t>(key), uint32_t{modifiers} << 16};
}

constexpr WindowMessage PointerMessage(MessageId id, Point position, uint32_t buttons = 0)
{
    return {id, buttons, static_cast<uint32_t>(position.y) << 16 | (static_cast<uint32_t>(position.x) & 0xFFFF)};
}

using WindowProc = int (*)(const WindowMessage &message);

extern WindowProc currentWindowProc;

// The pointer, in the coordinates of the 640 x 480 screen.
extern int pointerX;
extern int pointerY;

inline Point PointerPosition()
{
    return {pointerX, pointerY};
}

extern bool windowVisible;

void PostWindowMessage(MessageId message, uint32_t wParam = 0, uint32_t lParam = 0);

// Takes the oldest posted message or, when there is none, the next input event. False when neither is waiting.
bool FetchMessage(WindowMessage &message);

// Posts the character that a key-down types, if any. Ignores every other message.
void TranslateMessage(const WindowMessage &message);

// Hands the message to currentWindowProc.
void DispatchMessageA(const WindowMessage &message);

// The platform's half of FetchMessage: turns one input event into a message.
bool FetchInputMessage(WindowMessage &message);

// Moves the pointer. pointerX and pointerY follow with the next pointer message.
void WarpMouse(Point position);

// Lets go of the button that a tap on a touch screen pressed, once it has been down for a moment.
void ReleaseTouchClicks();

} // namespace vrk
