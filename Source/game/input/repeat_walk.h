// The walk that follows the pointer for as long as the left button is held. SetRepeatWalk starts and stops it.
#pragma once

namespace vrk {

// The walk has been aimed anew at least once, so the button is being held and not just clicked.
extern bool repeatWalkResent;

// Aims the walk at the hover cell again, if it is time to.
void RepeatWalkIfDue();

} // namespace vrk
