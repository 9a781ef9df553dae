#include "world/missiles/spells.h"

namespace vrk {
namespace {

using enum MagicType;
using M = MissileId;
using S = SpellId;

} // namespace

// clang-format off
const EnumArray<SpellId, SpellDef> spellDefs = {{{
    // spell, name, skill name, mana, type, book level, staff level, targeted, in town, magic needed, cast sound,
    // missiles, mana saved a level, least mana, fewest and most charges, book price, price of a charge
    {S::Empty,          "",                "",               0,   Fire,      0,  0,  false, false, 0,   Sfx::None,  {},                       0, 0,   40, 80, 0,     0},
    {S::Firebolt,       "Firebolt",        "Firebolt",       6,   Fire,      1,  1,  true,  false, 15,  Sfx::Cast2, {M::Firebolt},            1, 3,   40, 80, 1000,  50},
    {S::Healing,        "Healing",         "",               5,   Magic,     1,  1,  false, true,  17,  Sfx::Cast8, {M::Healing},             3, 1,   20, 40, 1000,  50},
    {S::Lightning,      "Lightning",       "",               10,  Lightning, 4,  3,  true,  false, 20,  Sfx::Cast4, {M::LightningHead},       1, 6,   20, 60, 3000,  150},
    {S::Flash,          "Flash",           "",               30,  Lightning, 5,  4,  false, false, 33,  Sfx::Cast4, {M::Flash, M::FlashBack}, 2, 16,  20, 40, 7500,  500},
    {S::Identify,       "Identify",        "Identify",       13,  Magic,     -1, -1, false, true,  23,  Sfx::Cast6, {M::Identify},            2, 1,   8,  12, 0,     100},
    {S::FireWall,       "Fire Wall",       "",               28,  Fire,      3,  2,  true,  false, 27,  Sfx::Cast2, {M::FireWall},            2, 16,  8,  16, 6000,  400},
    {S::TownPortal,     "Town Portal",     "",               35,  Magic,     3,  3,  true,  false, 20,  Sfx::Cast6, {M::TownPortal},          3, 18,  8,  12, 3000,  200},
    {S::StoneCurse,     "Stone Curse",     "",               60,  Magic,     6,  5,  true,  false, 51,  Sfx::Cast2, {M::StoneCurse},          3, 40,  8,  16, 12000, 800},
    {S::Infravision,    "Infravision",     "",               40,  Magic,     -1, -1, false, false, 36,  Sfx::Cast8, {M::Infravision},         5, 20,  0,  0,  0,     600},
    {S::Phasing,        "Phasing",         "",               12,  Magic,     7,  6,  false, false, 39,  Sfx::Cast2, {M::Phasing},             2, 4,   40, 80, 3500,  200},
    {S::ManaShield,     "Mana Shield",     "",               33,  Magic,     6,  5,  false, false, 25,  Sfx::Cast2, {M::ManaShield},          0, 33,  4,  10, 16000, 1200},
    {S::Fireball,       "Fireball",        "",               16,  Fire,      8,  7,  true,  false, 48,  Sfx::Cast2, {M::Fireball},            1, 10,  40, 80, 8000,  300},
    {S::Guardian,       "Guardian",        "",               50,  Fire,      9,  8,  true,  false, 61,  Sfx::Cast2, {M::Guardian},            2, 30,  16, 32, 14000, 950},
    {S::ChainLightning, "Chain Lightning", "",               30,  Lightning, 8,  7,  false, false, 54,  Sfx::Cast2, {M::ChainLightning},      1, 18,  20, 60, 11000, 750},
    {S::FlameWave,      "Flame Wave",      "",               35,  Fire,      9,  8,  true,  false, 54,  Sfx::Cast2, {M::FlameWave},           3, 20,  20, 40, 10000, 650},
    {S::DoomSerpents,   "Doom Serpents",   "",               0,   Lightning, -1, -1, false, false, 0,   Sfx::Cast2, {},                       0, 0,   40, 80, 0,     0},
    {S::BloodRitual,    "Blood Ritual",    "",               0,   Magic,     -1, -1, false, false, 0,   Sfx::Cast2, {},                       0, 0,   40, 80, 0,     0},
    {S::Nova,           "Nova",            "",               60,  Magic,     -1, 10, false, false, 87,  Sfx::Cast4, {M::Nova},                3, 35,  16, 32, 21000, 1300},
    {S::Invisibility,   "Invisibility",    "",               0,   Magic,     -1, -1, false, false, 0,   Sfx::Cast2, {},                       0, 0,   40, 80, 0,     0},
    {S::Inferno,        "Inferno",         "",               11,  Fire,      3,  2,  true,  false, 20,  Sfx::Cast2, {M::Inferno},             1, 6,   20, 40, 2000,  100},
    {S::Golem,          "Golem",           "",               100, Fire,      11, 9,  false, false, 81,  Sfx::Cast2, {M::Golem},               6, 60,  16, 32, 18000, 1100},
    {S::BloodBoil,      "Blood Boil",      "",               0,   Lightning, -1, -1, true,  false, 0,   Sfx::Cast8, {},                       0, 0,   0,  0,  0,     0},
    {S::Teleport,       "Teleport",        "",               35,  Magic,     14, 12, true,  false, 105, Sfx::Cast6, {M::Teleport},            3, 15,  16, 32, 20000, 1250},
    {S::Apocalypse,     "Apocalypse",      "",               150, Fire,      -1, 15, false, false, 149, Sfx::Cast2, {M::Apocalypse},          6, 90,  8,  12, 30000, 2000},
    {S::Etherealize,    "Etherealize",     "",               100, Magic,     -1, -1, false, false, 93,  Sfx::Cast2, {M::Etherealize},         0, 100, 2,  6,  26000, 1600},
    {S::ItemRepair,     "Item Repair",     "Item Repair",    0,   Magic,     -1, -1, false, true,  -1,  Sfx::Cast6, {M::ItemRepair},          0, 0,   40, 80, 0,     0},
    {S::StaffRecharge,  "Staff Recharge",  "Staff Recharge", 0,   Magic,     -1, -1, false, true,  -1,  Sfx::Cast6, {M::StaffRecharge},       0, 0,   40, 80, 0,     0},
    {S::TrapDisarm,     "Trap Disarm",     "Trap Disarm",    0,   Magic,     -1, -1, false, false, -1,  Sfx::Cast6, {M::TrapDisarm},          0, 0,   40, 80, 0,     0},
    {S::Elemental,      "Elemental",       "",               35,  Fire,      8,  6,  false, false, 68,  Sfx::Cast2, {M::Elemental},           2, 20,  20, 60, 10500, 700},
    {S::ChargedBolt,    "Charged Bolt",    "",               6,   Lightning, 1,  1,  true,  false, 25,  Sfx::Cast2, {M::ChargedBolt},         1, 6,   40, 80, 1000,  50},
    {S::HolyBolt,       "Holy Bolt",       "",               7,   Magic,     1,  1,  true,  false, 20,  Sfx::Cast2, {M::HolyBolt},            1, 3,   40, 80, 1000,  50},
    {S::Resurrect,      "Resurrect",       "",               20,  Magic,     -1, 5,  false, true,  30,  Sfx::Cast8, {M::Resurrect},           0, 20,  4,  10, 4000,  250},
    {S::Telekinesis,    "Telekinesis",     "",               15,  Magic,     2,  2,  false, false, 33,  Sfx::Cast2, {M::Telekinesis},         2, 8,   20, 40, 2500,  200},
    {S::HealOther,      "Heal Other",      "",               5,   Magic,     1,  1,  false, true,  17,  Sfx::Cast8, {M::HealOther},           3, 1,   20, 40, 1000,  50},
    {S::BloodStar,      "Blood Star",      "",               25,  Magic,     14, 13, false, false, 70,  Sfx::Cast2, {M::BloodStar},           2, 14,  20, 60, 27500, 1800},
    {S::BoneSpirit,     "Bone Spirit",     "",               24,  Magic,     9,  7,  false, false, 34,  Sfx::Cast2, {M::BoneSpirit},          1, 12,  20, 60, 11500, 800},
}}};
// clang-format on

} // namespace vrk
