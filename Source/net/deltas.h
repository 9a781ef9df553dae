// A multiplayer game keeps no levels, only what changed on them. In single player all of this does nothing.
#pragma once

#include "base/point.h"

namespace vrk {

// Set while a level's changes are replayed, when operating an object only changes its looks.
extern bool applyingLevelDelta;

// Notes a floor item that came with the level, so that taking it is remembered.
void RecordCreatedItemDelta(int itemIndex);
// Lowers the hit points noted for the monster.
void RecordMonsterDamageDelta(int monsterIndex, int hitPoints, int level);
void RecordMonsterKilledDelta(int monsterIndex, Point cell, int level);

bool HasPortalDelta(int pnum);
void ClearPortalDelta(int pnum);

// Notes the monsters and the automap of the level that the local player leaves.
void StoreLevelMonsterDelta();
// Brings the freshly generated level up to date.
void ApplyLevelDelta();

} // namespace vrk
