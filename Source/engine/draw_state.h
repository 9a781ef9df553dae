// What all drawers share: the clip window and the current light.
#pragma once

#include "port/video.h"

namespace vrk {

// The rows of the screen above the control panel.
constexpr int ViewHeight = 352;

// The clip window, as offsets into the back buffer. A run of pixels is drawn or dropped whole, by where it starts.
extern int drawClipStart;
extern int drawClipEnd;

// Limits drawing to the buffer rows firstRow .. endRow - 1.
void SetClipRows(int firstRow, int endRow);
// Back to the whole screen.
void ResetClip();

// The light-table row of the lit drawers: 0 is full light.
extern int lightIndex;
// Whether the wall being drawn lets every other pixel behind it show.
extern bool seeThroughActive;

} // namespace vrk
