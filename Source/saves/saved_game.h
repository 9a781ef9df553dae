// Saving and loading a single-player game, and the levels that the hero has left.
#pragma once

namespace vrk {

extern bool savedGameExists;

// "Save Game". It replaces the previous save in one step; when that fails the player is told, and the old save stands.
bool SaveCurrentGame();

// `firstLoad` is set when a game starts from the main menu.
void LoadSavedGame(bool firstLoad);

// Stores the level that is being left, and marks it visited.
void SaveCurrentLevel();

// Replaces what the level's set-up has placed with the level as it was left.
void LoadSavedLevel();

// Whether the hero has left the level, a dungeon level or LevelCount + a set level as the save's entries count them:
// he has been there, and is not there now.
bool HasLeftStoredLevel(int level);

// Whether the save holds every level that the hero has left and will find as he left it when he goes there again, each
// in an entry that decodes and whose stream reads as that level's. Only the level he is on is built without one.
bool HoldsLevelsLeft();

// Forgets the levels left since the last "Save Game", for a new game.
void DropTempLevels();

} // namespace vrk
