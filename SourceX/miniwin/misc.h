// Time and the end of the program, for the port's own use.
#pragma once

#include <cstdint>

namespace vrk {

// GetTicks in microseconds, without its wrap. Main thread only.
uint64_t GetMicroseconds();

// The answer to a quit event outside a game.
[[noreturn]] void QuitProgram();

} // namespace vrk
