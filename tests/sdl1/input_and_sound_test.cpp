/*
 * Queues SDL 1.2 events and checks what the interface makes of them, as text in a field or as
 * messages to the game. The message box without a window and the sound callback of the cinematics
 * are called directly.
 */
#include "KavrothUI/screen.h"
#include "port/controller.h"
#include "port/front_end.h"
#include "sound/audio_queue_sdl1.h"
#include "support/sdl/sdl_test.h"
#include "ui/panel_state.h"

namespace vrk {
namespace {

using Sdl1Test = FrontEndTest;

TEST_F(Sdl1Test, AnEditFieldTakesOnlyPlainAsciiAndSpaceConfirms)
{
    // Room for five characters and the ending null, so the digits cannot all follow the "a-" that
    // is left once the backspace has taken the x.
    char name[6] = "";
    UiElement field[] = {{{0, 0, 320, 33}, {}, UiKindEdit{name}}};
    UiShowScreen({.elements = field, .onSelect = [](int) { UiEndScreen(); }});
    ThenType("a\xE9\t\x1B-x\b");
    Then([] { PushKeyEvent(SDL_KEYDOWN, SDLK_v, KMOD_LCTRL); });
    ThenType("12345");
    ThenPress(SDLK_LEFT);
    ThenType(" ");
    UiRunScreen();
    EXPECT_STREQ(name, "a-12");
}

TEST_F(Sdl1Test, AJoysticksHatCountsOnlyWhileTheInterfaceHasTheKeys)
{
    PushEvent(SDL_JOYHATMOTION);
    EXPECT_TRUE(TakeMessages().empty());
    EXPECT_FALSE(uiControllerActive);
    // With the help open, the same event that was dropped above becomes a key message.
    helpOpen = true;
    PushEvent(SDL_JOYHATMOTION);
    EXPECT_EQ(TakeMessages(), std::vector{KeyMessage(MessageId::KeyDown, VirtualKey::None)});
    EXPECT_TRUE(uiControllerActive);
}

TEST_F(Sdl1Test, WithoutAWindowAMessageGoesToStandardError)
{
    windowVisible = false;
    testing::internal::CaptureStderr();
    UiRunErrorDialog("Caption", "Text");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "MSGBOX: Caption\nText\n");
}

TEST(CinematicAudio, TheCallbackContinuesWhereItStoppedAndThenPlaysSilence)
{
    // Five bytes are asked for in threes: the second call gets the last two and one 128, and the
    // third nothing but 128.
    CinematicAudioQueue queue{{1, 2, 3, 4, 5}, 128};
    Bytes stream(3);
    for (const Bytes &expected : {Bytes{1, 2, 3}, Bytes{4, 5, 128}, Bytes{128, 128, 128}}) {
        MixQueuedCinematicAudio(&queue, stream.data(), 3);
        EXPECT_EQ(stream, expected);
    }
}

} // namespace
} // namespace vrk
