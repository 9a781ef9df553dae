/*
 * Turns the local player's share of a kill into experience and then into levels. The experience is
 * split evenly among the players who hit the monster, scaled by the difference in level and, in
 * company, capped. Each level gained adds attribute points and refills life and, unless an item
 * forbids it, mana. The new level is sent out once, after the last gain.
 */
#include "world/players/experience.h"

#include <algorithm>
#include <bit>

#include "net/send.h"
#include "port/controller.h"
#include "ui/panel_state.h"
#include "world/players/player.h"
#include "world/running_game.h"

namespace vrk {
namespace {

constexpr int PointsPerLevel = 5;

int PointsMissingToMaxima(const Player &player)
{
    int missing = 0;
    for (const Attribute which : EnumValues<Attribute>())
        missing += classMaxStats[player.heroClass][which] - player.baseAttribute(which);
    return missing;
}

// A single-player hero gains a 64th more.
int GainPerLevel(const Player &player, HeroClass weakAtThis)
{
    // In a single-player game a Warrior gains 129 life and 65 mana, in 64ths.
    return (player.heroClass == weakAtThis ? OnePoint : 2 * OnePoint) + (IsSinglePlayer() ? 1 : 0);
}

void GainLife(Player &player)
{
    const int gain = GainPerLevel(player, HeroClass::Sorcerer);
    player.hitPoints = player.maxHitPoints += gain;
    player.baseHitPoints = player.baseMaxHitPoints += gain;
    redrawLifeFlask = true;
}

void GainMana(Player &player)
{
    const int gain = GainPerLevel(player, HeroClass::Warrior);
    player.maxMana += gain;
    player.baseMaxMana += gain;
    if (!player.itemFlags.has(ItemSpecialFlag::NoMana)) {
        player.mana = player.maxMana;
        player.baseMana = player.baseMaxMana;
    }
    redrawManaFlask = true;
}

void GainLevel(Player &player)
{
    player.charLevel++;
    player.reserved2++;
    const int missing = PointsMissingToMaxima(player);
    // Near the class maxima the points are set to what can still be spent: with 3 missing he has
    // 3, not 5 more.
    player.statPoints = missing < PointsPerLevel ? missing : player.statPoints + PointsPerLevel;
    player.nextLevelExperience = experienceTable[player.charLevel];
    GainLife(player);
    GainMana(player);
    if (uiControllerActive)
        FocusCharacterPanel();
}

// A tenth more or less for each level between monster and hero. With company, nobody is carried up too fast.
int64_t ScaleExperience(int share, int monsterLevel, int charLevel)
{
    // A share of 100 becomes 120 for a monster two levels above the hero, and 0 for one ten or
    // more below.
    const auto scaled = std::max<int64_t>(static_cast<int64_t>(share * (1.0 + (monsterLevel - charLevel) / 10.0)), 0);
    if (IsSinglePlayer())
        return scaled;
    constexpr int FewestKillsPerLevel = 20;
    constexpr int MostPerCharLevel = 200;
    // At level 1 the cap is min(2000 / 20, 200) = 100; at level 10 it is min(4170, 2000) = 2000.
    return std::min<int64_t>(scaled,
                             std::min(experienceTable[charLevel] / FewestKillsPerLevel, MostPerCharLevel * charLevel));
}

} // namespace

void AddPlrExperience(int monsterLevel, int experience, unsigned hitByMask)
{
    Player &player = CheckedPlayer(myPlayerIndex, "AddPlrExperience");
    // Bits beyond the last player would make the shares too small. Past the next test the local
    // bit is set, so the division can't be by zero.
    hitByMask &= (1U << MaxPlayers) - 1;
    if ((hitByMask & 1U << myPlayerIndex) == 0 || player.hitPoints <= 0)
        return;

    const int64_t gain = ScaleExperience(experience / std::popcount(hitByMask), monsterLevel, player.charLevel);
    player.experience = static_cast<int32_t>(std::min<int64_t>(player.experience + gain, MaxExperience));
    if (player.experience >= experienceTable[MaxCharLevel - 1]) {
        player.charLevel = MaxCharLevel;
        return;
    }
    // One kill can bring several levels. The return above ensures that the loop stops before it
    // runs off the table.
    while (player.experience >= experienceTable[player.charLevel])
        GainLevel(player);
    SendCommandParam(CommandId::CmdSetCharLevel, player.charLevel, SendPriority::Normal);
}

} // namespace vrk
