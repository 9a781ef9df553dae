/*
 * Maps a hero's class, armour, weapon and whereabouts to a sprite file's name and to the frame
 * count, width and action frame of that animation. The three public functions work from constant
 * tables and keep no state. HasPlayerAnim has to be asked first, since the other two answer even
 * for combinations that have no file.
 */
#include "world/players/player_anim_table.h"

#include "base/text.h"

namespace vrk {
namespace {

constexpr int NarrowSprite = 96;
constexpr int WideSprite = 128;

constexpr char plrClassLetters[] = "WRS";
constexpr char plrArmourLetters[] = "LMH";
// Indexed by WeaponLook: Bow is 4 and gives B, MaceShield is 7 and gives H. A change to the enum's
// order needs the same change here.
constexpr char plrWeaponLetters[] = "NUSDBAMHT";
// These go into the path as they stand, so the spelling must match the folders.
constexpr const char *plrClassFolders[] = {"Warrior", "Rogue", "Sorceror"};

// The last two are frame numbers within the attack and the cast; the others are frame counts.
struct ClassFrames {
    int stand, attack, walk, block, death, cast, gotHit, townStand, townWalk, attackAction, spellAction;
};

// Replaces the class's usual attack for one weapon, including its width and action frame.
struct WeaponAttack {
    HeroClass heroClass;
    WeaponLook weapon;
    PlayerAnimShape shape;
};

// clang-format off
constexpr ClassFrames plrAnimFrames[] = {
    // stand attack walk block death cast hit  town: stand walk  action: attack spell
    {     10,    16,   8,    2,   20,  20,  6,          20,   8,              9,   14}, // Warrior
    {      8,    18,   8,    4,   20,  16,  7,          20,   8,             10,   12}, // Rogue
    {      8,    16,   8,    6,   20,  12,  8,          20,   8,             12,    8}, // Sorcerer
};

// The weapons that a class handles faster or slower than the rest.
constexpr WeaponAttack weaponAttacks[] = {
    {HeroClass::Warrior,  WeaponLook::Bow,     {16, NarrowSprite, 11}},
    {HeroClass::Warrior,  WeaponLook::Axe,     {20, WideSprite,   10}},
    {HeroClass::Warrior,  WeaponLook::Staff,   {16, WideSprite,   11}},
    {HeroClass::Rogue,    WeaponLook::Axe,     {22, WideSprite,   13}},
    {HeroClass::Rogue,    WeaponLook::Bow,     {12, WideSprite,    7}},
    {HeroClass::Rogue,    WeaponLook::Staff,   {16, WideSprite,   11}},
    {HeroClass::Sorcerer, WeaponLook::Unarmed, {20, WideSprite,   12}},
    {HeroClass::Sorcerer, WeaponLook::Shield,  {16, WideSprite,    9}},
    {HeroClass::Sorcerer, WeaponLook::Bow,     {20, WideSprite,   16}},
    {HeroClass::Sorcerer, WeaponLook::Axe,     {24, WideSprite,   16}},
};
// clang-format on

constexpr int WarriorBowStandFrames = 8;

// A listed pair wins over the class's row. A rogue with a bow attacks in 12 frames and shoots at
// 7; with a sword, which is not listed, she takes 18 and strikes at 10.
PlayerAnimShape AttackShape(HeroClass heroClass, WeaponLook weapon)
{
    for (const WeaponAttack &attack : weaponAttacks) {
        if (attack.heroClass == heroClass && attack.weapon == weapon)
            return attack.shape;
    }
    const ClassFrames &frames = plrAnimFrames[ToInt(heroClass)];
    return {frames.attack, WideSprite, frames.attackAction};
}

const char *AnimCode(PlayerAnim anim, bool inTown)
{
    // clang-format off
    switch (anim) {
    // Only standing and walking have a separate town version.
    case PlayerAnim::Stand:         return inTown ? "ST" : "AS";
    case PlayerAnim::Walk:          return inTown ? "WL" : "AW";
    case PlayerAnim::Attack:        return "AT";
    case PlayerAnim::GotHit:        return "HT";
    case PlayerAnim::LightningCast: return "LM";
    case PlayerAnim::FireCast:      return "FM";
    case PlayerAnim::MagicCast:     return "QM";
    case PlayerAnim::Death:         return "DT";
    case PlayerAnim::Block:         return "BL";
    }
    // clang-format on
    return "";
}

} // namespace

bool HasPlayerAnim(WeaponLook weapon, PlayerAnim anim, bool inTown)
{
    switch (anim) {
    case PlayerAnim::Stand:
    case PlayerAnim::Walk:
        return true;
    case PlayerAnim::Death:
        // Holds in town too. A hero who carries anything has to be given the unarmed look before
        // the death file is asked for.
        return weapon == WeaponLook::Unarmed;
    case PlayerAnim::Block:
        return !inTown
               && (weapon == WeaponLook::Shield || weapon == WeaponLook::SwordShield
                   || weapon == WeaponLook::MaceShield);
    default:
        return !inTown;
    }
}

// The weapon changes only the attack and a warrior's stand; all else depends on class, animation
// and town.
PlayerAnimShape PlayerAnimShapeOf(HeroClass heroClass, WeaponLook weapon, PlayerAnim anim, bool inTown)
{
    const ClassFrames &frames = plrAnimFrames[ToInt(heroClass)];
    switch (anim) {
    case PlayerAnim::Stand:
        if (inTown)
            return {frames.townStand, NarrowSprite, 0};
        // Tested after the town, where a warrior with a bow stands in 20 frames like any other;
        // elsewhere he has 8 instead of 10.
        if (heroClass == HeroClass::Warrior && weapon == WeaponLook::Bow)
            return {WarriorBowStandFrames, NarrowSprite, 0};
        return {frames.stand, NarrowSprite, 0};
    case PlayerAnim::Walk:
        return {inTown ? frames.townWalk : frames.walk, NarrowSprite, 0};
    case PlayerAnim::Attack:
        return AttackShape(heroClass, weapon);
    case PlayerAnim::GotHit:
        return {frames.gotHit, NarrowSprite, 0};
    case PlayerAnim::LightningCast:
    case PlayerAnim::FireCast:
    case PlayerAnim::MagicCast:
        return {frames.cast, heroClass == HeroClass::Sorcerer ? WideSprite : NarrowSprite, frames.spellAction};
    case PlayerAnim::Death:
        return {frames.death, WideSprite, 0};
    case PlayerAnim::Block:
        return {frames.block, NarrowSprite, 0};
    }
    // Reached only by a value outside the enum, such as several animations combined; all fields
    // are then zero.
    return {};
}

std::string PlayerAnimFileName(HeroLook look, PlayerAnim anim, bool inTown)
{
    const std::string prefix = Format("%c%c%c", plrClassLetters[ToInt(look.heroClass)],
                                      plrArmourLetters[ToInt(look.armour)], plrWeaponLetters[ToInt(look.weapon)]);
    // The prefix names both the folder and the start of the file. An unarmed warrior in light
    // armour, standing in the dungeon, gives PlrGFX\Warrior\WLN\WLNAS.CL2.
    return Format("PlrGFX\\%s\\%s\\%s%s.CL2", plrClassFolders[ToInt(look.heroClass)], prefix.c_str(), prefix.c_str(),
                  AnimCode(anim, inTown));
}

} // namespace vrk
