// The small steps from which a monster's modes are put together.
#pragma once

#include "engine/direction_to.h"
#include "engine/random.h"
#include "world/levels/map.h"
#include "world/monsters/monster.h"

namespace vrk {

inline Direction TowardEnemy(const Monster &monster)
{
    return DirectionTo(monster.cell(), monster.enemyCell());
}

inline bool IsInSight(const Monster &monster)
{
    return cellFlags[monster.cell()].has(CellFlag::Visible);
}

inline void OccupyCell(const Monster &monster, Point cell)
{
    monsterMap[cell] = monster.index() + 1;
}

// Keeps others off a cell that the monster is entering or leaving.
inline void ClaimCell(const Monster &monster, Point cell)
{
    monsterMap[cell] = -(monster.index() + 1);
}

// Null off the map, and where a monster only has a claim.
inline Monster *MonsterStandingOn(Point cell)
{
    const int entry = monsterMap.valueOr(cell, 0);
    return entry > 0 ? &monsters[entry - 1] : nullptr;
}

// The golem has no stand animation: it marks time.
inline MonsterAnimId StandAnimationOf(const Monster &monster)
{
    return monster.kind() == MonsterKind::Golem ? MonsterAnimId::Walk : MonsterAnimId::Stand;
}

// Changes what is drawn, and neither the animation's progress nor the facing.
inline void ShowFrames(Monster &monster, MonsterAnimId anim, Direction direction)
{
    monster.animData = monster.type->anims[anim].dirFrames[direction];
}

// Starts an animation from its first frame, and turns the monster.
void M_SetAnim(Monster &monster, MonsterAnimId anim, Direction direction);

// Starts a mode that is played on the spot.
void BeginModeInPlace(Monster &monster, MonsterMode mode, MonsterAnimId anim, Direction direction);

// The same for a mode that cuts in: a monster that was walking is thrown back to the cell it was leaving.
void InterruptWithMode(Monster &monster, MonsterMode mode, MonsterAnimId anim, Direction direction);

// Lets the statue's waking animation play.
void WakeGargoyle(Monster &gargoyle);

inline bool IsPerchedGargoyle(const Monster &monster)
{
    return monster.aiSlot == MonsterAi::Garg && monster.flags.has(MonsterFlag::AnimHeld);
}

// In place of a missile, for a ranged attack that only goes through the motions.
constexpr MissileId NoMissile{-1};

// Plays one tick of the current mode. True when the mode has ended, and the monster may decide again at once.
bool PlayMode(Monster &monster);

} // namespace vrk
