// Short names for the resistance bits, so that the monster tables keep to one row a line.
#pragma once

#include "world/monsters/monster_kind.h"

namespace vrk::resistance_shorthand {

constexpr uint16_t RM = ToInt(MonsterResistance::ResistMagic);
constexpr uint16_t RF = ToInt(MonsterResistance::ResistFire);
constexpr uint16_t RL = ToInt(MonsterResistance::ResistLightning);
constexpr uint16_t IM = ToInt(MonsterResistance::ImmuneMagic);
constexpr uint16_t IF = ToInt(MonsterResistance::ImmuneFire);
constexpr uint16_t IL = ToInt(MonsterResistance::ImmuneLightning);
constexpr uint16_t SP = ToInt(MonsterResistance::Spare);
constexpr uint16_t IA = ToInt(MonsterResistance::ImmuneAcid);

} // namespace vrk::resistance_shorthand
