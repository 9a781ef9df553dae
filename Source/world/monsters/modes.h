// Starting a monster's modes, and the tick that plays them out.
#pragma once

#include "base/direction.h"
#include "world/monsters/monster.h"

namespace vrk {

// One tick of every monster of the level.
void UpdateMonsters();
// Parks the golems, and drops from the active list the other monsters, whose `deleteFlag` is set.
void DeleteMarkedMonsters();

void M_BeginStand(int monster, Direction direction);
void M_WalkDir(int monster, Direction direction);
void M_BeginAttack(int monster);
void M_BeginSAttack(int monster);
void M_BeginRAttack(int monster, MissileId missile, int damage);
void M_BeginRSpAttack(int monster, MissileId missile, int damage);
void M_BeginSpStand(int monster, Direction direction);
void M_StartFadein(int monster, Direction direction, bool backwards);
void M_StartFadeout(int monster, Direction direction, bool backwards);

// Keeps a unique monster's light with its pixel offset.
void M_ChangeLightOffset(int monster);

// Chooses whom the monster fights: those in its own room first, and then the nearest.
void M_ChooseEnemy(int monster);

} // namespace vrk
