// One attempt of a missile to hurt one victim. Each function returns whether it hit.
#pragma once

#include "world/missiles/toolkit.h"
#include "world/players/player_death.h"

namespace vrk {

struct Strike {
    MissileId kind;
    Damage damage;
    int distance;

    bool isPhysical() const { return missileKinds[kind].missileClass == MissileClass::Physical; }
    bool inFractions() const { return damage.unit == DamageUnit::Fraction; }
    ResistKind resistKind() const { return damage.resistKind.value_or(missileKinds[kind].resistKind); }
};

bool PlayerMissileHitsMonster(int player, int monster, const Strike &strike);
bool TrapMissileHitsMonster(int monster, const Strike &strike);
bool MissileHitsPlayer(int player, int monster, const Strike &strike, DeathLoot loot);
bool PlayerMissileHitsPlayer(int attacker, int target, const Strike &strike);

} // namespace vrk
