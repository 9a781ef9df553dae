// Missile and trap hits as burning objects and exploding barrels deal them.
#pragma once

#include "world/missiles/missile_id.h"
#include "world/players/player_death.h"

namespace vrk {

// Damage is in whole hit points, or with shift in 1/64 units. The kind picks the to-hit rule and the resistance.
// Both return whether the victim was hit. A monster of TrapCaster stands for a trap.
bool MissileHitsPlayer(int player, int monster, int distance, int minDamage, int maxDamage, MissileId kind, bool shift,
                       DeathLoot loot);
bool TrapMissileHitsMonster(int monster, int minDamage, int maxDamage, int distance, MissileId kind, bool shift);

} // namespace vrk
