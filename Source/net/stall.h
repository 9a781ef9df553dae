// Waiting for turns that don't come, and giving up on the players who owe them.
#pragma once

namespace vrk {

void ResetStall();

// One pass without the turns: shows the wait, after ten seconds drops somebody, after twenty ends the game.
void ContinueStall();
// Puts the wait on the screen.
void ShowStall();
// Takes it off again, if it is there.
void EndStall();

} // namespace vrk
