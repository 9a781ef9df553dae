// The steps of making a monster that the population shares.
#pragma once

#include "world/monsters/monster.h"

namespace vrk {

// Gives the monster its full life, in whole points; a lone hero faces half of it.
void SetMonsterLife(Monster &monster, int points);

// Raises life, level, experience and damage for the game's difficulty. The narrow fields wrap.
void ScaleStrengthToDifficulty(Monster &monster);

} // namespace vrk
