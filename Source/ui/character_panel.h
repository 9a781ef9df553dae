// The hero's figures, the buttons that spend stat points, and the "Level Up" button.
#pragma once

#include "base/point.h"

namespace vrk {

extern bool statButtonsActive; // a stat button is held
extern bool levelUpPressed;

void ResetCharacterPanel();
void DrawCharacterPanel();
void DrawLevelUpButton();

void PressStatButtons(Point pointer);
void ReleaseStatButtons(Point pointer); // spends a point; does nothing unless a button is held

// Returns whether the button is now held, in which case the click goes no further.
bool PressLevelUpButton(Point pointer);
void ReleaseLevelUpButton(Point pointer);

} // namespace vrk
