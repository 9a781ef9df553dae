// A controller has no pointer to aim with: its buttons act on what is nearest, and for choice in front of the hero.
#pragma once

namespace vrk {

// Replaces the hover state that the pointer gave.
void ChooseControllerTarget();

// Whether the hover cell is that of a portal, stairs or a quest entrance that was chosen.
bool IsGateTargeted();

} // namespace vrk
