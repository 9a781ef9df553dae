// What only SDL 2 has: a renderer, window events and touch.

#include "dx/video.h"
#include "dx/window_sdl2.h"
#include "host/host.h"
#include "port/clock.h"
#include "support/sdl/sdl_test.h"

namespace vrk {
namespace {

using WindowTest = SdlTest;
using Messages = std::vector<WindowMessage>;

// The time stamp is the test's, so the event goes round SDL_PushEvent.
Messages Touch(SDL_EventType type, int finger, float x, float y)
{
    SDL_Event event{};
    event.tfinger = {.type = type, .timestamp = GetTicks(), .touchId = 0, .fingerId = finger, .x = x, .y = y};
    SDL_PeepEvents(&event, 1, SDL_ADDEVENT, 0, 0);
    return TakeMessages();
}

TEST_F(WindowTest, WithoutAGraphicsCardUpscalingStillShowsAndPacesFrames)
{
    // Asking for a missing setting stores its default, so upscaling is on when the window opens.
    ReadPortSetting("upscale", 1);
    OpenWindow();
    Palette palette;
    palette[0] = {10, 20, 30};
    UpdateSdlPalette(palette);

    const uint32_t start = GetTicks();
    for (int frame = 0; frame < 60; frame++) {
        BlitToOutput({0, 0}, ScreenInBuffer);
        PresentFrame();
    }
    // Without pacing, sixty frames would be over almost at once. At 60 a second they take about
    // 1000 ms, so the bound leaves ample room.
    EXPECT_GE(GetTicks() - start, 400U);
    EXPECT_EQ(OutputPixel({639, 479}), 0x0A141EU);

    // The picture of 640 x 480 is doubled to 1280 x 960, which leaves 200 pixels of width, half on
    // each side. Window column 300 is therefore (300 - 100) / 2 = 100.
    SDL_SetWindowSize(mainWindow, 1480, 960); // bars of 100 pixels
    TakeMessages();
    EXPECT_EQ(WindowToLogical({300, 400}), (Point{100, 200}));
    EXPECT_EQ(LogicalToWindow({100, 200}), (Point{300, 400}));
}

TEST_F(WindowTest, WindowEventsBecomeMessages)
{
    OpenWindow();
    const auto send = [](SDL_WindowEventID id) {
        SDL_Event event{.window = {.type = SDL_WINDOWEVENT, .event = static_cast<uint8_t>(id)}};
        SDL_PushEvent(&event);
        return TakeMessages();
    };
    // Hiding sends no message and shows only in the flag, while showing asks for a repaint as
    // well.
    EXPECT_EQ(send(SDL_WINDOWEVENT_HIDDEN), Messages{});
    EXPECT_FALSE(windowVisible);
    EXPECT_EQ(send(SDL_WINDOWEVENT_SHOWN), Messages{{MessageId::Repaint}});
    EXPECT_TRUE(windowVisible);
    EXPECT_EQ(send(SDL_WINDOWEVENT_CLOSE), Messages{{MessageId::ShutDown}});
}

// The dummy display is 1024 x 768, and without a renderer nothing is scaled.
TEST_F(WindowTest, ATapClicksAndLetsGoAMomentLater)
{
    OpenWindow();
    // A finger that comes down may still become a drag, so the click waits until it is lifted. Its
    // place is 0.25 * 1024 = 256 and 0.25 * 768 = 192.
    EXPECT_EQ(Touch(SDL_FINGERDOWN, 1, 0.25F, 0.25F), Messages{});
    EXPECT_EQ(Touch(SDL_FINGERUP, 1, 0.25F, 0.25F),
              Messages{PointerMessage(MessageId::LeftButtonDown, {256, 192}, PointerLeftButton)});
    // The button is held for 50 ms: after 49 nothing happens, and one more releases it.
    SkipTime(49);
    ReleaseTouchClicks();
    EXPECT_EQ(TakeMessages(), Messages{});
    SkipTime(1);
    ReleaseTouchClicks();
    EXPECT_EQ(TakeMessages(), Messages{PointerMessage(MessageId::LeftButtonUp, PointerPosition())});

    // A second finger that taps while the first stays down gives the right button.
    Touch(SDL_FINGERDOWN, 1, 0.25F, 0.25F);
    Touch(SDL_FINGERDOWN, 2, 0.5F, 0.5F);
    EXPECT_EQ(Touch(SDL_FINGERUP, 2, 0.5F, 0.5F).at(0).message, MessageId::RightButtonDown);
}

TEST_F(WindowTest, TwoRestingFingersDragWithTheFirst)
{
    OpenWindow();
    Touch(SDL_FINGERDOWN, 1, 0.25F, 0.25F);
    // The pause makes the first finger clearly the earlier one, and the 300 ms below are too long
    // for a tap.
    SkipTime(10);
    Touch(SDL_FINGERDOWN, 2, 0.5F, 0.5F);
    SkipTime(300);
    // It is the second finger that moves, but the button goes down where the first one rests.
    EXPECT_EQ(Touch(SDL_FINGERMOTION, 2, 0.4F, 0.4F),
              Messages{PointerMessage(MessageId::LeftButtonDown, {256, 192}, PointerLeftButton)});
    EXPECT_EQ(Touch(SDL_FINGERMOTION, 1, 0.125F, 0.125F), Messages{PointerMessage(MessageId::PointerMove, {128, 96})});
    // Lifting the second finger does not end the drag; only the first one lets go of the button.
    EXPECT_EQ(Touch(SDL_FINGERUP, 2, 0.4F, 0.4F), Messages{});
    EXPECT_EQ(Touch(SDL_FINGERUP, 1, 0.125F, 0.125F).at(0).message, MessageId::LeftButtonUp);
}

} // namespace
} // namespace vrk
