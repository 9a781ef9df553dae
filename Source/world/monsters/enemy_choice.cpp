// Whom a monster fights.
#include "world/levels/level.h"
#include "world/levels/map.h"
#include "world/monsters/modes.h"
#include "world/players/player.h"

namespace vrk {
namespace {

// Picks the enemy of one monster by running through the players and then the other monsters,
// keeping the best candidate so far. IsTarget filters out those that may not be fought, and
// Consider ranks the rest: the same room first, then the shorter distance. The winner is written
// to the monster's flags, enemy index and enemy cell.
struct Candidate {
    int index = -1;
    bool isMonster = false;
    Point futureCell;
    int distance = 0;
    bool sameRoom = false;
};

// Of two that are equally good, the earlier stays.
template <class Figure>
void Consider(Candidate &best, const Monster &chooser, const Figure &figure, int index, bool isMonster)
{
    const int distance = CellDistance(chooser.cell(), figure.cell());
    const bool sameRoom = transMap[chooser.cell()] == transMap[figure.cell()];
    // A room mate 9 cells away replaces a stranger 3 cells away, and no stranger replaces a room
    // mate. The index is tested first because an empty candidate has distance 0, which nothing
    // could beat.
    if (best.index < 0 || (sameRoom == best.sameRoom ? distance < best.distance : sameRoom))
        best = {index, isMonster, figure.futureCell(), distance, sameRoom};
}

bool IsTarget(const Player &player)
{
    // With several players, one without hit points is passed over; a single player is still
    // chosen.
    return player.active && player.dungeonLevel == currentLevel && !player.levelChanging
           && (IsSinglePlayer() || player.hitPoints != 0);
}

bool Shoots(const Monster &monster)
{
    using enum MonsterAi;
    return monster.aiSlot == SkelBow || monster.aiSlot == Archer || monster.aiSlot == Succubus
           || monster.aiSlot == RodivurHelp;
}

// A golem fights any monster; the others fight a golem that they can reach.
bool IsTarget(const Monster &other, const Monster &chooser)
{
    const bool hostile = chooser.flags.has(MonsterFlag::Golem)
                         || (other.flags.has(MonsterFlag::Golem)
                             && (Shoots(chooser) || CellDistance(chooser.cell(), other.cell()) <= 1));
    return hostile && &other != &chooser && !other.isParked() && !(other.hasSomethingToSay() && other.isTalker());
}

} // namespace

void M_ChooseEnemy(int index)
{
    Monster &monster = monsters[index];
    Candidate best;
    for (int pnum = 0; pnum < MaxPlayers && !monster.flags.has(MonsterFlag::Golem); pnum++) {
        if (IsTarget(players[pnum]))
            Consider(best, monster, players[pnum], pnum, false);
    }

    // Only the golem slots, which head the list, can hold an enemy of an ordinary monster.
    const std::span<const int> all = ActiveMonsters();
    // The size is compared first because first() must not be asked for more elements than the list
    // has.
    const bool golemsOnly = !monster.flags.has(MonsterFlag::Golem) && all.size() > GolemSlots;
    for (const int other : golemsOnly ? all.first(GolemSlots) : all) {
        if (IsTarget(monsters[other], monster))
            Consider(best, monster, monsters[other], other, true);
    }

    // When nobody qualifies, only this flag changes; the old index and cell stay, so NoEnemy has
    // to be checked before they are relied on.
    monster.flags.set(MonsterFlag::NoEnemy, best.index < 0);
    if (best.index >= 0) {
        monster.flags.set(MonsterFlag::EnemyIsMonster, best.isMonster);
        monster.enemy = best.index;
        // The cell that a walking target is heading for, so that attacks are aimed where it will
        // be.
        monster.setEnemyCell(best.futureCell);
    }
}

} // namespace vrk
