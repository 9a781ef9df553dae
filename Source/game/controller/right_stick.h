// The right stick, which stands in for the mouse, or scrolls the automap while that is shown.
#pragma once

namespace vrk {

// Once a pass of the game loop.
void ApplyRightStick();

} // namespace vrk
