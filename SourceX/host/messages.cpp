/*
 * Queues window messages and hands them to the current window procedure. FetchMessage empties the
 * posted queue before it asks for input. A fetched key press can go through TranslateMessage,
 * which posts the typed character, and DispatchMessageA delivers the message itself.
 */
#include "port/messages.h"

#include <deque>
#include <string_view>

#include "base/enum_array.h"
#include "base/text.h"
#include "host/host.h"
#include "port/fatal.h"

namespace vrk {

WindowProc currentWindowProc;
int pointerX;
int pointerY;
bool windowVisible;

namespace {

std::deque<WindowMessage> messageQueue;

// Keys with consecutive codes, and what they type on a US keyboard.
struct KeyRun {
    // Both strings need the same length, because TypedCharacter checks the place against plain
    // alone.
    VirtualKey first;
    std::string_view plain;
    std::string_view shifted;
};

// clang-format off
constexpr KeyRun TypingKeys[] = {
    {VirtualKey::Backspace,   "\b\t",       "\b\t"},
    {VirtualKey::Return,      "\r",         "\r"},
    {VirtualKey::Escape,      "\x1B",       "\x1B"},
    {VirtualKey::Space,       " ",          " "},
    {VirtualKey::Digit0,      "0123456789", ")!@#$%^&*("},
    {VirtualKey::Semicolon,   ";=,-./`",    ":+<_>?~"},
    {VirtualKey::LeftBracket, "[\\]'",      "{|}\""},
};
// clang-format on

// Zero for a key that types nothing.
char TypedCharacter(VirtualKey key, uint16_t modifiers)
{
    if (key >= VirtualKey::A && key <= VirtualKey::Z) {
        const auto capital = static_cast<char>(key);
        // Caps Lock counts for letters alone, and Shift does not undo it: both together still give
        // a capital.
        return (modifiers & (ShiftModifiers | CapsLockModifier)) != 0 ? capital : ToLower(capital);
    }
    for (const KeyRun &run : TypingKeys) {
        // Digit2 lies 2 past Digit0, so it types '2', or '@' with Shift.
        const int place = ToInt(key) - ToInt(run.first);
        if (place >= 0 && place < std::ssize(run.plain))
            return (modifiers & ShiftModifiers) != 0 ? run.shifted[place] : run.plain[place];
    }
    return 0;
}

} // namespace

void PostWindowMessage(MessageId message, uint32_t wParam, uint32_t lParam)
{
    messageQueue.push_back({message, wParam, lParam});
}

void DiscardPostedMessages()
{
    messageQueue.clear();
}

bool FetchMessage(WindowMessage &message)
{
    if (messageQueue.empty())
        return FetchInputMessage(message);
    message = messageQueue.front();
    messageQueue.pop_front();
    return true;
}

void TranslateMessage(const WindowMessage &message)
{
    if (message.message != MessageId::KeyDown)
        return;
    // The character goes behind messages already posted but ahead of new input, so typed text
    // keeps its order.
    if (const char character = TypedCharacter(message.key(), message.keyModifiers()))
        PostWindowMessage(MessageId::Character, character);
}

void DispatchMessageA(const WindowMessage &message)
{
    static bool logged = false;
    if (!logged) {
        LogDummyCall("DispatchMessageA");
        logged = true;
    }
    // Without a window procedure the message is dropped.
    if (currentWindowProc != nullptr)
        currentWindowProc(message);
}

} // namespace vrk
