// The art that an error dialog needs, made in code so that it is there when the game's data is not.
#pragma once

#include "KavrothUI/art.h"

namespace vrk {

Palette BuiltInPalette();

// These two take their colours from the palette in use: make them after it is chosen.
UiPicture MakeErrorFrame(int width, int height);
UiPicture MakeDialogButton(); // released, then pressed

constexpr int DialogButtonWidth = 110;
constexpr int DialogButtonHeight = 28;

} // namespace vrk
