// The platform's clock.
#pragma once

#include <cstdint>

namespace vrk {

// Milliseconds since start-up. Wraps after 49 days: compare differences, not values.
uint32_t GetTicks();

void Delay(uint32_t milliseconds);

// Seconds since 1970, which seed a new game.
uint32_t CalendarSeconds();

} // namespace vrk
