/*
 * Holds the state that identifies the current level and builds its map. CreateLevel first resets
 * the shared transparency, set piece and theme state. The town then takes a branch of its own,
 * while a dungeon gets the generator for `levelType`, and its triggers and palette only after
 * that.
 */
#include "world/levels/level.h"

#include "engine/palette.h"
#include "engine/random.h"
#include "port/fatal.h"
#include "world/levels/generators/generators.h"
#include "world/levels/map.h"
#include "world/levels/themes.h"
#include "world/levels/triggers.h"

namespace vrk {

int currentLevel;
LevelType levelType;
bool setLevelActive;
SetLevel setLevelNumber;
LevelType setLevelType;
Difficulty gameDifficulty;
int maxPlayers = 1;

std::array<uint32_t, LevelCount> levelSeeds;
std::array<LevelType, LevelCount> levelTypes;

namespace {

void GenerateDungeon(LevelEntry entry)
{
    // Seeding right before the generator ties the layout to the level's own seed, whatever random
    // numbers were drawn earlier.
    SetSeed(levelSeeds[currentLevel]);
    switch (levelType) {
    case LevelType::Cathedral:
        GenerateCathedral(entry);
        break;
    case LevelType::Catacombs:
        GenerateCatacombs(levelSeeds[currentLevel], entry);
        break;
    case LevelType::Caves:
        GenerateCaves(entry);
        break;
    case LevelType::Hell:
        GenerateHell(entry);
        break;
    default:
        FatalError("CreateLevel");
    }
}

} // namespace

void CreateLevel(LevelEntry entry)
{
    ResetTransparency();
    // With an empty rectangle, MarkSetPiecePopulated marks nothing unless the generator sets one.
    SetSetPieceRect({});
    themeRoomCount = 0;

    if (IsInTown()) {
        BuildTown(entry);
        BuildTriggers();
        ReadPaletteFile("Levels\\TownData\\Town.pal");
        return;
    }
    GenerateDungeon(entry);
    MarkSetPiecePopulated();
    BuildTriggers();
    ReserveAreaAroundTriggers();
    LoadRandomLevelPalette(ToInt(levelType));
}

} // namespace vrk
