// The monsters' share of a game tick.
#include <utility>

#include "port/fatal.h"
#include "world/levels/level.h"
#include "world/monsters/ai.h"
#include "world/monsters/mode_steps.h"
#include "world/monsters/modes.h"
#include "world/monsters/pack.h"
#include "world/players/player.h"

namespace vrk {
namespace {

// The golems own the first `GolemSlots` monster slots for the whole level, so a marked golem is
// moved off the map instead of leaving the active list. `setCell` comes after `placeAt` so that
// the parking cell is the one that remains, and clearing the mark keeps the next pass from parking
// it again.
void ParkGolem(Monster &golem)
{
    golem.placeAt({0, 0});
    golem.setCell(GolemParkingCell);
    golem.deleteFlag = false;
}

// Every machine must draw the same numbers for a monster, whatever else has happened on it.
void UseOwnRandomStream(Monster &monster)
{
    // The seed for the next tick is drawn before the monster acts. However many numbers its
    // routine then uses, the next tick starts from the same seed on every machine.
    SetSeed(static_cast<uint32_t>(monster.aiSeed));
    monster.aiSeed = NextSeed();
}

void Regenerate(Monster &monster)
{
    // Healing per call is half the level, rounded down, but a level 1 monster gets 1 where halving
    // would give 0. Level 7 gives 3 and level 2 gives 1. The dead must be left out, or their hit
    // points would climb again.
    if (!monster.flags.has(MonsterFlag::NoHealing) && monster.hitPoints < monster.maxHitPoints && !monster.isDead())
        monster.hitPoints += monster.level > 1 ? monster.level / 2 : monster.level;
}

void TrackEnemyMonster(Monster &monster)
{
    // `enemy` indexes the monsters here and the players in `TrackEnemyPlayer`, so the flag that
    // chooses between the two must always change together with it. The range is tested before the
    // array is read.
    if (monster.enemy < 0 || monster.enemy >= MaxMonsters)
        FatalError("Illegal enemy monster %d for monster \"%s\"", monster.enemy, monster.name);
    monster.setEnemyCell(monsters[monster.enemy].futureCell());
    // No sight test applies against another monster: the last known cell always follows the enemy.
    monster.setLastEnemyCell(monster.enemyCell());
}

void TrackEnemyPlayer(Monster &monster)
{
    if (!IsPlayerIndex(monster.enemy))
        FatalError("Illegal enemy player %d for monster \"%s\"", monster.enemy, monster.name);
    // The target is the cell that the player is moving to, not the one being left. It is updated
    // even out of sight; only the last known cell waits for the player to be seen.
    monster.setEnemyCell(players[monster.enemy].futureCell());
    if (IsInSight(monster)) {
        monster.activity = FullyAlert;
        monster.setLastEnemyCell(monster.enemyCell());
    } else if (monster.activity > 0) {
        // Activity is a countdown of ticks since the player was last in sight. Three ticks out of
        // sight leave it at `FullyAlert` less 3, and at 0 it stays until sight sets it back to
        // full.
        monster.activity--;
    }
}

void Decide(const Monster &monster)
{
    // Path finding is tried only with the flag set, and when `MAI_Path` returns true the monster's
    // own routine is skipped for this decision.
    if (!monster.flags.has(MonsterFlag::SearchesPath) || !MAI_Path(monster.index()))
        monsterAiTable[monster.aiSlot](monster.index());
}

void AdvanceAnimation(Monster &monster)
{
    // A petrified monster keeps its frame, and its counter does not move either.
    if (monster.mode == MonsterMode::Stone)
        return;
    // The increment comes first so that it also happens while the animation is held; the frame can
    // then move on at the first tick after release if the delay has passed. With a delay of 3, the
    // counter returns at 1 and 2 and the frame changes at 3.
    if (++monster.animCounter < monster.animDelay || monster.flags.has(MonsterFlag::AnimHeld))
        return;
    monster.animCounter = 0;
    // Frames run from 1 to `animLength`, not from 0. With 8 frames, forward play goes from 8 to 1
    // and backward play from 1 to 8.
    if (monster.flags.has(MonsterFlag::AnimBackwards))
        monster.animFrame = monster.animFrame > 1 ? monster.animFrame - 1 : monster.animLength;
    else
        monster.animFrame = monster.animFrame < monster.animLength ? monster.animFrame + 1 : 1;
}

void UpdateMonster(Monster &monster)
{
    if (!IsSinglePlayer())
        UseOwnRandomStream(monster);
    Regenerate(monster);
    // This must come before the enemy is tracked: `TrackEnemyPlayer` raises activity to full as
    // soon as the player is in sight, after which the test for 0 could not succeed. The greeting
    // can sound again once activity has run down to 0.
    if (monster.kind() == MonsterKind::Butcher && monster.activity == 0 && IsInSight(monster))
        PlaySoundEffect(Sfx::ButcherGreeting);
    if (monster.flags.has(MonsterFlag::EnemyIsMonster))
        TrackEnemyMonster(monster);
    else
        TrackEnemyPlayer(monster);

    Decide(monster);
    // A true result from `PlayMode` asks for another decision within the same tick, and the mode
    // chosen by it is played at once. `GroupUnity` runs before each of these further decisions, so
    // the routine sees the pack as it stands after the step. The loop ends when a mode returns
    // false.
    while (PlayMode(monster)) {
        GroupUnity(monster);
        Decide(monster);
    }
    AdvanceAnimation(monster);
}

} // namespace

// Takes marked monsters off the active list by swapping each with the last entry, so the order of
// the list may change but no index is lost: removed ones lie just past `activeMonsterCount`.
// Golems are parked instead, since their slots must stay in place.
void DeleteMarkedMonsters()
{
    for (int slot = 0; slot < GolemSlots; slot++) {
        if (monsters[slot].deleteFlag)
            ParkGolem(monsters[slot]);
    }
    for (int position = GolemSlots; position < activeMonsterCount;) {
        // The position does not move on after a swap, because the entry brought in has yet to be
        // tested. If the entries are 7, 9, 12 and 7 is marked, they become 12, 9 with 7 past the
        // end, and 12 is looked at next. A marked last entry is swapped with itself and dropped by
        // the lower count.
        if (monsters[activeMonsterList[position]].deleteFlag)
            std::swap(activeMonsterList[position], activeMonsterList[--activeMonsterCount]);
        else
            position++;
    }
}

void UpdateMonsters()
{
    // The first pass keeps monsters marked since the last tick from acting. A monster marked
    // during the loop stays listed until the second pass, so positions do not shift under the loop
    // and no monster is skipped or updated twice.
    DeleteMarkedMonsters();
    // By position, because a skeleton raised on the way joins the list and acts in the same tick.
    for (int position = 0; position < activeMonsterCount; position++)
        UpdateMonster(CheckedTypedMonster(activeMonsterList[position], "UpdateMonsters"));
    DeleteMarkedMonsters();
}

} // namespace vrk
