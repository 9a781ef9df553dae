// The strip below the view: its picture, flasks and buttons.
#pragma once

#include "base/point.h"
#include "ui/panel_layout.h"

namespace vrk {

extern int panelButtonCount; // 6, or 8 in multiplayer
extern bool panelButtonDown; // some button is held

void LoadControlPanel();
void FreeControlPanel();

// Presses the button under the pointer, or opens the spell selector from the current-spell icon.
void PressControlPanel(Point pointer);

// A dead hero can press the menu and talk buttons only.
void PressControlPanelWhileDead(Point pointer);

// A held button acts if the pointer is still on it; any but the menu's own also closes the in-game menu.
void ReleaseControlPanel(Point pointer);

// Works out the local player's two flask levels.
void UpdateFlaskFills();

// Copies a screen area of the panel's bare picture back into the back buffer.
void RestoreControlPanel(Rect area);

// The flasks' tops, which stand over the view: the last step of composing a frame.
void DrawFlasks();

// After composing a frame: the parts whose redraw flag is set and the talk line; with whole, the picture under them
// and the info box first. The flags are left for the caller to clear.
void DrawControlPanel(bool whole);

} // namespace vrk
