// The game's 50 ms heartbeat.
#pragma once

#include <cstdint>

namespace vrk {

// How late the next tick is; negative while it is not due.
int32_t MillisecondsOverdue();

// Runs the tick that is due. A multiplayer game also catches up, further after a level load.
void RunGameTicks(bool firstAfterLoad);

} // namespace vrk
