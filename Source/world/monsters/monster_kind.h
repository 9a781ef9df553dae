// The kinds of monster and the named unique monsters: their ids and their compiled-in tables.
#pragma once

#include <array>
#include <cstdint>

#include "base/enum_array.h"
#include "base/flags.h"
#include "world/sounds/speech_id.h"

namespace vrk {

// clang-format off
enum class MonsterKind : uint8_t {
    Zombie, Ghoul, RottingCarcass, BlackDeath,
    FallenOneSpear, CarverSpear, DevilKinSpear, DarkOneSpear,
    SkeletonAxe, CorpseAxe, BurningDeadAxe, HorrorAxe,
    FallenOneSword, CarverSword, DevilKinSword, DarkOneSword,
    Scavenger, PlagueEater, ShadowBeast, BoneGasher,
    SkeletonBow, CorpseBow, BurningDeadBow, HorrorBow,
    SkeletonCaptain, CorpseCaptain, BurningDeadCaptain, HorrorCaptain,
    InvisibleLord,
    Hidden, Stalker, Unseen, IllusionWeaver,
    LordSayter,
    FleshClanMace, StoneClanMace, FireClanMace, NightClanMace,
    Fiend, Blink, Gloom, Familiar,
    FleshClanBow, StoneClanBow, FireClanBow, NightClanBow,
    AcidBeast, PoisonSpitter, PitBeast, LavaMaw,
    SkeletonKing,
    Butcher,
    Overlord, MudMan, ToadDemon, FlayedOne,
    Wyrm, CaveSlug, DevilWyrm, Devourer,
    MagmaDemon, BloodStone, HellStone, LavaLord,
    HornedDemon, MudRunner, FrostCharger, ObsidianLord,
    BoneDemon, DizDeath, LitchDemon, UndeadBalrog,
    Incinerator, FlameLord, DoomFire, HellBurner,
    DizStorm, StormRider, StormLord, Maelstorm,
    DevilKinBrute,
    WingedDemon, Gargoyle, BloodClaw, DeathWing,
    Slayer, Guardian, VortexLord, Balrog,
    CaveViper, FireDrake, GoldViper, AzureDrake,
    BlackKnight, DoomGuard, SteelLord, BloodKnight,
    Unraveler, HollowOne, PainMaster, RealityWeaver,
    Succubus, SnowWitch, HellSpawn, SoulBurner,
    Counselor, Magistrate, Cabalist, Advocate,
    Golem,
    DarkLord, // Kavroth, the final boss
    ArchLitch,
    Count,
};
// clang-format on

// Kinds of one family share a body and its tricks, and differ in colour and strength.
enum class MonsterFamily : uint8_t {
    Zombie,          // shambling corpse
    SpearImp,        // small cowardly imp with a spear; its special is a war cry
    AxeSkeleton,     // the special of all skeletons is rising from the floor
    SwordImp,        // the same imp with a sword
    Scavenger,       // four-legged carrion eater; its special is eating
    BowSkeleton,     // archer
    CaptainSkeleton, // sword and shield
    ShadeLord,       // a large shade
    Shade,           // clawed lurker; its special, played forwards, is fading into sight
    GoatLord,        // a large goat man
    MaceGoat,        // goat man with a mace; its special is a spinning blow
    Bat,             // flying
    BowGoat,         // goat man archer
    AcidBeast,       // low hound; its special is spitting
    SkeletonKing,    // crowned giant; his special is raising the dead
    Butcher,         // fat demon with a cleaver
    Ogre,            // bloated brute; its special is a heavy blow
    Wyrm,            // giant worm
    MagmaDemon,      // molten rock; its special is throwing
    HornedDemon,     // its special is the head-down charge
    BoneDemon,       // skeletal demon; its special is casting lightning
    StormDemon,      // gaunt demon; its special is casting lightning
    Fireman,         // living flame; its special is forming out of fire
    ImpBrute,        // a giant imp
    Gargoyle,        // winged; its special is waking from stone, and its first frame is the statue
    Slayer,          // huge winged swordsman; its special is breathing fire
    Viper,           // upright serpent
    Knight,          // black plate, sword and shield
    Unraveler,       // wrapped wraith
    Succubus,        // winged witch; her attack is a cast
    Mage,            // robed; its attack is a cast, and its special, played forwards, is vanishing
    Golem,           // clay servant; its special is rising from the floor
    DarkLord,        // the final boss; his special is a cast
    ArchLitch,       // an undead mage
    Count,
};

// The six animations of a kind, in the order of their file letters.
enum class MonsterAnimId : uint8_t { Stand, Walk, Attack, GotHit, Death, Special, Count };
constexpr EnumArray<MonsterAnimId, char> MonsterAnimLetters = {'n', 'w', 'a', 'h', 'd', 's'};

enum class MonsterAi : uint8_t {
    Zombie,
    Fat,
    SkelSd,
    SkelBow,
    Scav,
    Rhino,
    RoundSpecial,
    Archer,
    Fallen,
    FireballRound,
    SkelKing,
    Bat,
    Garg,
    Cleaver,
    Succubus,
    Sneak,
    LightningRound,
    Fireman,
    Ruvizev,
    AcidRound,
    AcidRanged,
    Golum,
    Vozo,
    Vevaduvez,
    Snake,
    Counselor,
    RR2,
    DarkLordRound,
    Rodivur,
    RodivurHelp,
    Rozivurer,
    Warlord,
    Count,
};

enum class MonsterFlag : uint32_t {
    Hidden = 0x01,
    AnimBackwards = 0x02,
    AnimHeld = 0x04, // for a gargoyle: still perched as a statue
    NoHealing = 0x08,
    EnemyIsMonster = 0x10,
    Golem = 0x20, // fights monsters
    QuestEffectGiven = 0x40,
    KnocksBack = 0x80,
    SearchesPath = 0x100,
    OpensDoors = 0x200,
    NoEnemy = 0x400,
    NoLifeSteal = 0x1000,
};

enum class MonsterResistance : uint16_t {
    ResistMagic = 0x01,
    ResistFire = 0x02,
    ResistLightning = 0x04,
    ImmuneMagic = 0x08,
    ImmuneFire = 0x10,
    ImmuneLightning = 0x20,
    Spare = 0x40, // stored with the monster, and tested nowhere
    ImmuneAcid = 0x80,
};

enum class MonsterClass : int8_t { Undead, Demon, Animal };

// Which cells, counted down the screen from the one under the pointer, pick the monster: the taller, the more.
enum class MonsterCursorShape : uint8_t { OwnCell = 0x01, OneBelow = 0x02, TwoBelow = 0x04 };

// Bits of `MonsterTemplate::dropSpec`.
constexpr uint16_t MonsterDropFixed = 0x8000; // the low bits name what is dropped
constexpr uint16_t MonsterDropNothing = 0x4000;

constexpr int MaxMonsterIntelligence = 3;

struct MonsterTemplate {
    MonsterFamily family;
    int width;
    int imageSize;             // its share of the level's graphics budget
    const char *graphicFormat; // printf format taking the animation letter
    bool hasSpecialAnim;
    const char *soundFormat; // printf format taking the sound letter and the variant
    bool hasSpecialSound;
    bool hasTranslation;
    const char *translationFile;
    EnumArray<MonsterAnimId, int> animFrameCounts; // 0: there is no such animation
    EnumArray<MonsterAnimId, int> animDelays;
    const char *name;
    int8_t minDungeonLevel; // in half levels
    int8_t maxDungeonLevel;
    int8_t monsterLevel;
    int minHitPoints; // in whole points
    int maxHitPoints;
    MonsterAi aiSlot;
    Flags<MonsterFlag> flags;
    uint8_t intelligence;
    uint8_t toHit;
    uint8_t attackFrame;
    uint8_t minDamage;
    uint8_t maxDamage;
    uint8_t toHit2;
    uint8_t specialFrame;
    uint8_t minDamage2;
    uint8_t maxDamage2;
    uint8_t armourClass;
    MonsterClass monsterClass;
    Flags<MonsterResistance> resistance;
    Flags<MonsterResistance> hellResistance;
    uint16_t dropSpec;
    Flags<MonsterCursorShape> cursorShape;
    uint16_t experience;
};

extern const EnumArray<MonsterKind, MonsterTemplate> monsterTemplates;

// Whether a kind may be among those that a level chooses at random.
extern const EnumArray<MonsterKind, bool> monsterAvailability;

// The kind of each value of a set piece's monster layer, at value - 1.
constexpr int MaxSetPieceMonster = 128;
extern const std::array<MonsterKind, MaxSetPieceMonster> setPieceMonsterKinds;

inline MonsterFamily FamilyOf(MonsterKind kind)
{
    return monsterTemplates[kind].family;
}

// The skeletons that can rise from the floor.
bool IsSkeleton(MonsterKind kind);

// The golem's death and rise look the same from every side, and their files have no table of directions.
constexpr bool HasDirections(MonsterKind kind, MonsterAnimId anim)
{
    return kind != MonsterKind::Golem || (anim != MonsterAnimId::Death && anim != MonsterAnimId::Special);
}

// A row of `uniqueMonsterTemplates`. Those that quests know are named; the rest follow.
enum class UniqueMonster : uint8_t {
    Ruvizev,
    SkeletonKing,
    Vozo,
    Vevaduvez,
    Rodivur,
    RorUru,
    VavidArov,
    Rozivurer,
    Warlord,
    Butcher,
    Count = 97,
};

enum class UniqueAttribute : uint16_t {
    HasPack = 0x01,
    PackFollows = 0x02,
    CustomToHit = 0x04,
    CustomArmour = 0x08,
};

struct UniqueMonsterTemplate {
    MonsterKind kindId;
    const char *name;
    const char *translationFile; // the stem for `UniqueTranslationFormat`
    uint8_t uniqueLevel;         // 0: placed by its quest only
    uint16_t maxHitPoints;       // in whole points
    MonsterAi aiSlot;
    uint8_t intelligence;
    uint8_t minDamage;
    uint8_t maxDamage;
    Flags<MonsterResistance> resistance;
    Flags<UniqueAttribute> attributes;
    uint8_t attrValue; // the custom to-hit or armour
    SpeechId talkMessage;
};

constexpr const char *UniqueTranslationFormat = "Monsters\\Monsters\\%s.TRN";

extern const EnumArray<UniqueMonster, UniqueMonsterTemplate> uniqueMonsterTemplates;

} // namespace vrk
