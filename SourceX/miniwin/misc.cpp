/*
 * Supplies SDL's clock and delay, the calendar time, SDL's error text and the program's exit.
 */
#include "miniwin/misc.h"

#include <cstdlib>
#include <ctime>

#include "host/host.h"
#include "port/clock.h"
#include "sdl_compat.h"

namespace vrk {

uint32_t GetTicks()
{
    return SDL_GetTicks();
}

void Delay(uint32_t milliseconds)
{
    SDL_Delay(milliseconds);
}

uint32_t CalendarSeconds()
{
    return static_cast<uint32_t>(std::time(nullptr));
}

uint64_t GetMicroseconds()
{
    static uint64_t milliseconds = 0;
    // Adds the difference modulo 2^32: when the ticks pass from 4294967295 to 4, the total still
    // grows by 5.
    milliseconds += static_cast<uint32_t>(GetTicks() - milliseconds);
    return milliseconds * 1000;
}

const char *PlatformErrorText()
{
    return SDL_GetError();
}

void QuitProgram()
{
    std::exit(IsFatalErrorActive() ? EXIT_FAILURE : EXIT_SUCCESS);
}

} // namespace vrk
