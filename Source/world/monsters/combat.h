// A monster's blows, how it takes damage, and its death. Damage is in 1/64 points unless it is a range.
#pragma once

#include "base/point.h"

namespace vrk {

// Added to the to-hit of every blow and arrow that a monster aims at a player.
constexpr int MonsterToHitBonus = 30;

// One blow at a player, or at a monster when the attacker's enemy is one.
void M_TryH2HHit(int monster, int target, int toHit, int minDamage, int maxDamage);
void M_TryM2MHit(int attacker, int defender, int toHit, int minDamage, int maxDamage);

// The reaction to damage that the caller has already subtracted. The attacker is -1 for a trap.
void M_TakeHitFromPlr(int monster, int player, int damage);
void M_TakeHitFromMonst(int monster, int attacker, int damage);

enum class MonsterHitCheck {
    Hittable,
    Roused, // a perched gargoyle: the blow lands, wakes it and does no harm
    Evaded, // a mage that has faded out
};

// What every blow and missile asks before it rolls damage.
MonsterHitCheck CheckMonsterHit(int monster);

void M_Knockback(int monster);

// Ends the charge that a missile carried: the monster lands on the cell and strikes what stopped it.
void MissToMonst(int missile, Point cell);

// Kills the monster on behalf of a player (or of nobody, with -1), and tells the other players.
void M_StartKill(int monster, int player);

// A kill that another machine reported.
void M_SyncStartKill(int monster, Point cell, int player);

void MonstStartKill(int monster, int player, bool send);
void M2MStartKill(int attacker, int victim);
void M_FinalBossKilled(int monster);

} // namespace vrk
