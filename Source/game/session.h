// Playing games: from the selection screens, through the game loop, and back.
#pragma once

#include <string>

namespace vrk {

inline constexpr const char *ProgramName = "Duskhollow";

extern const std::string programTitleText;
extern const std::string versionText;

// Runs one game after another. True when the user backed out to the main menu, false when the program is to end.
bool RunGame(bool singlePlayer);

// The stages of one game, once StartNetGame has chosen the hero and the seeds.
void BeginGame();
void RunGameLoopPass(); // messages, any tick that is due, and a frame
void EndGame();

// A pass without its frame. False when the game is over.
bool AdvanceGame();

// Shows a level that has just been loaded behind a faded screen.
void RevealLevel();

} // namespace vrk
