/*
 * Keeps the last eight messages in a ring and draws them over the view. The Add functions format a
 * text and pass it to StoreMessage, which stamps it with the time and overwrites the oldest entry.
 * ExpirePlayerMessages blanks old texts by that stamp, and DelayPlayerMessages moves the stamps
 * forward. Drawing goes by place in the array, not by age.
 */
#include "ui/player_messages.h"

#include <optional>

#include "base/text.h"
#include "engine/draw_state.h"
#include "port/clock.h"
#include "ui/panel_state.h"
#include "ui/panel_text.h"
#include "world/players/player.h"

namespace vrk {

std::array<PlayerMessage, 8> playerMessages;

namespace {

constexpr uint32_t MessageLifetime = 10000;
constexpr uint32_t ThrottleInterval = 5000;

constexpr Point FirstMessagePosition{10, 70};
constexpr int MessageSpacing = 35;
constexpr int LineSpacing = 10;
constexpr int LinesPerMessage = 3;
constexpr int FullLineWidth = 620;
constexpr int PanelWidth = ScreenWidth / 2;

size_t playerMessageNext;
std::optional<uint32_t> lastDuplicateMessageTime;

int StoreMessage(uint8_t colour, std::string_view text)
{
    PlayerMessage &message = playerMessages[playerMessageNext];
    playerMessageNext = (playerMessageNext + 1) % playerMessages.size();
    message.tick = GetTicks();
    message.colour = colour;
    CopyText(message.text, text);
    // Measured on the stored copy, since the entry holds at most 144 characters with the
    // terminator.
    return static_cast<int>(std::string_view(message.text).size());
}

// Up to the last blank that fits; a word longer than the line is broken.
std::string_view FirstLine(std::string_view text, int width)
{
    size_t fitting = 0;
    while (fitting < text.size() && (width -= panelFont.width(text[fitting]) + 1) > 0)
        fitting++;
    // The search includes the first character that did not fit, so a blank right after a fitting
    // word counts. The blank stays on this line, and the next starts with a word: if only "one
    // two" of "one two three" fits, the line is "one two ".
    const size_t blank = fitting < text.size() ? text.rfind(' ', fitting) : std::string_view::npos;
    return text.substr(0, blank != std::string_view::npos ? blank + 1 : fitting);
}

void DrawMessage(const PlayerMessage &message, Point position, int width)
{
    const PanelTextColour colour =
        message.colour == SystemMessageColour ? PanelTextColour::Gold : PanelTextColour::White;
    std::string_view rest = message.text;
    // What is left after three lines is not shown; their rows, 0, 10 and 20, stay within the 35 of
    // one message.
    for (int i = 0; i < LinesPerMessage && !rest.empty(); i++) {
        const std::string_view line = FirstLine(rest, width);
        DrawPanelText(position + Point{0, i * LineSpacing}, line, colour);
        rest.remove_prefix(line.size());
    }
}

} // namespace

int AddPlayerMessage(const char *format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    const std::string text = FormatList(format, arguments);
    va_end(arguments);
    return StoreMessage(SystemMessageColour, text);
}

void AddThrottledMessage(const char *format, ...)
{
    // The optional lets the first message through however low the clock is. A refused message does
    // not restart the interval, which all callers share.
    if (lastDuplicateMessageTime && GetTicks() - *lastDuplicateMessageTime < ThrottleInterval)
        return;
    lastDuplicateMessageTime = GetTicks();
    va_list arguments;
    va_start(arguments, format);
    StoreMessage(SystemMessageColour, FormatList(format, arguments));
    va_end(arguments);
}

void AddChatMessage(int sender, const char *text)
{
    const Player &player = players[sender];
    // The sender, 0 to 3, doubles as the colour and so never equals SystemMessageColour.
    StoreMessage(static_cast<uint8_t>(sender), Format("%s (lvl %d): %s", player.name, player.charLevel, text));
}

void ClearPlayerMessages()
{
    playerMessages = {};
    playerMessageNext = 0;
    lastDuplicateMessageTime.reset();
}

void ExpirePlayerMessages()
{
    const uint32_t now = GetTicks();
    for (PlayerMessage &message : playerMessages) {
        // The signed difference holds when the tick counter wraps, and a stamp that a delay has
        // put ahead of now gives a negative age, which does not expire.
        if (static_cast<int32_t>(now - message.tick) > static_cast<int32_t>(MessageLifetime))
            message.text[0] = '\0';
    }
}

void DelayPlayerMessages(uint32_t milliseconds)
{
    for (PlayerMessage &message : playerMessages)
        message.tick += milliseconds;
}

void DrawPlayerMessages()
{
    if (IsLeftPanelOpen() && IsRightPanelOpen())
        return;
    const int width = IsLeftPanelOpen() || IsRightPanelOpen() ? PanelWidth : FullLineWidth;
    Point position = FirstMessagePosition + Point{IsLeftPanelOpen() ? PanelWidth : 0, 0};
    for (const PlayerMessage &message : playerMessages) {
        // An empty entry draws nothing but keeps its place, so the others do not shift when one
        // expires.
        DrawMessage(message, position, width);
        position.y += MessageSpacing;
    }
}

} // namespace vrk
