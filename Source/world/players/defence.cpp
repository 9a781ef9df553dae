/*
 * Supplies the numbers an attack on a player is decided by, and takes the damage off life and base
 * life together.
 */
#include "world/players/defence.h"

#include <algorithm>

#include "engine/random.h"
#include "ui/panel_state.h"
#include "world/players/player.h"

namespace vrk {

int RollToBlock(const Player &player)
{
    const bool ready = player.canBlock && (player.mode == PlayerMode::Stand || player.mode == PlayerMode::Attack);
    return ready ? RandomBelow(100) : NoBlockRoll;
}

int ChanceToBlock(const Player &player, int attackerLevel)
{
    // Capped at 100, which beats every real roll from 0 to 99 but still not NoBlockRoll.
    return std::min(player.baseBlockChance + player.dexterity + 2 * (player.charLevel - attackerLevel), NoBlockRoll);
}

int LeastChanceToBeHit(int usual)
{
    constexpr int FirstHarshLevel = 14;
    // Level 14 gives 20, 15 gives 25 and 16 gives 30, whatever `usual` is.
    return currentLevel >= FirstHarshLevel ? 20 + 5 * (currentLevel - FirstHarshLevel) : usual;
}

void WoundPlayer(int pnum, int damage)
{
    Player &player = players[pnum];
    if (pnum == myPlayerIndex) {
        player.hitPoints -= damage;
        player.baseHitPoints -= damage;
        redrawLifeFlask = true;
    }
    if (player.hitPoints > player.maxHitPoints) {
        player.hitPoints = player.maxHitPoints;
        player.baseHitPoints = player.baseMaxHitPoints;
    }
}

} // namespace vrk
