// Taking the waiting window messages and handing them to the current window procedure.
#pragma once

#include "port/messages.h"

namespace vrk {

// During play. The quit message ends the game loop, and the program after it.
void PumpGameMessages();

// The window procedure of loading screens. It follows the buttons, so that none seems held afterwards.
int DisabledInputWindowProc(const WindowMessage &message);

// Ends the running game, and the program once the game is torn down.
void RequestQuit();

} // namespace vrk
