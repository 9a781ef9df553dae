// What all drawers share: the shape of the back buffer, the clip window and the current light.
#pragma once

#include "base/point.h"

namespace vrk {

// The screen lies inside a larger buffer, whose margins take what runs over its edges.
constexpr int BufferPitch = 768;
constexpr int BufferRows = 656;
constexpr int ScreenLeft = 64;
constexpr int ScreenTop = 160;
constexpr int ScreenWidth = 640;
constexpr int ScreenHeight = 480;
// The rows of the screen above the control panel.
constexpr int ViewHeight = 352;

// Drawers take back-buffer positions; the pointer and the interface's layout are in screen positions.
constexpr Point ScreenToBuffer(Point screen)
{
    return {screen.x + ScreenLeft, screen.y + ScreenTop};
}

constexpr int BufferOffset(Point position)
{
    return position.y * BufferPitch + position.x;
}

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
