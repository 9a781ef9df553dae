/*
 * Ties minions to their unique leader and keeps the pack together as it moves and wakes.
 * KeepsPackTogether vets a step beforehand; GroupUnity first brings a minion's relation up to date
 * and then spreads the alarm. Both depend on `leaderRelation` and the leader's `packSize`, which
 * SetRelation changes together.
 */
#include "world/monsters/pack.h"

#include "world/monsters/mode_steps.h"
#include "world/monsters/movement.h"

namespace vrk {
namespace {

bool Follows(const Monster &minion, const Monster &leader)
{
    return minion.leaderRelation == LeaderRelation::Following && minion.leader == leader.index();
}

int CountFollowersAround(const Monster &leader, Point centre)
{
    int count = 0;
    for (const Point cell : PointsAround(centre, PackRadius)) {
        const int occupant = OccupantIndex(monsterMap.valueOr(cell, 0));
        // A walking minion marks two cells, and counts on the one that it is bound for.
        if (occupant >= 0 && Follows(monsters[occupant], leader) && monsters[occupant].futureCell() == cell)
            count++;
    }
    return count;
}

// The leader's `packSize` counts exactly the minions that follow.
void SetRelation(Monster &minion, LeaderRelation relation)
{
    // The old relation is taken off before the new one is counted, so setting Following twice
    // leaves `packSize` unchanged.
    if (minion.leaderRelation == LeaderRelation::Following)
        monsters[minion.leader].packSize--;
    if (relation == LeaderRelation::Following)
        monsters[minion.leader].packSize++;
    minion.leaderRelation = relation;
}

void UpdateRelation(Monster &minion)
{
    const Point leaderCell = monsters[minion.leader].futureCell();
    // An open line longer than PackRadius changes nothing: a follower stays one, and a separated
    // minion stays apart until it is within 3 cells.
    if (!WalkingLineFree(minion.cell(), leaderCell))
        SetRelation(minion, LeaderRelation::Separated);
    else if (CellDistance(minion.cell(), leaderCell) <= PackRadius)
        SetRelation(minion, LeaderRelation::Following);
}

void PassOnAlarm(const Monster &from, Monster &to)
{
    if (from.activity > to.activity) {
        to.setLastEnemyCell(from.cell());
        // An activity of 200 arrives as 199, which is too low to be passed back.
        to.activity = static_cast<uint8_t>(from.activity - 1);
    }
    if (IsPerchedGargoyle(to))
        WakeGargoyle(to);
}

} // namespace

bool KeepsPackTogether(const Monster &monster, Point cell)
{
    if (monster.leaderRelation == LeaderRelation::Following)
        return CellDistance(cell, monsters[monster.leader].futureCell()) <= PackRadius;
    // With a `packSize` of 3, a step that leaves two followers in range is refused. Separated
    // minions are in neither number.
    return !LeadsPack(monster) || CountFollowersAround(monster, cell) == monster.packSize;
}

void GroupUnity(Monster &monster)
{
    if (monster.leaderRelation != LeaderRelation::None)
        UpdateRelation(monster);

    if (monster.leaderRelation == LeaderRelation::Following) {
        PassOnAlarm(monster, monsters[monster.leader]);
    } else if (LeadsPack(monster)) {
        for (const int other : ActiveMonsters()) {
            if (Follows(monsters[other], monster))
                PassOnAlarm(monster, monsters[other]);
        }
    }
}

void LeavePack(Monster &minion)
{
    SetRelation(minion, LeaderRelation::None);
}

void DissolvePackTies(Monster &monster)
{
    for (const int other : ActiveMonsters()) {
        // Separated minions still hold their leader's number, so they are released here too.
        if (monsters[other].leader == monster.index())
            LeavePack(monsters[other]);
    }
    LeavePack(monster);
}

} // namespace vrk
