// How each family of monsters is built and coloured.
#pragma once

#include "figures/animation.h"
#include "world/monsters/monster_kind.h"

namespace vrk::datagen {

struct FamilyArt {
    Ramp hide; // the ramp that is swapped to tell the family's kinds apart
    Action attack;
    Action special;
    Figure figure;
};

extern const EnumArray<MonsterFamily, FamilyArt> bestiary;

} // namespace vrk::datagen
