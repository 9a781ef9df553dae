// What a hero starts with.
#pragma once

#include <string_view>

#include "world/players/hero_class.h"

namespace vrk {

// Replaces the player's whole record. Leaves the shared random stream at seed 0.
void SetUpNewHero(int player, HeroClass heroClass, std::string_view name);

} // namespace vrk
