// Bringing the game screen up to date.
#pragma once

#include "base/point.h"

namespace vrk {

// The command line's frame-rate display.
extern bool showFps;

// One whole frame: view, panels and cursor.
void DrawAndPresentFrame();
// Presents the back buffer as it is, with the cursor.
void PresentGameScreen();
// Copies an area of the screen from the back buffer to the same place on the output.
void BlitScreenArea(Rect area);
// Fills the screen area of the back buffer with black.
void ClearViewBuffer();

// One step of the lava, water or blood colours, if the level has any and the setting is on. Once a tick.
void CycleColours();

} // namespace vrk
