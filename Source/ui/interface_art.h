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

// The columns of a framed box; all have the same rows.
struct TextBoxColumns {
    static constexpr int Margin = 8;

    int left;
    int width;

    constexpr int textLeft() const { return left + Margin; }
    constexpr int textWidth() const { return width - 2 * (Margin - 1); }
};

constexpr TextBoxColumns WideTextBox = {88, 591};   // speech, help and the shops' lists
constexpr TextBoxColumns LeftTextBox = {88, 271};   // a unique item's powers
constexpr TextBoxColumns RightTextBox = {408, 271}; // the shops' menus

void DrawSpeechTextBackdrop(); // WideTextBox
void DrawNarrowTextBackdrop(TextBoxColumns box);

// Blacks out every other pixel, starting with the top-left one.
void DarkenArea(Rect area);

// Rules off a text box with a copy of its top border, on one of its text lines.
void DrawTextBoxSeparator(TextBoxColumns box, int line);

// Steps a looping animation of eight frames, if its time has come.
void AdvanceMarker(int &frame, uint32_t &lastStep);

// The small spinning marker beside a focused line.
extern int shopSpinnerFrame;
void DrawSpinner(Point position);
void DrawSpinnersAround(int left, int right, int row); // of a text
void AdvanceSpinner();                                 // by one frame, if its time has come

} // namespace vrk
