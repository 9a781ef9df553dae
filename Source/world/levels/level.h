// The identity of the current level, and what is known about every level of the running game.
#pragma once

#include <array>
#include <cstdint>

namespace vrk {

constexpr int TownLevel = 0;
constexpr int FirstCatacombsLevel = 5;
constexpr int FirstCavesLevel = 9;
constexpr int FirstHellLevel = 13;
constexpr int ArchbishopLevel = 15;
constexpr int FinalLevel = 16;
constexpr int LevelCount = FinalLevel + 1;

enum class LevelType : int8_t {
    None = -1,
    Town,
    Cathedral,
    Catacombs,
    Caves,
    Hell,
    Count,
};

enum class Difficulty : uint8_t {
    Normal,
    Nightmare,
    Hell,
    Count,
};

// How a level is entered; decides where the hero arrives.
enum class LevelEntry : int32_t {
    EntryMain,     // down the stairs, a new game, or back to town after a revival
    EntryPrevious, // up the stairs
    EntrySetLevel,
    EntryReturnFromSetLevel,
    EntryLoadGame,
    EntryPortal,
    EntryTownWarpDown,
    EntryTownWarpUp,
};
using enum LevelEntry;

// The hand-made levels behind the quest entrances.
enum class SetLevel : uint8_t {
    None,
    KingsTomb,
    BoneChamber,
    Labyrinth,
    PoisonedWater,
    UnholyAltar,
    Count,
};

extern int currentLevel;
extern LevelType levelType;
extern bool setLevelActive;
extern SetLevel setLevelNumber;
extern LevelType setLevelType; // of the set level about to be entered
extern Difficulty gameDifficulty;
extern int maxPlayers; // 1 in a single-player game

extern std::array<uint32_t, LevelCount> levelSeeds;
extern std::array<LevelType, LevelCount> levelTypes;

// Where the exit of the current set level leads.
extern int returnLevel;
extern LevelType returnLevelType;
extern int returnCellX;
extern int returnCellY;

inline bool IsSinglePlayer()
{
    return maxPlayers == 1;
}

inline bool IsInTown()
{
    return levelType == LevelType::Town;
}

inline bool IsOnSetLevel(SetLevel level)
{
    return setLevelActive && setLevelNumber == level;
}

// The town, then four levels of each dungeon type.
constexpr LevelType TypeOfLevel(int level)
{
    return static_cast<LevelType>((level + 3) / 4);
}

// Builds the map, triggers and palette of `currentLevel` (not a set level) from its seed. The tile data must be
// loaded.
void CreateLevel(LevelEntry entry);

// Builds set level `setLevelNumber` with its monsters, objects and exit. The tile data must be loaded.
void LoadSetLevel();

// The .DUN file whose monster and object layers the set level places; null for none.
const char *InhabitedMapOf(SetLevel level);

// Fills the return record for set level `setLevelNumber`, which is about to be entered.
void RememberSetLevelReturn();

// Makes the level and the view cell of the return record current.
void ApplySetLevelReturn();

} // namespace vrk
