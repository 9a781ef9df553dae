// The monsters that set pieces can name. Values without a monster of their own give a zombie.
#include "world/monsters/monster_kind.h"

namespace vrk {

using enum MonsterKind;

// The set pieces' own numbering, which only begins like `MonsterKind`'s: each order is a data format of its own.
// clang-format off
const std::array<MonsterKind, MaxSetPieceMonster> setPieceMonsterKinds = {
    Zombie, Ghoul, RottingCarcass, BlackDeath,
    FallenOneSpear, CarverSpear, DevilKinSpear, DarkOneSpear,
    SkeletonAxe, CorpseAxe, BurningDeadAxe, HorrorAxe,
    FallenOneSword, CarverSword, DevilKinSword, DarkOneSword,
    Scavenger, PlagueEater, ShadowBeast, BoneGasher,
    SkeletonBow, CorpseBow, BurningDeadBow, HorrorBow,
    SkeletonCaptain, CorpseCaptain, BurningDeadCaptain, HorrorCaptain,
    Hidden, Stalker, Unseen, IllusionWeaver,
    FleshClanMace, StoneClanMace, FireClanMace, NightClanMace,
    Fiend, Gloom, Blink, Familiar,
    FleshClanBow, StoneClanBow, FireClanBow, NightClanBow,
    AcidBeast, PoisonSpitter, PitBeast, LavaMaw,
    SkeletonKing, Overlord, MudMan, ToadDemon,
    FlayedOne, Wyrm, CaveSlug, Devourer,
    DevilWyrm, MagmaDemon, BloodStone, HellStone,
    LavaLord, HornedDemon, MudRunner, FrostCharger,
    ObsidianLord, BoneDemon, DizDeath, LitchDemon,
    UndeadBalrog, Zombie, Zombie, Zombie,
    Zombie, Incinerator, FlameLord, DoomFire,
    HellBurner, Zombie, Zombie, Zombie,
    Zombie, StormRider, DizStorm, StormLord,
    Maelstorm, WingedDemon, Gargoyle, BloodClaw,
    DeathWing, Slayer, Guardian, VortexLord,
    Balrog, CaveViper, FireDrake, AzureDrake,
    GoldViper, BlackKnight, DoomGuard, SteelLord,
    BloodKnight, Unraveler, HollowOne, PainMaster,
    RealityWeaver, Succubus, SnowWitch, HellSpawn,
    SoulBurner, Counselor, Magistrate, Cabalist,
    Advocate, Zombie, DarkLord, Zombie,
    Golem, Zombie, Zombie, Zombie,
    Zombie, Zombie, Zombie, Zombie,
    Zombie, Zombie, DevilKinBrute, ArchLitch,
};
// clang-format on

} // namespace vrk
