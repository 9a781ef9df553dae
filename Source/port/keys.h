// Key codes as the window procedures see them, whatever the platform.
#pragma once

#include <cstdint>

namespace vrk {

// clang-format off
enum class VirtualKey : uint8_t {
    None = 0,
    Backspace = 0x08, Tab = 0x09, Return = 0x0D, Shift = 0x10, Control = 0x11, Menu = 0x12, Pause = 0x13,
    CapsLock = 0x14, Escape = 0x1B, Space = 0x20,
    PageUp = 0x21, PageDown, End, Home, Left, Up, Right, Down,
    PrintScreen = 0x2C, Insert, Delete,
    Digit0 = '0', Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    A = 'A', B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    LeftSuper = 0x5B, RightSuper,
    Keypad0 = 0x60, Keypad1, Keypad2, Keypad3, Keypad4, Keypad5, Keypad6, Keypad7, Keypad8, Keypad9,
    KeypadMultiply = 0x6A, KeypadPeriod = 0x6E, KeypadDivide = 0x6F,
    F1 = 0x70, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    NumLock = 0x90, ScrollLock,
    LeftShift = 0xA0, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
    Semicolon = 0xBA, Equals, Comma, Minus, Period, Slash, BackQuote,
    LeftBracket = 0xDB, Backslash, RightBracket, Quote,
};
// clang-format on

// Modifier bits of a key message.
constexpr uint16_t ShiftModifiers = 0x0003;
constexpr uint16_t CapsLockModifier = 0x2000;

// The key that lies `offset` places after `first` in a run such as A..Z or F1..F12.
constexpr VirtualKey KeyAfter(VirtualKey first, int offset)
{
    return static_cast<VirtualKey>(static_cast<int>(first) + offset);
}

} // namespace vrk
