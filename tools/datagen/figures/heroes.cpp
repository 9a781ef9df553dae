/*
 * Builds the sprite jobs for the playable classes from small tables indexed by class, armour look
 * and weapon look. AddHeroes walks the combinations, and AddLook gives the catalogue one named
 * closure for each animation a combination has. HeroFigure composes the body in layers, starting
 * with the class's row, then the weapon and shield, then whatever the armour replaces. The table
 * rows are matched to enumerators by position alone, so they must follow the order of the enums.
 */
#include "figures/heroes.h"

#include "core/formats.h"
#include "figures/animation.h"
#include "groups.h"

namespace vrk::datagen {

using namespace material;

namespace {

// clang-format off
constexpr EnumArray<HeroClass, Biped> Heroes = {{{
    {.size = 1.2, .girth = 1.16, .brawn = 1.12, .headSize = 1.05, .face = Face::Bearded, .chest = RedCloth,
     .legs = Soot.toned(2), .boots = Leather, .cloth = RedCloth, .hair = Leather, .headgear = Headgear::Hair,
     .traits = Trait::Kilt, .livery = {.accent = RedCloth}},
    {.size = 1.13, .girth = 0.9, .brawn = 0.86, .headSize = 1.05, .chest = Leather.toned(1.25), .sleeves = GreenCloth,
     .legs = GreenCloth.toned(0.75), .boots = Leather, .cloth = GreenCloth, .hair = {ramp::Flame, 0.6},
     .headgear = Headgear::Braid, .traits = Trait::Cape, .livery = {.accent = GreenCloth}},
    {.size = 1.15, .girth = 0.98, .brawn = 0.95, .headSize = 1.05, .face = Face::Bearded, .skin = Skin.toned(0.88),
     .chest = BlueCloth, .boots = DarkLeather, .cloth = BlueCloth, .hair = Linen, .headgear = Headgear::Hat,
     .traits = Trait::Robe, .livery = {.accent = BlueCloth}},
}}};

constexpr EnumArray<HeroClass, Headgear> MailHeadgear = {Headgear::Helm, Headgear::Hood, Headgear::Hood};
constexpr EnumArray<HeroClass, Headgear> PlateHeadgear = {Headgear::GreatHelm, Headgear::Helm, Headgear::Crown};
constexpr EnumArray<ArmourLook, Shield> Shields = {Shield::Round, Shield::Round, Shield::Kite};
// Two looks may share one weapon here, because the shield is not part of this table: HeroFigure
// adds it separately.
constexpr EnumArray<WeaponLook, Weapon> Weapons = {
    Weapon::None, Weapon::None, Weapon::Sword, Weapon::Sword, Weapon::Bow, Weapon::Axe, Weapon::Mace, Weapon::Mace,
    Weapon::Staff,
};
// clang-format on

Action ActionOf(PlayerAnim anim, bool inTown)
{
    // Only standing and walking depend on inTown. Block breaks out to the final return, so each
    // listed animation yields an action without a default label.
    switch (anim) {
    case PlayerAnim::Stand:
        return inTown ? Action::Rest : Action::Stand;
    case PlayerAnim::Walk:
        return inTown ? Action::Stroll : Action::Walk;
    case PlayerAnim::Attack:
        return Action::Attack;
    case PlayerAnim::GotHit:
        return Action::Flinch;
    case PlayerAnim::LightningCast:
        return Action::CastLightning;
    case PlayerAnim::FireCast:
        return Action::CastFire;
    case PlayerAnim::MagicCast:
        return Action::CastMagic;
    case PlayerAnim::Death:
        return Action::Die;
    case PlayerAnim::Block:
        break;
    }
    return Action::Block;
}

void AddLook(Catalog &catalog, HeroLook look)
{
    for (const bool inTown : {false, true}) {
        for (const PlayerAnim anim : AllPlayerAnims) {
            const std::string name = PlayerAnimFileName(look, anim, inTown);
            // A town animation may have the same file name as the dungeon one. The dungeon pass
            // comes first, so skipping the town copy keeps one name from being added twice for a
            // look.
            const bool sharedWithDungeon = inTown && name == PlayerAnimFileName(look, anim, false);
            if (!HasPlayerAnim(look.weapon, anim, inTown) || sharedWithDungeon)
                continue;
            const PlayerAnimShape shape = PlayerAnimShapeOf(look.heroClass, look.weapon, anim, inTown);
            const Animation animation{HeroFigure(look), ActionOf(anim, inTown), shape.frameCount, shape.width,
                                      shape.actionFrame};
            // The closure copies the animation, since the local one is gone when this iteration
            // ends.
            catalog.add(name, [=] { return FilmAllDirections(animation, EncodeCl2); });
        }
    }
}

} // namespace

Biped HeroFigure(HeroLook look)
{
    Biped hero = Heroes[look.heroClass];
    hero.weapon = Weapons[look.weapon];
    // The shield follows from the animation table: a weapon look that can block in the dungeon
    // carries one, and the armour look picks its shape.
    if (HasPlayerAnim(look.weapon, PlayerAnim::Block, false))
        hero.shield = Shields[look.armour];
    // Light armour matches neither branch and so keeps the class's own clothes and headgear. Mail
    // replaces the chest and sleeves but leaves the legs, while plate covers the legs and boots
    // too.
    if (look.armour == ArmourLook::Mail) {
        hero.chest = hero.sleeves = Chain;
        hero.headgear = MailHeadgear[look.heroClass];
    } else if (look.armour == ArmourLook::Plate) {
        hero.chest = hero.sleeves = hero.legs = hero.boots = Steel.toned(0.9);
        hero.headgear = PlateHeadgear[look.heroClass];
        hero.traits.set({Trait::Pauldrons, Trait::Cape});
    }
    return hero;
}

Biped TypicalHero(HeroClass heroClass)
{
    constexpr EnumArray<HeroClass, WeaponLook> Typical = {WeaponLook::SwordShield, WeaponLook::Bow, WeaponLook::Staff};
    return HeroFigure({heroClass, ArmourLook::Light, Typical[heroClass]});
}

void AddHeroes(Catalog &catalog)
{
    for (const HeroClass heroClass : EnumValues<HeroClass>()) {
        for (const ArmourLook armour : EnumValues<ArmourLook>()) {
            for (const WeaponLook weapon : EnumValues<WeaponLook>())
                AddLook(catalog, {heroClass, armour, weapon});
        }
    }
}

} // namespace vrk::datagen
