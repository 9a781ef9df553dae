// A unique monster and the minions that stay with it.
#pragma once

#include "world/monsters/monster.h"

namespace vrk {

// A pack keeps within this many cells of its leader.
constexpr int PackRadius = 3;

inline bool LeadsPack(const Monster &monster)
{
    return monster.isUnique() && monster.uniqueTemplate().attributes.has(UniqueAttribute::PackFollows);
}

// False when a minion on that cell would be too far from its leader, or a leader from one of its minions.
bool KeepsPackTogether(const Monster &monster, Point cell);

// After each of a monster's actions: parts it from or rejoins it to its leader, and passes on its alarm.
void GroupUnity(Monster &monster);

void LeavePack(Monster &minion);

// Frees the minions of a monster that is gone, and its leader from waiting for it.
void DissolvePackTies(Monster &monster);

} // namespace vrk
