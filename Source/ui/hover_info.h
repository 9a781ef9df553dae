// What the info box says about the thing under the pointer.
#pragma once

#include "base/point.h"

namespace vrk {

// The texts of the buttons and the current spell, for a pointer on the control panel. The belt is left to the caller.
void DescribeControlPanelAt(Point pointer);

// Describes the held item or the target in the view, and draws the box.
void DrawHoverInfo();

} // namespace vrk
