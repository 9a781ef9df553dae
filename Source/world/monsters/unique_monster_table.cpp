// The unique monsters. Levels place them in this order, so it is part of what a level's seed means.
#include "world/monsters/monster_kind.h"
#include "world/monsters/resistance_shorthand.h"

namespace vrk {
namespace {

using namespace resistance_shorthand;
using enum MonsterKind;
using Ai = MonsterAi;

// Holds a pointer to `FromBits`, so a row can call it by a short name. The shorthand constants are
// plain integers, and joining them with `|` gives an integer again, which this turns back into
// typed flags: `Wards(IL|SP)` sets those two bits and no others. Rows without any resistance write
// `{}` instead.
constexpr auto Wards = Flags<MonsterResistance>::FromBits;

// The five names below build on one another, so a bit added to one reaches every name made from
// it: a change here also changes `Pack`, `KeenPack` and `ToughPack`. By itself this one is used by
// the Skeleton King alone, whose row has a pack without `PackFollows`.
constexpr Flags<UniqueAttribute> Horde = UniqueAttribute::HasPack;
// The usual choice for a unique with company, holding both `HasPack` and `PackFollows`. The
// attribute does not set the number of minions; that comes from the caller of
// `SpawnUniqueMonster`, and `PlaceUniquesOfThisLevel` passes 8 whatever the row's attributes are.
constexpr Flags<UniqueAttribute> Pack = Horde | UniqueAttribute::PackFollows;
// Marks the row's `val` as a chance to hit, as in Bonehead Keenaxe's row with 100 or Gorestone's
// with 70. A row has one `val` for both custom attributes, so changing a row between this and
// `ToughPack` changes what its number means, and the number must be changed with it.
constexpr Flags<UniqueAttribute> KeenPack = Pack | UniqueAttribute::CustomToHit;
// Marks the row's `val` as armour for a unique without pack attributes, such as Shadowdrinker with
// 45 or Deathshade Fleshmaul with 65.
constexpr Flags<UniqueAttribute> Tough = UniqueAttribute::CustomArmour;
// `Pack` with the row's `val` read as armour: Baron Sludge has 75 and Blackstorm 90. No name here
// joins custom armour with custom to-hit, since a row has a single number to give.
constexpr Flags<UniqueAttribute> ToughPack = Pack | UniqueAttribute::CustomArmour;

} // namespace

// clang-format off
constinit const EnumArray<UniqueMonster, UniqueMonsterTemplate> uniqueMonsterTemplates = {{{
//   kind            name                        colours    lvl  life  routine             int  dmg      resists             attributes  val  speech
    {FleshClanMace,  "Ruvizev the Weak",         "BSDB",    4,   120,  Ai::Ruvizev,        3,   8,   16, Wards(IL|SP),       {},         0,   SpeechId::RuvizevPlea},
    {SkeletonKing,   "Skeleton King",            "GENRL",   0,   240,  Ai::SkelKing,       3,   6,   16, Wards(RF|RL|IM|SP), Horde,      0,   {}},
    {Counselor,      "Vozo the Mad",             "GENERAL", 8,   360,  Ai::Vozo,           3,   16,  40, Wards(RF|RL|IM),    {},         0,   SpeechId::VozoGreeting},
    {DarkOneSpear,   "Vevaduvez",                "BNG",     4,   220,  Ai::Vevaduvez,      3,   10,  18, Wards(RL),          {},         0,   SpeechId::VevaduvezDemand},
    {Advocate,       "Arch-Bishop Rodivur",      "GENERAL", 0,   600,  Ai::Rodivur,        3,   30,  50, Wards(RF|RL|IM|SP), {},         0,   SpeechId::RodivurGreeting},
    {HellSpawn,      "Ror Uru",                  "REDV",    0,   400,  Ai::RodivurHelp,    3,   30,  50, Wards(RF|IM|SP),    {},         0,   SpeechId::RodivurGreeting},
    {HellSpawn,      "VavidArov",                "BLKJD",   0,   400,  Ai::RodivurHelp,    3,   30,  50, Wards(RL|IM|SP),    {},         0,   SpeechId::RodivurGreeting},
    {BloodKnight,    "Rozivurer",                "BHKA",    14,  500,  Ai::Rozivurer,      3,   0,   0,  {},                 {},         0,   SpeechId::RozivurerPlea},
    {SteelLord,      "Warlord of Blood",         "GENERAL", 13,  850,  Ai::Warlord,        3,   35,  50, Wards(IM|IF|IL|SP), {},         0,   SpeechId::WarlordChallenge},
    {Butcher,        "The Butcher",              "GENRL",   0,   220,  Ai::Cleaver,        3,   6,   12, Wards(RF|RL|SP),    {},         0,   {}},
    {CorpseAxe,      "Bonehead Keenaxe",         "BHKA",    2,   91,   Ai::SkelSd,         2,   4,   10, Wards(IM|SP),       KeenPack,   100, {}},
    {FallenOneSword, "Bladeskin the Slasher",    "BSTS",    2,   51,   Ai::Fallen,         0,   6,   18, Wards(RF),          ToughPack,  45,  {}},
    {Zombie,         "Soulpus",                  "GENERAL", 2,   133,  Ai::Zombie,         0,   4,   8,  Wards(RF|RL),       {},         0,   {}},
    {FallenOneSpear, "Pukerat the Unclean",      "PTU",     2,   77,   Ai::Fallen,         3,   1,   5,  Wards(RF),          {},         0,   {}},
    {SkeletonAxe,    "Boneripper",               "BR",      2,   54,   Ai::Bat,            0,   6,   15, Wards(IM|IF|SP),    Pack,       0,   {}},
    {Zombie,         "Rotfeast the Hungry",      "ETH",     2,   85,   Ai::SkelSd,         3,   4,   12, Wards(IM|SP),       Pack,       0,   {}},
    {CarverSword,    "Gutshank the Quick",       "GTQ",     3,   66,   Ai::Bat,            2,   6,   16, Wards(RF),          Pack,       0,   {}},
    {CorpseCaptain,  "Brokenhead Bangshield",    "BHBS",    3,   108,  Ai::SkelSd,         3,   12,  20, Wards(RL|IM|SP),    Pack,       0,   {}},
    {DevilKinSpear,  "Bongo",                    "BNG",     3,   178,  Ai::Fallen,         3,   9,   21, {},                 Pack,       0,   {}},
    {Ghoul,          "Rotcarnage",               "RCRN",    3,   102,  Ai::Zombie,         3,   9,   24, Wards(RL|IM|SP),    ToughPack,  45,  {}},
    {Scavenger,      "Shadowbite",               "SHBT",    2,   60,   Ai::SkelSd,         3,   3,   20, Wards(IF),          Pack,       0,   {}},
    {SkeletonBow,    "Deadeye",                  "DE",      2,   49,   Ai::Archer,         0,   6,   9,  Wards(RF|IM|SP),    {},         0,   {}},
    {BurningDeadAxe, "Madeye the Dead",          "MTD",     4,   75,   Ai::Bat,            0,   9,   21, Wards(IM|IF),       ToughPack,  30,  {}},
    {PlagueEater,    "El Chupacabras",           "GENERAL", 3,   120,  Ai::RoundSpecial,   0,   10,  18, Wards(RF),          Pack,       30,  {}},
    {CorpseBow,      "Skullfire",                "SKFR",    3,   125,  Ai::Archer,         1,   6,   10, Wards(IF),          {},         100, {}},
    {Hidden,         "Warpskull",                "TSPO",    3,   117,  Ai::Sneak,          2,   6,   18, Wards(RF|RL),       Pack,       0,   {}},
    {RottingCarcass, "Goretongue",               "PMR",     3,   156,  Ai::SkelSd,         1,   15,  30, Wards(IM|SP),       {},         0,   {}},
    {ShadowBeast,    "Pulsecrawler",             "BHKA",    4,   150,  Ai::Scav,           0,   16,  20, Wards(RL|IF),       ToughPack,  45,  {}},
    {Blink,          "Moonbender",               "GENERAL", 4,   135,  Ai::Bat,            0,   9,   27, Wards(IF),          Pack,       0,   {}},
    {Blink,          "Wrathraven",               "GENERAL", 5,   135,  Ai::Bat,            2,   9,   22, Wards(IF),          Pack,       0,   {}},
    {BoneGasher,     "Spineeater",               "GENERAL", 4,   180,  Ai::Scav,           1,   18,  25, Wards(IL|SP),       Pack,       0,   {}},
    {BurningDeadBow, "Blackash the Burning",     "BASHTB",  4,   120,  Ai::Archer,         0,   6,   16, Wards(IM|IF),       Pack,       0,   {}},
    {DarkOneSword,   "Shadowcrow",               "GENERAL", 5,   270,  Ai::Sneak,          2,   12,  25, {},                 Pack,       0,   {}},
    {LordSayter,     "Blightstone the Weak",     "BHKA",    4,   360,  Ai::SkelSd,         0,   4,   12, Wards(RL|IM),       KeenPack,   70,  {}},
    {Overlord,       "Bilefroth the Pit Master", "BFTP",    6,   210,  Ai::Bat,            1,   16,  23, Wards(RL|IM|IF),    Pack,       0,   {}},
    {FleshClanBow,   "Bloodskin Darkbow",        "BSDB",    5,   207,  Ai::Archer,         0,   3,   16, Wards(RF|RL),       ToughPack,  55,  {}},
    {Gloom,          "Foulwing",                 "DB",      5,   246,  Ai::Rhino,          3,   12,  28, Wards(RF),          Pack,       0,   {}},
    {HorrorCaptain,  "Shadowdrinker",            "SHDR",    5,   300,  Ai::Sneak,          1,   18,  26, Wards(RF|RL|IM|SP), Tough,      45,  {}},
    {Unseen,         "Hazeshifter",              "BHKA",    5,   285,  Ai::Sneak,          3,   18,  30, Wards(IL|SP),       Pack,       0,   {}},
    {AcidBeast,      "Deathspit",                "BFDS",    6,   303,  Ai::AcidRanged,     0,   12,  32, Wards(RF|RL),       Pack,       0,   {}},
    {FireClanMace,   "Bloodgutter",              "BGBL",    6,   315,  Ai::Bat,            1,   24,  34, Wards(IF),          Pack,       0,   {}},
    {StoneClanMace,  "Deathshade Fleshmaul",     "DSFM",    6,   276,  Ai::Rhino,          0,   12,  24, Wards(RF|IM),       Tough,      65,  {}},
    {Wyrm,           "Warmaggot the Mad",        "GENERAL", 6,   246,  Ai::Bat,            3,   15,  30, Wards(RL),          Pack,       0,   {}},
    {DizStorm,       "Glasskull the Jagged",     "BHKA",    7,   354,  Ai::LightningRound, 0,   18,  30, Wards(IM|IF|SP),    Pack,       0,   {}},
    {FireClanBow,    "Blightfire",               "BLF",     7,   321,  Ai::Succubus,       2,   13,  21, Wards(IF),          Pack,       0,   {}},
    {Gargoyle,       "Nightwing the Cold",       "GENERAL", 7,   342,  Ai::Bat,            1,   18,  26, Wards(RL|IM|SP),    Pack,       0,   {}},
    {NightClanBow,   "Gorestone",                "GENERAL", 7,   303,  Ai::Archer,         1,   15,  28, Wards(RL|SP),       KeenPack,   70,  {}},
    {HellStone,      "Bronzefist Firestone",     "GENERAL", 8,   360,  Ai::FireballRound,  0,   30,  36, Wards(RF|IM),       Pack,       0,   {}},
    {Incinerator,    "Wrathfire the Doomed",     "WFTD",    8,   270,  Ai::SkelSd,         2,   20,  30, Wards(RF|RL|IM),    Pack,       0,   {}},
    {MagmaDemon,     "Firewound the Grim",       "BHKA",    8,   303,  Ai::FireballRound,  0,   18,  22, Wards(RF|IM),       Pack,       0,   {}},
    {MudMan,         "Baron Sludge",             "BSM",     8,   315,  Ai::Sneak,          3,   25,  34, Wards(RF|RL|IM|SP), ToughPack,  75,  {}},
    {NightClanMace,  "Blighthorn Steelmace",     "BHSM",    7,   250,  Ai::Rhino,          0,   20,  28, Wards(RL),          ToughPack,  45,  {}},
    {PoisonSpitter,  "Chaoshowler",              "GENERAL", 8,   240,  Ai::AcidRanged,     0,   12,  20, {},                 Pack,       0,   {}},
    {DizDeath,       "Doomgrin the Rotting",     "GENERAL", 8,   405,  Ai::LightningRound, 3,   25,  50, Wards(RF|RL|IM|SP), Pack,       0,   {}},
    {FlameLord,      "Madburner",                "GENERAL", 9,   270,  Ai::LightningRound, 0,   20,  40, Wards(IM|IF|IL),    Pack,       0,   {}},
    {LitchDemon,     "Bonesaw the Litch",        "GENERAL", 9,   495,  Ai::LightningRound, 2,   30,  55, Wards(RF|RL|IM|SP), Pack,       0,   {}},
    {MudRunner,      "Breakspine",               "GENERAL", 9,   351,  Ai::Rhino,          0,   25,  34, Wards(RF),          Pack,       0,   {}},
    {DizDeath,       "Devilskull Sharpbone",     "GENERAL", 9,   444,  Ai::LightningRound, 1,   25,  40, Wards(IF),          Pack,       0,   {}},
    {DizStorm,       "Brokenstorm",              "GENERAL", 9,   411,  Ai::LightningRound, 2,   25,  36, Wards(IL),          Pack,       0,   {}},
    {StormRider,     "Stormbane",                "GENERAL", 9,   555,  Ai::LightningRound, 3,   30,  30, Wards(IL),          Pack,       0,   {}},
    {ToadDemon,      "Oozedrool",                "GENERAL", 9,   483,  Ai::Fat,            3,   25,  30, Wards(RL),          Pack,       0,   {}},
    {BloodClaw,      "Goldblight of the Flame",  "GENERAL", 10,  405,  Ai::Garg,           0,   15,  35, Wards(IM|IF),       ToughPack,  80,  {}},
    {ObsidianLord,   "Blackstorm",               "GENERAL", 10,  525,  Ai::Rhino,          3,   20,  40, Wards(IM|IL),       ToughPack,  90,  {}},
    {PoisonSpitter,  "Plaguewrath",              "GENERAL", 10,  450,  Ai::AcidRanged,     2,   20,  30, Wards(RF|IM|SP),    Pack,       0,   {}},
    {StormRider,     "The Flayer",               "GENERAL", 10,  501,  Ai::LightningRound, 1,   20,  35, Wards(RM|RF|IL|SP), Pack,       0,   {}},
    {FrostCharger,   "Bluehorn",                 "GENERAL", 11,  477,  Ai::Rhino,          1,   25,  30, Wards(RF|IM),       ToughPack,  90,  {}},
    {HellBurner,     "Warpfire Hellspawn",       "GENERAL", 11,  525,  Ai::Fireman,        3,   10,  40, Wards(RM|IF),       Pack,       0,   {}},
    {CaveViper,      "Fangspeir",                "GENERAL", 11,  444,  Ai::SkelSd,         1,   15,  32, Wards(IF|SP),       Pack,       0,   {}},
    {UndeadBalrog,   "Festerskull",              "GENERAL", 11,  600,  Ai::LightningRound, 2,   15,  30, Wards(IM|SP),       Pack,       0,   {}},
    {BlackKnight,    "Lionskull the Bent",       "GENERAL", 12,  525,  Ai::SkelSd,         2,   25,  25, Wards(IM|IF|IL|SP), Pack,       0,   {}},
    {Counselor,      "Blacktongue",              "GENERAL", 12,  360,  Ai::Counselor,      3,   15,  30, Wards(RF|SP),       Pack,       0,   {}},
    {DeathWing,      "Viletouch",                "GENERAL", 12,  525,  Ai::Garg,           3,   20,  40, Wards(IL|SP),       Pack,       0,   {}},
    {FireDrake,      "Viperflame",               "GENERAL", 12,  570,  Ai::SkelSd,         1,   25,  35, Wards(RL|IF),       Pack,       0,   {}},
    {GoldViper,      "Fangskin",                 "BHKA",    14,  681,  Ai::SkelSd,         2,   15,  50, Wards(RL|IM),       Pack,       0,   {}},
    {Succubus,       "Witchfire the Unholy",     "GENERAL", 12,  444,  Ai::Succubus,       3,   10,  20, Wards(RL|IM|IF),    Pack,       0,   {}},
    {Balrog,         "Blackskull",               "BHKA",    13,  750,  Ai::SkelSd,         3,   25,  40, Wards(RL|IM),       Pack,       0,   {}},
    {Unraveler,      "Soulslash",                "GENERAL", 12,  450,  Ai::SkelSd,         0,   25,  25, Wards(IM|SP),       Pack,       0,   {}},
    {VortexLord,     "Windspawn",                "GENERAL", 12,  711,  Ai::SkelSd,         1,   35,  40, Wards(IM|IF),       Pack,       0,   {}},
    {AzureDrake,     "Lord of the Pit",          "GENERAL", 13,  762,  Ai::SkelSd,         2,   25,  42, Wards(RF|SP),       Pack,       0,   {}},
    {DoomGuard,      "Rustweaver",               "GENERAL", 13,  400,  Ai::SkelSd,         3,   1,   60, Wards(IM|IF|IL|SP), {},         0,   {}},
    {HollowOne,      "Howlingire the Shade",     "GENERAL", 13,  450,  Ai::SkelSd,         2,   40,  75, Wards(RF|RL),       Pack,       0,   {}},
    {Maelstorm,      "Doomcloud",                "GENERAL", 13,  612,  Ai::LightningRound, 1,   1,   60, Wards(RF|IL),       {},         0,   {}},
    {PainMaster,     "Bloodmoon Soulfire",       "GENERAL", 13,  684,  Ai::SkelSd,         1,   15,  40, Wards(RF|RL|IM),    Pack,       0,   {}},
    {SnowWitch,      "Witchmoon",                "GENERAL", 13,  310,  Ai::Succubus,       3,   30,  40, Wards(RL),          {},         0,   {}},
    {VortexLord,     "Gorefeast",                "GENERAL", 13,  771,  Ai::SkelSd,         3,   20,  55, Wards(RF|SP),       {},         0,   {}},
    {DoomGuard,      "Graywar the Slayer",       "GENERAL", 14,  672,  Ai::SkelSd,         1,   30,  50, Wards(RL|SP),       {},         0,   {}},
    {Magistrate,     "Dreadjudge",               "GENERAL", 14,  540,  Ai::Counselor,      1,   30,  40, Wards(RF|RL|IM),    Pack,       0,   {}},
    {HellSpawn,      "Stareye the Witch",        "GENERAL", 14,  726,  Ai::Succubus,       2,   30,  50, Wards(IF),          {},         0,   {}},
    {SteelLord,      "Steelskull the Hunter",    "GENERAL", 14,  831,  Ai::SkelSd,         3,   40,  50, Wards(RL|SP),       {},         0,   {}},
    {BloodKnight,    "Sir Gorash",               "GENERAL", 16,  1050, Ai::SkelSd,         1,   20,  60, Wards(SP),          {},         0,   {}},
    {Cabalist,       "The Vizier",               "GENERAL", 15,  850,  Ai::Counselor,      2,   25,  40, Wards(IF),          Pack,       0,   {}},
    {RealityWeaver,  "Zamphir",                  "GENERAL", 15,  891,  Ai::SkelSd,         2,   30,  50, Wards(RF|RL|IM|SP), Pack,       0,   {}},
    {HellSpawn,      "Bloodlust",                "GENERAL", 15,  825,  Ai::Succubus,       1,   20,  55, Wards(IM|IL|SP),    {},         0,   {}},
    {HellSpawn,      "Webwidow",                 "GENERAL", 16,  774,  Ai::Succubus,       1,   20,  50, Wards(IM|IF|SP),    {},         0,   {}},
    {SoulBurner,     "Fleshdancer",              "GENERAL", 16,  999,  Ai::Succubus,       3,   30,  50, Wards(RF|IM|SP),    {},         0,   {}},
    {ObsidianLord,   "Grimspike",                "GENERAL", 19,  534,  Ai::Sneak,          1,   25,  40, Wards(RF|IM|SP),    Pack,       0,   {}},
    {StormLord,      "Doomlock",                 "GENERAL", 28,  534,  Ai::Sneak,          1,   35,  55, Wards(RF|RL|IM|SP), Pack,       0,   {}},
}}};
// clang-format on

} // namespace vrk
