// The short texts shown over the view: chat, and who came and went.
#pragma once

#include <array>
#include <cstdint>

namespace vrk {

// Chat has the colour of its sender, 0..3.
constexpr uint8_t SystemMessageColour = 4;

struct PlayerMessage {
    uint32_t tick;
    uint8_t colour;
    char text[144]; // Empty in an unused entry.
};

extern std::array<PlayerMessage, 8> playerMessages;

// Returns the length of the text as stored.
[[gnu::format(printf, 1, 2)]] int AddPlayerMessage(const char *format, ...);
// The same, but at most one in five seconds.
[[gnu::format(printf, 1, 2)]] void AddThrottledMessage(const char *format, ...);
void AddChatMessage(int sender, const char *text);

void ClearPlayerMessages();
void ExpirePlayerMessages();
// Lets every message live that much longer, so that none expires behind a loading screen.
void DelayPlayerMessages(uint32_t milliseconds);

void DrawPlayerMessages();

} // namespace vrk
