// The monsters that simply come and fight, and the golem.
#include "world/monsters/ai_routines.h"
#include "world/players/player.h"

namespace vrk {
namespace {

// Comes in by circling. With `special`, a desperate monster mixes in its special attack.
void MAI_Round(int index, bool special)
{
    Monster &monster = CheckedMonster(index, "MAI_Round");
    if (!IsReadyToAct(monster))
        return;
    const Direction toEnemy = TowardLastSighting(monster);
    OpenDoorsIfUnseen(monster);
    // One roll serves both the walk and the blow. It is drawn before circling is considered, so it
    // is used up even when the monster goes on to circle.
    const int roll = RollPercent();
    const int wit = 2 * monster.intelligence;

    CircleNowAndThen(monster, toEnemy, 4);
    // While the goal is still Circling, CircleNowAndThen has already made this tick's move.
    if (monster.goal == MonsterGoal::Normal) {
        if (!IsNextToEnemy(monster)) {
            // With an intelligence of 3, wit is 6: the monster sets out on a roll below 34 and,
            // when adjacent, strikes on one below 29.
            if (FeelsLikeWalking(monster, roll, wit + 28))
                M_WalkToward(monster, toEnemy);
        } else if (roll < wit + 23) {
            if (special && IsBadlyHurt(monster) && FlipCoin())
                M_BeginSAttack(index);
            else
                M_BeginAttack(index);
        }
    }
    RefreshStand(monster, toEnemy);
}

// Plays the waking animation backwards, into the statue.
void M_StartHeal(Monster &gargoyle)
{
    ShowFrames(gargoyle, MonsterAnimId::Special, gargoyle.direction);
    // The frame is set after ShowFrames so that playback starts from the last one and runs down to
    // the first.
    gargoyle.animFrame = gargoyle.type->anims[MonsterAnimId::Special].frameCount;
    gargoyle.flags.set(MonsterFlag::AnimBackwards);
    gargoyle.mode = MonsterMode::Heal;
    // This gives 64 to 128 ticks. A roll of 5 means 80, so a gargoyle with 6400 hit points regains
    // 80 a tick.
    const int ticksForFullLife = 16 * RollBetween(4, 8);
    gargoyle.healPerTick() = gargoyle.maxHitPoints / ticksForFullLife;
}

void StrikeAndRouse(Monster &golem, Monster &enemy)
{
    golem.setEnemyCell(enemy.cell());
    // Striking a dormant enemy wakes it and tells it where the golem stands. Monsters within two
    // cells of the golem are woken as well, but an enemy that is already awake rouses nobody.
    if (enemy.activity == 0) {
        enemy.activity = FullyAlert;
        enemy.setLastEnemyCell(golem.cell());
        for (const Point cell : PointsAround(golem.cell(), 2)) {
            if (Monster *bystander = MonsterStandingOn(cell))
                bystander->activity = FullyAlert;
        }
    }
    M_BeginAttack(golem.index());
}

// With nothing to hunt, a golem goes the way its owner faces.
void Roam(Monster &golem, Direction toEnemy)
{
    // The count wraps from 8 to 5 instead of to 0, so a roaming golem stays at or above
    // DetourStart and MAI_Path can search at once rather than wait through four blocked calls.
    if (++golem.pathCount > DetourEnd)
        golem.pathCount = DetourStart;
    // A summoned golem has the same index as its owner, which is how the owner is found.
    const Direction heading = IsPlayerIndex(golem.index()) ? players[golem.index()].direction : toEnemy;
    if (M_WalkToward(golem, heading))
        return;
    // If the wanted way and its neighbours are blocked, all eight directions are tried in turn,
    // beginning with the one to the enemy.
    for (int eighths = 0; eighths < DirectionCount; eighths++) {
        if (M_TryStep(golem, Rotate(toEnemy, eighths)))
            return;
    }
}

} // namespace

// Stirs only while it is seen, and seldom then. It shuffles about until its enemy comes near.
void MAI_Zombie(int index)
{
    Monster &zombie = CheckedMonster(index, "MAI_Zombie");
    if (!IsStanding(zombie) || !IsInSight(zombie))
        return;
    const int wit = 2 * zombie.intelligence;

    // With an intelligence of 2, wit is 4: the zombie acts on 14 rolls in 100 and approaches an
    // enemy less than 8 cells away. Further off it turns at random on 24 in 100 and otherwise
    // keeps its direction.
    if (RollPercent() < wit + 10) {
        if (IsNextToEnemy(zombie))
            M_BeginAttack(index);
        else if (EnemyDistance(zombie) < wit + 4)
            M_WalkToward(zombie, TowardEnemy(zombie));
        else
            M_TryStep(zombie, RollPercent() < wit + 20 ? RandomDirection() : zombie.direction);
    }
    RefreshStand(zombie, zombie.direction);
}

// Advances and strikes, hesitating now and then but never twice running.
void MAI_SkelSd(int index)
{
    Monster &monster = CheckedMonster(index, "MAI_SkelSd");
    if (!IsReadyToAct(monster))
        return;
    const Direction toEnemy = monster.direction = TowardLastSighting(monster);
    const int wit = 2 * monster.intelligence;

    if (!IsNextToEnemy(monster)) {
        // A monster fresh from a pause acts without a roll, which is what rules out two pauses in
        // a row. With an intelligence of 3 the others wait on 23 rolls in 100, for 9 to 18 ticks.
        if (HasJustPaused(monster) || RollPercent() >= 35 - 2 * wit)
            M_WalkToward(monster, toEnemy);
        else
            Pause(monster, 15 - wit);
    } else if (HasJustPaused(monster) || RollPercent() < wit + 20) {
        M_BeginAttack(index);
    } else {
        Pause(monster, 10 - wit);
    }
    RefreshStand(monster, toEnemy);
}

// Slow to start and slow to stop, with a rare heavy blow.
void MAI_Fat(int index)
{
    Monster &monster = CheckedMonster(index, "MAI_Fat");
    if (!IsReadyToAct(monster))
        return;
    const Direction toEnemy = monster.direction = TowardEnemy(monster);
    const int roll = RollPercent();
    const int wit = 4 * monster.intelligence;

    if (!IsNextToEnemy(monster)) {
        // The roll is shared by all three outcomes. With an intelligence of 2, wit is 8: adjacent,
        // a roll below 23 is a plain blow, 23 to 27 the heavy one, and anything higher means
        // standing still.
        if (FeelsLikeWalking(monster, roll, wit + 20))
            M_WalkToward(monster, toEnemy);
    } else if (roll < wit + 15) {
        M_BeginAttack(index);
    } else if (roll < wit + 20) {
        M_BeginSAttack(index);
    }
    RefreshStand(monster, toEnemy);
}

// Never hesitates.
void MAI_Cleaver(int index)
{
    Monster &butcher = CheckedMonster(index, "MAI_Cleaver");
    if (!IsReadyToAct(butcher))
        return;
    const Direction toEnemy = butcher.direction = TowardLastSighting(butcher);

    if (IsNextToEnemy(butcher))
        M_BeginAttack(index);
    else
        M_WalkToward(butcher, toEnemy);
    RefreshStand(butcher, toEnemy);
}

void MAI_RoundSpecial(int index)
{
    MAI_Round(index, true);
}

// A statue until its enemy comes close. When hurt it flies off and heals as a statue again.
void MAI_Garg(int index)
{
    Monster &gargoyle = CheckedMonster(index, "MAI_Garg");
    // One distance serves for waking and for fleeing. With an intelligence of 3, the statue stirs
    // when its enemy is closer than 5 cells, and a retreat ends at 5 or more.
    const int safeDistance = gargoyle.intelligence + 2;
    if (gargoyle.activity != 0 && gargoyle.flags.has(MonsterFlag::AnimHeld)) {
        M_ChooseEnemy(index);
        if (EnemyDistance(gargoyle) < safeDistance)
            gargoyle.flags.clear(MonsterFlag::AnimHeld);
        // Even when it has just woken, the gargoyle waits for its next call before it acts.
        return;
    }
    if (!IsReadyToAct(gargoyle))
        return;

    if (IsBadlyHurt(gargoyle) && !gargoyle.flags.has(MonsterFlag::NoHealing))
        gargoyle.goal = MonsterGoal::Retreat;
    if (gargoyle.goal == MonsterGoal::Retreat) {
        if (CellDistance(gargoyle.cell(), gargoyle.lastEnemyCell()) >= safeDistance) {
            gargoyle.goal = MonsterGoal::Normal;
            M_StartHeal(gargoyle);
        } else if (!M_WalkToward(gargoyle, Opposite(TowardEnemy(gargoyle)))) {
            // Cornered, it gives up the retreat and may fight in this same tick.
            gargoyle.goal = MonsterGoal::Normal;
        }
    }
    // If healing or a step away has begun, the gargoyle is no longer standing and MAI_Round
    // returns at once.
    MAI_Round(index, false);
}

// Hunts monsters for the player who summoned it.
void MAI_Golum(int index)
{
    Monster &golem = CheckedMonster(index, "MAI_Golum");
    if (golem.isParked() || IsWalking(golem.mode) || golem.mode == MonsterMode::Death
        || golem.mode == MonsterMode::SpecialStand)
        return;
    // A golem that already hunts a monster keeps it; otherwise it looks for one, even in the
    // middle of a blow, since the Attack test comes later.
    if (!golem.flags.has(MonsterFlag::EnemyIsMonster))
        M_ChooseEnemy(index);
    if (golem.mode == MonsterMode::Attack)
        return;

    Monster &enemy = monsters[golem.enemy];
    const bool hasEnemy = !golem.flags.has(MonsterFlag::NoEnemy);
    const Direction toEnemy = golem.direction = DirectionTo(golem.cell(), enemy.cell());
    // The enemy's future cell is measured, so one that is just stepping up is struck on arrival
    // and one stepping away is not.
    if (hasEnemy && CellDistance(golem.cell(), enemy.futureCell()) <= 1)
        StrikeAndRouse(golem, enemy);
    else if (!hasEnemy || !MAI_Path(index))
        Roam(golem, toEnemy);
}

} // namespace vrk
