// Moving the pointer from slot to slot and button to button with a controller.
#pragma once

#include "base/point.h"

namespace vrk {

// Moves to the next place of the open panel in the direction pushed. False when no such panel is open.
bool MovePanelFocus(Point push);

} // namespace vrk
