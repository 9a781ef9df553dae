// The left stick and the d-pad: they walk the hero, or move the pointer about an open panel.
#pragma once

namespace vrk {

// Once a tick.
void ApplyControllerMovement();

} // namespace vrk
