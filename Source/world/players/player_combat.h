// A player's melee blow, and the wear that fighting puts on its gear.
#pragma once

namespace vrk {

// Strikes whatever is in front of the player; true when something was hit.
bool StrikeBlow(int pnum);
bool PlrHitMonst(int pnum, int monsterIndex);
bool PlrHitPlr(int pnum, int targetIndex);

// Takes a point of durability off the weapon, or off a shield used as one; true when it broke.
bool WeaponDur(int pnum);
void WearShield(int pnum);
void WearArmour(int pnum);

} // namespace vrk
