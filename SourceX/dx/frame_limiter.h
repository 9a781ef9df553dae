// Keeps the program from presenting frames faster than the display can show them.
#pragma once

#include <cstdint>

namespace vrk {

class FrameLimiter {
public:
    // A display that does not know its rate is taken to have 60 Hz.
    explicit FrameLimiter(int refreshRate = 0);

    // Both return the milliseconds to sleep after a frame that was presented at `now`, in microseconds.
    uint32_t pauseAfterFrame(uint64_t now);

    // For a renderer that promises to wait for the display. No pause as long as it does; but hidden windows and
    // drivers without a display return at once.
    uint32_t pauseAfterSynchronisedFrame(uint64_t now);

private:
    uint32_t framePeriodMicros_;
    uint64_t nextFrameDueMicros_ = 0;
};

} // namespace vrk
