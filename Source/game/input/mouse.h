// Routing the mouse to the menu, panel or part of the world that is under it.
#pragma once

#include "port/messages.h"
#include "ui/cursor.h"

namespace vrk {

// A move, or a press or release of either button.
void OnPointerMessage(const WindowMessage &message);
void OnCaptureLost();

// One button counts at a time. Each returns false, and changes nothing, for a press while a button is held or for
// the release of one that is not.
bool HoldPointerButton(PointerButton button);
bool ReleasePointerButton(PointerButton button);

} // namespace vrk
