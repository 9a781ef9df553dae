/*
 * Checks that nested locks of the back buffer present one frame, and how long the frame limiter
 * asks its caller to pause. The limiter gets its times as arguments, in microseconds, and answers
 * in milliseconds, so these tests never sleep.
 */
#include "dx/video.h"

#include "dx/frame_limiter.h"
#include "support/sdl/sdl_test.h"

namespace vrk {
namespace {

using VideoTest = SdlTest;

TEST_F(VideoTest, OnlyTheOutermostUnlockPresents)
{
    OpenWindow();
    Palette palette;
    palette[7] = {1, 2, 3};
    UpdateSdlPalette(palette);

    LockBackBuffer();
    LockBackBuffer();
    backBuffer[BufferOffset(ScreenToBuffer({639, 479}))] = 7;
    BlitToOutput({0, 0}, Rect::Spanning({ScreenLeft, ScreenTop}, {BufferPitch, BufferRows})); // more than there is
    UnlockBackBuffer();
    EXPECT_TRUE(frameDirty);
    UnlockBackBuffer();
    EXPECT_FALSE(frameDirty);
    EXPECT_EQ(OutputPixel({639, 479}), 0x010203U);
}

TEST_F(VideoTest, UnlockingTooOftenIsFatal)
{
    // No lock is held here, so the very first unlock is one too many.
    EXPECT_EXIT(UnlockBackBuffer(), testing::ExitedWithCode(1), "draw main unlock error");
}

TEST(FrameLimiter, AnEarlyFrameWaitsAlsoWithoutARefreshRateAndAfterHours)
{
    for (const uint64_t start : {uint64_t{1000000}, (uint64_t{1} << 32) - 1000}) {
        FrameLimiter limiter(0);
        EXPECT_EQ(limiter.pauseAfterFrame(start), 0U);
        // For a start of 1000000, 1005000 % 16666 = 5040, which gives a pause of 5 + 1 = 6 ms. The
        // other start lies 1000 below 2^32, so adding 5000 passes the range of 32 bits.
        EXPECT_EQ(limiter.pauseAfterFrame(start + 5000), (start + 5000) % 16666 / 1000 + 1);
        EXPECT_EQ(limiter.pauseAfterFrame(start + 50000), 0U);
    }
}

TEST(FrameLimiter, ASynchronisedRendererIsHeldBackOnlyWhenItDoesNotWait)
{
    FrameLimiter limiter(60);
    // Gaps of 16 to 17 ms show that the renderer waits by itself; the gap of 1 ms below shows that
    // it did not.
    for (const uint64_t now : {100000, 116000, 133000, 150000})
        EXPECT_EQ(limiter.pauseAfterSynchronisedFrame(now), 0U);
    EXPECT_EQ(limiter.pauseAfterSynchronisedFrame(151000), 13U);
}

} // namespace
} // namespace vrk
