// How the three classes look in each armour and with each weapon.
#pragma once

#include "figures/biped.h"
#include "world/players/player_anim_table.h"

namespace vrk::datagen {

Biped HeroFigure(HeroLook look);

// In light armour, with the weapon that the class is known by.
Biped TypicalHero(HeroClass heroClass);

} // namespace vrk::datagen
