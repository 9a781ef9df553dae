/*
 * Opens one SDL game controller at a time and turns its events into pad buttons and stick
 * positions. Joystick arrivals and removals lead to OpenFirstController, which drops an unplugged
 * controller before it looks for another. Axis events update the raw sticks, and UpdateSticks
 * publishes both in the shared leftStick and rightStick variables; triggers become button presses
 * instead.
 */
#include "miniwin/controller_sdl2.h"

#include <algorithm>
#include <cmath>

#include "miniwin/misc.h"

namespace vrk {
namespace {

struct ButtonPair {
    PadButton button;
    SDL_GameControllerButton sdlButton;
};

// Searched in both directions: PadButtonOf goes from SDL to the game, IsPadButtonDown the other
// way. The triggers are absent because SDL reports them as axes.
constexpr ButtonPair padButtonMap[] = {
    {PadButton::A, SDL_CONTROLLER_BUTTON_A},
    {PadButton::B, SDL_CONTROLLER_BUTTON_B},
    {PadButton::X, SDL_CONTROLLER_BUTTON_X},
    {PadButton::Y, SDL_CONTROLLER_BUTTON_Y},
    {PadButton::LeftStick, SDL_CONTROLLER_BUTTON_LEFTSTICK},
    {PadButton::RightStick, SDL_CONTROLLER_BUTTON_RIGHTSTICK},
    {PadButton::LeftShoulder, SDL_CONTROLLER_BUTTON_LEFTSHOULDER},
    {PadButton::RightShoulder, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER},
    {PadButton::Start, SDL_CONTROLLER_BUTTON_START},
    {PadButton::Back, SDL_CONTROLLER_BUTTON_BACK},
    {PadButton::DpadUp, SDL_CONTROLLER_BUTTON_DPAD_UP},
    {PadButton::DpadDown, SDL_CONTROLLER_BUTTON_DPAD_DOWN},
    {PadButton::DpadLeft, SDL_CONTROLLER_BUTTON_DPAD_LEFT},
    {PadButton::DpadRight, SDL_CONTROLLER_BUTTON_DPAD_RIGHT},
};

// About 2294 and 30473 of 32767. Together they make up the full travel, so a stick at its end
// still reaches 1.
constexpr float DeadZone = 0.07F * SDL_JOYSTICK_AXIS_MAX;
constexpr float LiveZone = 0.93F * SDL_JOYSTICK_AXIS_MAX;

// The gap between the two keeps a trembling trigger from firing again.
constexpr int TriggerPressedAbove = 16384;
constexpr int TriggerReleasedBelow = 8192;

struct RawStick {
    float x = 0;
    float y = 0;
};

SDL_GameController *gameController;
RawStick rawLeftStick;
RawStick rawRightStick;
bool leftTriggerDown;
bool rightTriggerDown;

// Below the dead zone the stick counts as centred, which also keeps a magnitude of 0 out of the
// division. Beyond it the length grows from 0: raw x 16384 with y 0 gives (16384 - 2294) / 30473,
// about 0.46.
void ApplyDeadZone(RawStick raw, float &x, float &y)
{
    const float magnitude = std::sqrt(raw.x * raw.x + raw.y * raw.y);
    const float scale = magnitude < DeadZone ? 0 : (magnitude - DeadZone) / magnitude / LiveZone;
    // A corner push of 32767 on both axes scales to about 1.02 each. Dividing both by the larger
    // keeps them within 1 without turning the direction.
    const float overshoot = std::max({1.0F, std::abs(raw.x * scale), std::abs(raw.y * scale)});
    x = raw.x * scale / overshoot;
    y = raw.y * scale / overshoot;
}

void UpdateSticks()
{
    ApplyDeadZone(rawLeftStick, leftStickX, leftStickY);
    ApplyDeadZone(rawRightStick, rightStickX, rightStickY);
}

// True at the moment at which the trigger becomes pressed.
bool UpdateTrigger(bool &down, int value)
{
    const bool wasDown = down;
    // 17000 presses the trigger, 10000 keeps it down, 8191 releases it, and 12000 after that does
    // not press it again.
    down = wasDown ? value >= TriggerReleasedBelow : value > TriggerPressedAbove;
    return down && !wasDown;
}

// A stick that was pushed when its controller was unplugged must not keep the hero walking.
void ForgetDetachedController()
{
    if (gameController == nullptr || SDL_GameControllerGetAttached(gameController))
        return;
    SDL_GameControllerClose(gameController);
    gameController = nullptr;
    rawLeftStick = rawRightStick = {};
    leftTriggerDown = rightTriggerDown = false;
    // The published sticks still hold the old push until this runs.
    UpdateSticks();
}

SDL_GameController *OpenControllerAt(int controllerIndex)
{
    SDL_Log("Initializing joystick %d: %s", controllerIndex, SDL_JoystickNameForIndex(controllerIndex));
    char *mapping = SDL_GameControllerMappingForDeviceIndex(controllerIndex);
    SDL_Log("Opening gamepad %d: %s", controllerIndex, mapping != nullptr ? mapping : "");
    // SDL hands over ownership of the mapping text, so it is freed here; null is accepted.
    SDL_free(mapping);
    SDL_GameController *opened = SDL_GameControllerOpen(controllerIndex);
    CheckSdl(opened != nullptr);
    return opened;
}

void OpenFirstController()
{
    ForgetDetachedController();
    // A controller that is still open ends the loop at once and is kept. One that fails to open
    // leaves the pointer null, and the next index is tried.
    for (int index = 0; gameController == nullptr && index < SDL_NumJoysticks(); index++) {
        if (SDL_IsGameController(index))
            gameController = OpenControllerAt(index);
    }
    uiControllerActive = gameController != nullptr;
}

} // namespace

void OpenGameController(const SDL_Event &event)
{
    if (event.type == SDL_QUIT)
        QuitProgram();
    if (event.type == SDL_JOYDEVICEADDED || event.type == SDL_JOYDEVICEREMOVED)
        OpenFirstController();
}

bool IsControllerOpen()
{
    return gameController != nullptr;
}

PadButton PadButtonOf(const SDL_ControllerButtonEvent &event)
{
    for (const ButtonPair &pair : padButtonMap) {
        if (pair.sdlButton == event.button)
            return pair.button;
    }
    return PadButton::None;
}

bool IsPadButtonDown(PadButton button)
{
    for (const ButtonPair &pair : padButtonMap) {
        if (pair.button == button)
            return gameController != nullptr && SDL_GameControllerGetButton(gameController, pair.sdlButton) != 0;
    }
    // Reached for the triggers too, whatever their state.
    return false;
}

PadButton UpdateControllerAxis(const SDL_ControllerAxisEvent &event)
{
    const float value = event.value;
    switch (event.axis) {
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
        return UpdateTrigger(leftTriggerDown, event.value) ? PadButton::LeftTrigger : PadButton::None;
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
        return UpdateTrigger(rightTriggerDown, event.value) ? PadButton::RightTrigger : PadButton::None;
    case SDL_CONTROLLER_AXIS_LEFTX:
        rawLeftStick.x = value;
        break;
    case SDL_CONTROLLER_AXIS_LEFTY:
        // SDL counts y downwards; the sign is turned so that up is positive.
        rawLeftStick.y = -value;
        break;
    case SDL_CONTROLLER_AXIS_RIGHTX:
        rawRightStick.x = value;
        break;
    case SDL_CONTROLLER_AXIS_RIGHTY:
        rawRightStick.y = -value;
        break;
    default:
        break;
    }
    UpdateSticks();
    return PadButton::None;
}

} // namespace vrk
