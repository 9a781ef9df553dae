/*
 * Derives each pause from the time of the frame and a due time, which every call moves on, so call
 * just one of the methods, once per frame.
 */
#include "dx/frame_limiter.h"

#include <algorithm>

namespace vrk {
namespace {

constexpr int DefaultRefreshRate = 60;

// The clock counts whole milliseconds, so a punctual frame can seem this much early.
constexpr uint32_t ClockSlack = 2000;

} // namespace

FrameLimiter::FrameLimiter(int refreshRate)
    : framePeriodMicros_(1000000 / (refreshRate > 0 ? refreshRate : DefaultRefreshRate))
{
}

uint32_t FrameLimiter::pauseAfterFrame(uint64_t now)
{
    const bool early = now < nextFrameDueMicros_;
    const auto wait = static_cast<uint32_t>(early ? now % framePeriodMicros_ : 0);
    nextFrameDueMicros_ = now + framePeriodMicros_ + wait;
    return early ? wait / 1000 + 1 : 0;
}

uint32_t FrameLimiter::pauseAfterSynchronisedFrame(uint64_t now)
{
    const uint64_t resume = std::max(now, nextFrameDueMicros_);
    // At 60 Hz the period is 16666, so the next frame is due after 14666 and one that seems to
    // come after 16000 gets no pause. The minimum keeps `resume` from being undercut when the
    // period is shorter than the slack.
    nextFrameDueMicros_ = resume + framePeriodMicros_ - std::min(framePeriodMicros_, ClockSlack);
    return static_cast<uint32_t>((resume - now) / 1000);
}

} // namespace vrk
