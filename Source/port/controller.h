// The state of the game controller.
#pragma once

#include <cstdint>

#include "port/messages.h"

namespace vrk {

enum class PadButton : uint8_t {
    None = 0,
    LeftTrigger = 2,
    RightTrigger,
    A,
    B,
    X,
    Y,
    LeftStick,
    RightStick,
    LeftShoulder,
    RightShoulder,
    Start,
    Back,
    DpadUp,
    DpadDown,
    DpadLeft,
    DpadRight,
};

// The last input came from a controller: the pointer is hidden and targets are chosen for the player.
extern bool uiControllerActive;

// -1..1 outside the dead zone, y positive upwards.
extern float leftStickX;
extern float leftStickY;
extern float rightStickX;
extern float rightStickY;

// False without a controller, and for the triggers.
bool IsPadButtonDown(PadButton button);

// Provided by the game. The platform calls it when a trigger, A, B, X, Y or a shoulder button is pressed during
// ordinary play, and delivers the message that it returns. The platform itself turns the other buttons into keys
// and clicks, and all of them while a shop, a menu, a text or a cinematic has the input.
WindowMessage RunPadAction(PadButton button);

} // namespace vrk
