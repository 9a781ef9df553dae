// Linked into duskhollow, this presses Return until the saved game beside the program is running, lets it play for a
// while, and prints the rows that need SDL.
#include <cstdlib>

#include <sys/resource.h>

#include "dx/video.h"
#include "measure.h"
#include "port/audio.h"
#include "world/levels/level.h"
#include "world/running_game.h"

namespace vrk::bench {
namespace {

constexpr uint32_t KeyPeriod = 400; // milliseconds
constexpr uint32_t TicksToPlay = 60;

void PressReturnIfDue()
{
    static uint32_t lastPress;
    if (SDL_GetTicks() - lastPress < KeyPeriod)
        return;
    lastPress = SDL_GetTicks();
    for (const SDL_EventType type : {SDL_KEYDOWN, SDL_KEYUP}) {
        SDL_Event event{.key = {.type = type, .keysym = {.scancode = SDL_SCANCODE_RETURN, .sym = SDLK_RETURN}}};
        SDL_PushEvent(&event);
    }
}

double PeakResidentMiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

[[noreturn]] void ReportAndExit()
{
    Require(currentLevel == FinalLevel && audioOpened, "the game is on the last level, with sound");
    const double memory = PeakResidentMiB();
    Require(GetPresentSurface()->format->BytesPerPixel == 4, "the texture has 32-bit pixels");
    Report({"present", 1.5, 51, 20, nullptr, [] { BlitToOutput({0, 0}, ScreenInBuffer); }});
    PrintRow("memory", memory, 96);
    std::exit(EXIT_SUCCESS);
}

void Attend()
{
    if (!gameLoopRunning)
        return PressReturnIfDue();
    static const uint32_t firstTick = gameTickCount;
    if (gameTickCount - firstTick >= TicksToPlay)
        ReportAndExit();
}

} // namespace
} // namespace vrk::bench

// NOLINTBEGIN(bugprone-reserved-identifier): the linker's names for a wrapped function
extern "C" int __real_SDL_PollEvent(SDL_Event *event);

extern "C" int __wrap_SDL_PollEvent(SDL_Event *event)
{
    vrk::bench::Attend();
    return __real_SDL_PollEvent(event);
}
// NOLINTEND(bugprone-reserved-identifier)
