/*
 * Advances the game world by ticks. RunGameTicks asks RunTurnStep whether a tick may run, counts
 * it, seeds the monsters and updates the town or the dungeon, repeating in multiplayer while it is
 * behind. The hero's periodic save hangs on the same path.
 */
#include "game/tick.h"

#include <bit>

#include "game/controller/movement.h"
#include "game/input/cursor_target.h"
#include "net/net_game.h"
#include "port/clock.h"
#include "saves/hero_slots.h"
#include "ui/player_messages.h"
#include "world/items/floor_animation.h"
#include "world/levels/lighting.h"
#include "world/levels/quests.h"
#include "world/levels/triggers.h"
#include "world/missiles/missile.h"
#include "world/monsters/modes.h"
#include "world/monsters/monster.h"
#include "world/objects/object.h"
#include "world/players/player_tick.h"
#include "world/running_game.h"
#include "world/sounds/sounds.h"
#include "world/town/town_npc.h"

namespace vrk {
namespace {

constexpr int MaxTicksPerPass = 3;
constexpr int MaxTicksAfterLoad = 60;
constexpr uint32_t HeroSavePeriod = 60'000;

uint32_t lastHeroSaveTime;

// Every machine gives a monster the same seed in the same tick, so that it decides alike on all of them.
void SeedMonsters()
{
    constexpr int ToTopByte = 24;
    // Tick 1 gives 16777216, so monster 5 gets 16777221. Neighbouring ticks thus lie far apart,
    // while the low digits tell the monsters apart.
    const uint32_t base = std::rotl(gameTickCount, ToTopByte);
    for (Monster &monster : monsters)
        monster.aiSeed = static_cast<int32_t>(base + monster.index());
}

void UpdateTown()
{
    UpdateTownNpcs();
    AnimateFloorItems();
    UpdateMissiles();
}

void UpdateDungeon()
{
    UpdateMonsters();
    UpdateObjects();
    UpdateMissiles();
    AnimateFloorItems();
    // Light and sight come last, so that they follow what has moved in this tick.
    ProcessLightSources();
    ProcessVisionSources();
}

void SaveMultiplayerHeroIfDue()
{
    if (GetTicks() - lastHeroSaveTime > HeroSavePeriod)
        SaveMultiplayerHero();
}

void UpdateWorld()
{
    if (processPlayersEnabled)
        ProcessPlayers();
    if (IsInTown())
        UpdateTown();
    else
        UpdateDungeon();
    UpdateStreamedSound();
    ExpirePlayerMessages();
    CheckTriggers();
    CheckQuests();
    SaveMultiplayerHeroIfDue();
    ApplyControllerMovement();
}

} // namespace

void SaveMultiplayerHero()
{
    if (IsSinglePlayer())
        return;
    // Any save restarts the period, including the one made on a level change.
    lastHeroSaveTime = GetTicks();
    WriteLocalHero();
}

int32_t MillisecondsOverdue()
{
    // The signed difference stays right when the clock wraps round: 10 ms before the due time it
    // is -10.
    return static_cast<int32_t>(GetTicks() - nextTickTime);
}

void RunGameTicks(bool firstAfterLoad)
{
    int ticksLeft = IsSinglePlayer() ? 1 : firstAfterLoad ? MaxTicksAfterLoad : MaxTicksPerPass;
    do {
        // A refused turn ends the pass before the tick is counted, so gameTickCount moves only
        // with ticks that run.
        if (!RunTurnStep())
            return;
        gameTickCount++;
        SeedMonsters();
        if (UpdateCursorTarget())
            UpdateWorld();
    } while (--ticksLeft > 0 && gameLoopRunning && MillisecondsOverdue() >= 0);
}

} // namespace vrk
