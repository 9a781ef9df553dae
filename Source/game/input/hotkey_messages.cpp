/*
 * Sends one of the stock chat lines to all players, using the player's own wording if the settings
 * file has one.
 */
#include "game/input/hotkey_messages.h"

#include "base/text.h"
#include "net/send.h"
#include "port/settings.h"

namespace vrk {
namespace {

constexpr const char *Section = "NetMsg";
constexpr unsigned Everybody = ~0U;
constexpr int MaxTextLength = 79;

struct HotkeyMessage {
    const char *setting;
    const char *defaultText;
};

constexpr HotkeyMessage HotkeyMessages[] = {
    {"F9", "I need help! Come Here!"},
    {"F10", "Follow me."},
    {"F11", "Here's something for you."},
    {"F12", "Now you DIE!"},
};

} // namespace

void SendHotkeyMessage(int key)
{
    // The key indexes the table directly, so it must be 0 to 3.
    const HotkeyMessage &message = HotkeyMessages[key];
    char text[MaxTextLength + 1];
    // A missing entry is written back with its default, which gives the player a line to edit.
    if (!ReadIniValue(Section, message.setting, text)) {
        CopyText(text, message.defaultText);
        WriteIniValue(Section, message.setting, text);
    }
    SendChatText(Everybody, text);
}

} // namespace vrk
