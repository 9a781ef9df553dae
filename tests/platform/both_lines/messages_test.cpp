/*
 * Pushes SDL events and checks the window messages that come out of them. TakeMessages collects
 * what is waiting, so each check sees what arrived since the previous one. Characters are not part
 * of a key press: they appear after the key message has gone through TranslateMessage.
 */
#include "port/messages.h"

#include "port/controller.h"
#include "support/sdl/sdl_test.h"

namespace vrk {
namespace {

using Messages = std::vector<WindowMessage>;

class MessagesTest : public SdlTest {
protected:
    void SetUp() override
    {
        SdlTest::SetUp();
        OpenWindow();
    }
};

TEST_F(MessagesTest, KeysGiveTheirCodeAndThenTheirCharacter)
{
    // A character of 0 means that the key types nothing. Caps lock affects letters but not digits,
    // and together with shift it still gives a capital.
    const struct {
        SDL_Keycode key;
        int modifiers;
        int code;
        char character;
    } cases[] = {
        {SDLK_q, 0, 'Q', 'q'},
        {SDLK_q, KMOD_CAPS | KMOD_LSHIFT, 'Q', 'Q'},
        {SDLK_2, KMOD_CAPS, '2', '2'},
        {SDLK_2, KMOD_RSHIFT, '2', '@'},
        {SDLK_6, KMOD_LSHIFT, '6', '^'},
        {SDLK_0, KMOD_LSHIFT, '0', ')'},
        {SDLK_QUOTE, KMOD_LSHIFT, 0xDE, '"'},
        {SDLK_BACKQUOTE, 0, 0xC0, '`'},
        {SDLK_KP_PLUS, 0, 0xBB, '='},
        {SDLK_KP_ENTER, 0, 0x0D, '\r'},
        {SDLK_KP_0, 0, 0x60, 0},
        {SDLK_KP_9, 0, 0x69, 0},
        {SDLK_F12, 0, 0x7B, 0},
        {SDLK_PRINTSCREEN, 0, 0x2C, 0},
        {SDLK_RALT, 0, 0xA5, 0},
    };
    for (const auto &[key, modifiers, code, character] : cases) {
        PushKeyEvent(SDL_KEYDOWN, key, modifiers);
        const WindowMessage down = TakeMessages().at(0);
        EXPECT_EQ(down, KeyMessage(MessageId::KeyDown, static_cast<VirtualKey>(code), modifiers)) << code;
        TranslateMessage(down);
        const Messages typed = TakeMessages();
        EXPECT_EQ(typed.empty() ? 0 : typed[0].character(), character) << code;
    }

    // A key without a code gives no message at all, not one with code 0.
    PushKeyEvent(SDL_KEYDOWN, SDLK_F13);
    EXPECT_EQ(TakeMessages(), Messages{});
}

TEST_F(MessagesTest, PostedMessagesComeBeforeWaitingEvents)
{
    // The event is pushed first and yet must come out second.
    PushEvent(SDL_QUIT);
    PostWindowMessage(MessageId::NextLevel);
    EXPECT_EQ(TakeMessages(), (Messages{{MessageId::NextLevel}, {MessageId::Quit}}));
}

TEST_F(MessagesTest, ClicksCarryShiftAndStayOnTheScreen)
{
    SDL_SetModState(KMOD_LSHIFT);
    PushMouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, {5, 7});
    PushMouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_MIDDLE, {5, 7});
    PushMouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, {700, 500});
    // The first value adds 2 for the right button and 4 for shift; on release shift alone remains.
    // The second holds y in the high half and x in the low one, with 700, 500 pulled back to 639,
    // 479. The middle button gives nothing.
    EXPECT_EQ(TakeMessages(),
              (Messages{{MessageId::RightButtonDown, 6, 0x00070005}, {MessageId::LeftButtonUp, 4, 479 << 16 | 639}}));
}

TEST_F(MessagesTest, AWarpedPointerDoesNotEndControllerPlay)
{
    uiControllerActive = true;
    WarpMouse({100, 100});
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    // Whether the dummy driver reports the warp or not, one motion is in the queue.
    for (SDL_Event reported; SDL_PollEvent(&reported) != 0;) {
    }
    // The first motion after a warp is taken for the warp's own and ignored; the second counts as
    // the player's hand on the mouse.
    SDL_PushEvent(&motion);
    TakeMessages();
    EXPECT_TRUE(uiControllerActive);
    SDL_PushEvent(&motion);
    TakeMessages();
    EXPECT_FALSE(uiControllerActive);
}

} // namespace
} // namespace vrk
