/*
 * Plugs a virtual joystick into SDL and checks what the game makes of it: window messages in play,
 * actions in the menus, and the state of sticks and triggers. A change to the joystick is noticed
 * only when events are fetched, so the helpers set a button or axis and then call TakeMessages.
 * What a button means depends on global state such as the open shop page, which the tests set
 * directly.
 */
#include "port/controller.h"

#include "KavrothUI/events.h"
#include "port/cinematics.h"
#include "support/sdl/sdl_test.h"
#include "ui/panel_state.h"
#include "ui/shops/shop_page.h"

namespace vrk {
namespace {

using Messages = std::vector<WindowMessage>;

Messages Keystroke(VirtualKey key)
{
    return {KeyMessage(MessageId::KeyDown, key), KeyMessage(MessageId::KeyUp, key)};
}

class ControllerTest : public SdlTest {
protected:
    void SetUp() override
    {
        SdlTest::SetUp();
        OpenWindow();
        index_ = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX, 15, 0);
        joystick_ = SDL_JoystickOpen(index_);
        ASSERT_NE(joystick_, nullptr);
        // Fetching the messages lets the game see the new device, and also empties the queue for
        // the first comparison.
        TakeMessages();
        ASSERT_TRUE(uiControllerActive);
    }

    Messages Hold(SDL_GameControllerButton button, bool down)
    {
        SDL_JoystickSetVirtualButton(joystick_, button, down);
        return TakeMessages();
    }

    // Joins the messages of pressing and of letting go, in that order, to compare with a whole
    // keystroke.
    Messages Press(SDL_GameControllerButton button)
    {
        Messages messages = Hold(button, true);
        for (const WindowMessage &message : Hold(button, false))
            messages.push_back(message);
        return messages;
    }

    void Push(SDL_GameControllerAxis axis, int16_t value)
    {
        SDL_JoystickSetVirtualAxis(joystick_, axis, value);
        TakeMessages();
    }

    int index_ = 0;
    SDL_Joystick *joystick_ = nullptr;
};

TEST_F(ControllerTest, ButtonsBecomeKeysAndClicksInPlay)
{
    EXPECT_EQ(Press(SDL_CONTROLLER_BUTTON_START), Keystroke(VirtualKey::Escape));
    EXPECT_EQ(Press(SDL_CONTROLLER_BUTTON_BACK), Keystroke(VirtualKey::Q));
    EXPECT_EQ(Press(SDL_CONTROLLER_BUTTON_LEFTSTICK), Keystroke(VirtualKey::Tab));

    // In play the directional pad sends no message; its state is asked for instead.
    EXPECT_EQ(Hold(SDL_CONTROLLER_BUTTON_DPAD_UP, true), Messages{});
    EXPECT_TRUE(IsPadButtonDown(PadButton::DpadUp));
    EXPECT_FALSE(IsPadButtonDown(PadButton::DpadDown));

    // The pointer is placed by hand because the click carries its position.
    pointerX = 30;
    pointerY = 40;
    EXPECT_EQ(Press(SDL_CONTROLLER_BUTTON_RIGHTSTICK), (Messages{PointerMessage(MessageId::LeftButtonDown, {30, 40}),
                                                                 PointerMessage(MessageId::LeftButtonUp, {30, 40})}));
    EXPECT_FALSE(uiControllerActive);
}

TEST_F(ControllerTest, ShopsTextsAndCinematicsGetKeys)
{
    // The number stands for a shop page other than None; which one does not matter here.
    shopPage = static_cast<ShopPage>(1);
    EXPECT_EQ(Press(SDL_CONTROLLER_BUTTON_A), Keystroke(VirtualKey::Escape));
    EXPECT_EQ(Press(SDL_CONTROLLER_BUTTON_B), Keystroke(VirtualKey::Return));
    EXPECT_EQ(Press(SDL_CONTROLLER_BUTTON_DPAD_DOWN), Keystroke(VirtualKey::Down));
    shopPage = ShopPage::None;

    helpOpen = true;
    EXPECT_EQ(Press(SDL_CONTROLLER_BUTTON_B), Keystroke(VirtualKey::Space));
    // Help stays open beneath the quest log, yet B now gives Return instead of Space, so the log
    // takes precedence.
    questLogOpen = true;
    EXPECT_EQ(Press(SDL_CONTROLLER_BUTTON_A), Keystroke(VirtualKey::Space));
    EXPECT_EQ(Press(SDL_CONTROLLER_BUTTON_B), Keystroke(VirtualKey::Return));

    cinematicPlaying = true;
    // A cinematic gets a single character message, with no key going up, even though help and the
    // quest log are still open.
    EXPECT_EQ(Press(SDL_CONTROLLER_BUTTON_START), Messages{KeyMessage(MessageId::Character, VirtualKey::Escape)});
}

TEST_F(ControllerTest, ATriggerFiresAgainOnlyAfterItWasLetGo)
{
    // The joystick's axis spans twice the trigger's range.
    const std::pair<int, bool> steps[] = {{0, false},    {20000, true}, {10000, true},
                                          {30000, true}, {8000, true},  {17000, false}};
    for (const auto &[pull, panelOpen] : steps) {
        // A pull of 20000 becomes 2 * 20000 - 32768 = 7232 on the joystick. That opens the panel;
        // easing to 10000 is not letting go, so 30000 does nothing. At 8000 the trigger is ready
        // again, and 17000 closes the panel.
        Push(SDL_CONTROLLER_AXIS_TRIGGERLEFT, static_cast<int16_t>(2 * pull - 32768));
        EXPECT_EQ(characterPanelOpen, panelOpen) << pull;
    }
}

TEST_F(ControllerTest, SticksHaveADeadZoneAndRestWhenUnplugged)
{
    Push(SDL_CONTROLLER_AXIS_LEFTX, 2293);
    EXPECT_EQ(leftStickX, 0);
    // What lies beyond the dead zone is stretched over the full range: (17530 - 2293) / (32767 -
    // 2293) = 0.5.
    Push(SDL_CONTROLLER_AXIS_LEFTX, 17530);
    EXPECT_NEAR(leftStickX, 0.5, 0.001);
    // SDL counts up as negative, so the sign is turned; the result must be held to 1, as 32768 /
    // 32767 is slightly more.
    Push(SDL_CONTROLLER_AXIS_RIGHTY, -32768);
    EXPECT_FLOAT_EQ(rightStickY, 1);

    // The left stick is still pushed when the device goes, and without a reset it would stay so.
    SDL_JoystickDetachVirtual(index_);
    TakeMessages();
    EXPECT_EQ(leftStickX, 0);
    EXPECT_FALSE(uiControllerActive);
}

TEST_F(ControllerTest, InTheMenusAGoesBackAndBSelects)
{
    for (const auto &[button, expected] :
         {std::pair{SDL_CONTROLLER_BUTTON_A, MenuAction::Back}, std::pair{SDL_CONTROLLER_BUTTON_B, MenuAction::Select},
          std::pair{SDL_CONTROLLER_BUTTON_Y, MenuAction::None}}) {
        SDL_JoystickSetVirtualButton(joystick_, button, true);
        MenuAction action = MenuAction::None;
        // A press may yield several events, so the queue is drained and the last real action kept.
        for (UiEvent event; UiPollEvent(event);)
            action = event.action != MenuAction::None ? event.action : action;
        EXPECT_EQ(action, expected);
    }
}

} // namespace
} // namespace vrk
