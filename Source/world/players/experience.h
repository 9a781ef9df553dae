// Experience for kills, and the levels it brings.
#pragma once

namespace vrk {

// Credits the local player with its share of a kill. Bit n of the mask: player n hit the monster.
void AddPlrExperience(int monsterLevel, int experience, unsigned hitByMask);

} // namespace vrk
