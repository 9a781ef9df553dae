// A player's death, what it leaves on the floor, and coming back.
#pragma once

#include <cstdint>

#include "base/point.h"

namespace vrk {

struct ItemInstance;

// What a dying player leaves besides the held item and half the gold. Every other value counts as Ear.
enum class DeathLoot : int32_t { Nothing = -1, WornItems = 0, Ear = 1 };

// Nobody dies in town or under a mana shield; the shield remembers the loot for when it gives way.
void KillPlrUnlessShielded(int pnum, DeathLoot loot);
void StartPlayerKill(int pnum, DeathLoot loot);

// Shows a player who arrives dead lying on the floor.
void LayPlayerDead(int pnum);

// Brings a dead player back where it lies.
void RevivePlayer(int pnum);
// Brings a dead player back in town.
void RestartTownLvl(int pnum);

} // namespace vrk
