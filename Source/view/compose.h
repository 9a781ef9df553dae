// Composing the game screen in the back buffer, whose lock the caller holds.
#pragma once

#include "base/point.h"

namespace vrk {

// The level around a cell, and over it every open panel and overlay.
void ComposeFrame(Point viewCell);
// The level alone, in the part of the view that the side panels leave free.
void DrawLevelView(Point viewCell);

} // namespace vrk
