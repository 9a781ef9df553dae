// The running game as the layers beneath it see it: its plain flags, and the few things that they may ask of it.
// The game implements them; this is the one header through which the layers beneath it reach it.
#pragma once

#include <cstdint>

#include "port/messages.h"
#include "ui/panel_state.h"
#include "world/levels/level.h"

namespace vrk {

constexpr uint32_t TickMilliseconds = 50;

extern bool gameLoopRunning;     // cleared to end the game
extern bool runGameAgain;        // whether the selection screens follow this game, or the program's end
extern bool firstGameStart;      // no game has begun since the main menu was left
extern bool playEndingCinematic; // the game ends in victory
extern uint32_t nextTickTime;    // clock milliseconds
extern uint32_t gameTickCount;

// Builds and populates the level that the level identity names. `firstEntry` also loads what lasts a whole game.
void LoadCurrentLevel(bool firstEntry, LevelEntry entry);
// Frees what LoadCurrentLevel loaded for the level. A second call does nothing.
void FreeLevelResources();

// Closes everything that Escape closes, all at once. False when nothing was open.
bool HandleEscapeKey();

// In a multiplayer game, writes the local hero now and starts the period of the regular saves afresh.
void SaveMultiplayerHero();

// Dispatches the waiting window messages, so that the window stays alive during a long job.
void PumpLoadingMessages();

// While one of these lives, window messages go to DisabledInputWindowProc and input is ignored.
class InputDisabledScope {
public:
    InputDisabledScope();
    ~InputDisabledScope();
    InputDisabledScope(const InputDisabledScope &) = delete;
    InputDisabledScope &operator=(const InputDisabledScope &) = delete;

private:
    WindowProc previous_;
};

// What play asks of the running game: the few acts that need the screen, the input or the game loop.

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
// Moves the pointer into the first cell of the pack, for a controller.
void FocusInventory();

// The panels that play opens and closes; the game passes each act on to its panel.

// The in-game menu over the death screen: it opens there in a single-player game, and leaving the screen closes it,
// whatever it shows by then.
void OpenDeathMenu();
void CloseDeathMenu();

// The dialog that takes part of a gold pile into the hand. It names the pile by its carried-item number: whatever
// changes the pack must close it.
void OpenGoldSplit(int number, int pile);
void CloseGoldSplit();

// The star map over the whole view.
void ShowStarMap();

// The chat line of a multiplayer game.
void CloseChatLine();

// A shop or talk page, in place of the side panels.
void ShowShopPage(ShopPage page);

} // namespace vrk
