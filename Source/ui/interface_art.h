// The pictures of the in-game interface, and the frames and markers that several panels share.
#pragma once

#include <cstdint>

#include "base/point.h"
#include "engine/sprite.h"

namespace vrk {

// Once a game, before the first level is built: the inventory and text-box pictures; resets help and automap zoom.
void LoadInventoryArt();

// Once a game, after the first level is built: all other panel pictures; closes every panel.
void LoadInterfaceArt();

// At the end of a game: all of the above and the in-game menu's pictures.
void FreeInterfaceArt();

extern SpriteFile panelFontCel;
extern SpriteFile speechFontCel;
extern SpriteFile speechBoxCel;
extern SpriteFile shopBoxCel;
extern SpriteFile shopSpinnerCel;
extern SpriteFile textSlideCel; // message box borders and scroll bar pieces
extern SpriteFile inventoryPanelCel;
extern SpriteFile characterPanelCel;
extern SpriteFile charButtonCel;
extern SpriteFile questLogCel;
extern SpriteFile spellIconCel;
extern SpriteFile spellBookCel;
extern SpriteFile spellBookTabCel;
extern SpriteFile spellBookIconCel;
extern SpriteFile goldSplitCel;
extern SpriteFile durabilityIconCel;
extern SpriteFile talkButtonCel;

// All positions below are in the back buffer.

// The full-width framed box of speech, help and the wide shop pages.
void DrawSpeechTextBackdrop();

// The half-width framed box, with its left edge at the given column.
void DrawNarrowTextBackdrop(int left);

// Blacks out every other pixel, starting with the top-left one.
void DarkenArea(Rect area);

// Rules off a text box by copying three rows of its top border, from the given column, down to the given row.
void DrawTextBoxSeparator(Point position, int width);

// Steps a looping animation of eight frames, if its time has come.
void AdvanceMarker(int &frame, uint32_t &lastStep);

// The small spinning marker beside a focused line.
extern int shopSpinnerFrame;
void DrawSpinner(Point position);
void AdvanceSpinner(); // by one frame, if its time has come

} // namespace vrk
