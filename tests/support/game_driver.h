// Starting and running real games on the test port, at full speed.
#pragma once

#include <string>

#include "port/messages.h"
#include "world/levels/level.h"
#include "world/players/hero_class.h"

namespace vrk::test {

struct GameOptions {
    HeroClass heroClass = HeroClass::Warrior;
    uint32_t seed = 1;
    int level = TownLevel;
    bool multiplayer = false;
    Difficulty difficulty = Difficulty::Normal;
    std::string name = "Tester";
};

// Creates the hero and starts a new game, the way the menus do. A game that is running is ended first.
void StartGame(const GameOptions &options = {});
// The same for a single-player hero that exists, continuing his saved game.
void ContinueSavedGame(const std::string &name = "Tester");
// Or starting a new game with him.
void StartNewGameWith(const std::string &name = "Tester");
// Tears the running game down, if there is one.
void StopGame();

// Each tick is preceded by the window messages, level changes among them. Both stop early when the game ends.
void RunTicks(int count);
void RunFrames(int count); // draws after every tick

// Runs ticks until the condition holds; false if it still does not after `maxTicks`.
template <class Condition> bool RunUntil(Condition condition, int maxTicks = 1000)
{
    for (; maxTicks > 0 && !condition(); maxTicks--)
        RunTicks(1);
    return condition();
}

// Takes the hero straight there, storing the level that he leaves, and lets him arrive as by the stairs from above.
void GoToLevel(int level);
void GoToSetLevel(SetLevel level); // by way of its quest's level

// Stands the hero on a cell, with his light, his sight and the view.
void PlaceHero(Point cell);

// Real input, which has been handled on return.
void MovePointer(Point position);
void Click(Point position, bool withShift = false);
void RightClick(Point position);
void PressKey(VirtualKey key);

// The screen position of the middle of a cell, with the hero standing and no panel open.
Point ScreenPositionOf(Point cell);

} // namespace vrk::test
