// The plain facts about the network game that the rest of the program looks at.
#pragma once

#include <atomic>
#include <cstdint>

namespace vrk {

// A player has left after killing the final boss.
extern bool bossKillerLeft;
// The transport says that the game is gone.
extern std::atomic<bool> gameEnded;
// The game waits for other players' turns.
extern bool netStalled;

// For the automap's caption, which may show a password only as asterisks. The loopback's games have neither.
extern char netGameName[128];
extern char netGamePasswordMask[128];

} // namespace vrk
