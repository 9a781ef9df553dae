// The animated star map that a quest item shows over the whole view.
#pragma once

namespace vrk {

// How far the stars have moved, which decides how many of the pictures are shown. Saved with the game.
extern int questTimer;

void OpenFullScreenMap();
void CloseFullScreenMap();
void DrawMapPicture();

} // namespace vrk
