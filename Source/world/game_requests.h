// What play asks of the running game above it: the few acts that need the screen, the input or the game loop.
// The game implements them.
#pragma once

namespace vrk {

// Interrupts play for a cinematic that cannot be skipped, and fades back into the game.
void PlayCutscene(const char *fileName);
// Ends the game in victory: the ending plays once the game loop has stopped.
void HandOffToEnding();

// Starts or stops the walk that follows a held left button.
void SetRepeatWalk(bool start);
// Uses the armed targeting cursor on what is pointed at. True if that took the click.
bool ApplyCursorAction();

// Moves the pointer to the first attribute that can be raised, for a controller.
void FocusCharacterPanel();

} // namespace vrk
