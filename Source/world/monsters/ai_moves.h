// The moves and questions that the AI routines have in common.
//
// In a multiplayer game every machine runs the same routine on the same seed, so which draws a routine makes, and in
// which order, is part of its behaviour: also those whose result is not used.
#pragma once

#include "world/monsters/mode_steps.h"
#include "world/monsters/modes.h"
#include "world/monsters/movement.h"

namespace vrk {

inline int RollPercent()
{
    return RandomBelow(100);
}

inline bool FlipCoin()
{
    return RandomBelow(2) != 0;
}

inline bool IsStanding(const Monster &monster)
{
    return monster.mode == MonsterMode::Stand;
}

// Most routines only decide while the monster stands, and is not dormant.
inline bool IsReadyToAct(const Monster &monster)
{
    return IsStanding(monster) && monster.activity != 0;
}

inline int EnemyDistance(const Monster &monster)
{
    return CellDistance(monster.cell(), monster.enemyCell());
}

inline bool IsNextToEnemy(const Monster &monster)
{
    return EnemyDistance(monster) <= 1;
}

inline Direction TowardLastSighting(const Monster &monster)
{
    return DirectionTo(monster.cell(), monster.lastEnemyCell());
}

inline bool IsBadlyHurt(const Monster &monster)
{
    return monster.hitPoints < monster.maxHitPoints / 2;
}

inline bool HasJustPaused(const Monster &monster)
{
    return monster.previousMode() == MonsterMode::Delay;
}

inline bool HasClearShot(const Monster &monster)
{
    return MissileLineFree(monster.cell(), monster.enemyCell());
}

inline bool HasClearRun(const Monster &monster)
{
    return LineWalkCheck(MonstPosOK, monster.index(), monster.cell(), monster.enemyCell());
}

bool IsInEnemysRoom(const Monster &monster);

// Whether a roll out of 100 sets the monster walking: rarely after a rest, and much more readily between two steps.
bool FeelsLikeWalking(const Monster &monster, int roll, int chance);

// The same for one that needs no rest first. It makes the roll itself.
bool PressesOn(const Monster &monster, int chance, int chanceInStride);

// Shows a monster that is still standing facing that way.
void RefreshStand(Monster &monster, Direction direction);

void OpenDoorsIfUnseen(const Monster &monster);

// These return whether a step was started: exactly that way; that way or an eighth aside; up to a quarter aside.
bool M_TryStep(Monster &monster, Direction direction);
bool M_WalkOrSidestep(Monster &monster, Direction direction);
bool M_WalkToward(Monster &monster, Direction direction);

void M_BeginDelay(Monster &monster, int ticks);

// A delay of up to nine ticks more than the least.
void Pause(Monster &monster, int leastTicks);

// Sends the monster at its enemy on a missile. False when there is no missile to be had.
bool BeginCharge(Monster &monster, Direction direction, MissileId carrier);

// Circling: `goalVar1` counts the steps, and `goalVar2` is the way round.

// Whether the monster sees its enemy across the room, from further than arm's length.
bool HasRoomToCircle(const Monster &monster);
void KeepCircling(Monster &monster);
// Counts a step. True after twice as many as the enemy is cells away.
bool HasCircledLongEnough(Monster &monster);
// The same, and the way to the enemy is open.
bool CanCloseIn(Monster &monster, Direction toEnemy);
bool M_CircleWalk(Monster &monster, Direction toEnemy);

// The circling of the melee fighters, who take to it one time in four from that distance on.
void CircleNowAndThen(Monster &monster, Direction toEnemy, int fromDistance);

} // namespace vrk
