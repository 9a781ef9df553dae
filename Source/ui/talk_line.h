// The chat line of a multiplayer game, typed into the control panel.
#pragma once

#include "base/point.h"
#include "port/keys.h"

namespace vrk {

void ResetTalkLine(); // closed, and addressed to everyone
void OpenTalkLine();  // does nothing in single player
void CloseTalkLine();

// Each returns whether the line took the input, which a closed line never does.
bool HandleTalkLineKey(VirtualKey key);
bool TypeInTalkLine(char character);
bool PressTalkButtons(Point pointer);

void ReleaseTalkButtons(Point pointer);

void DrawTalkLine();

} // namespace vrk
