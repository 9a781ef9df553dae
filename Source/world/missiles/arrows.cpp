// Arrows, plain and elemental, and the bursts that elemental weapons leave.
#include "world/missiles/procedures.h"

namespace vrk {
namespace {

constexpr int ArrowSpeed = 32;
constexpr int ArrowLightRadius = 5;

// Rogues and warriors shoot faster as they gain levels.
int SpeedBonus(const Player &archer, int level)
{
    // Whole levels only: at 7 a rogue gains 1 and a warrior nothing.
    switch (archer.heroClass) {
    case HeroClass::Rogue:
        return level / 4;
    case HeroClass::Warrior:
        return level / 8;
    default:
        return 0;
    }
}

int PlainArrowSpeed(const Missile &arrow)
{
    if (!IsFromPlayer(arrow))
        return ArrowSpeed;
    const Player &archer = CasterPlayer(arrow);
    const bool erratic = archer.itemFlags.has(ItemSpecialFlag::RandomArrowSpeed);
    // Erratic arrows fly at 16 to 47. The random number is drawn only for bows with this property.
    const int speed = erratic ? ArrowSpeed / 2 + RandomBelow(ArrowSpeed) : ArrowSpeed;
    // The bonus counts from level 0 here: a rogue of level 20 gets 19 / 4 = 4 and shoots at 36.
    return speed + SpeedBonus(archer, archer.charLevel - 1);
}

int ElementalArrowSpeed(const Missile &arrow)
{
    if (!IsFromPlayer(arrow) || CasterPlayer(arrow).heroClass == HeroClass::Sorcerer)
        return ArrowSpeed;
    // Starts one lower than a plain arrow but counts the full level: a rogue of level 20 gets 31 +
    // 5 = 36, one of level 1 only 31.
    return ArrowSpeed - 1 + SpeedBonus(CasterPlayer(arrow), CasterPlayer(arrow).charLevel);
}

// Not for traps, which have neither bow nor monster behind them: callers ask IsFromTrap first.
Damage BowDamage(const Missile &arrow)
{
    if (IsFromPlayer(arrow))
        return {CasterPlayer(arrow).itemMinDamage, CasterPlayer(arrow).itemMaxDamage};
    return {CasterMonster(arrow).minDamage, CasterMonster(arrow).maxDamage};
}

Damage RollTrapFireDamage()
{
    // On level 10 the minimum falls in 11 to 20 and the maximum in 21 to 30. Both are rolled anew
    // on each call, so a trap's arrow draws two numbers in every tick of flight.
    const int min = RollDice(1, 10) + currentLevel;
    const int max = RollDice(1, 10) + 2 * currentLevel;
    return {min, max};
}

Damage BurstDamage(const Missile &burst, WeaponElement element)
{
    const bool fire = element == WeaponElement::Fire;
    Damage damage = {};
    if (!IsFromPlayer(burst))
        damage = RollTrapFireDamage();
    else if (fire)
        damage = {CasterPlayer(burst).itemFireHitMin, CasterPlayer(burst).itemFireHitMax};
    else
        damage = {CasterPlayer(burst).itemLightningHitMin, CasterPlayer(burst).itemLightningHitMax};
    // Set last, because the branches above replace the whole structure.
    damage.resistKind = fire ? ResistKind::Fire : ResistKind::Lightning;
    return damage;
}

// The sprite doubles as the arrow's state: TickElementalArrow compares with it to tell a burst
// from an arrow in flight, so both must get it from here.
MissileSpriteId BurstSprite(WeaponElement element)
{
    return element == WeaponElement::Fire ? MissileSpriteId::FireExplosion : MissileSpriteId::ChargedBolt;
}

// The shaft itself is no magic: only the burst can be resisted.
void FlyElementalArrow(Missile &arrow, WeaponElement element)
{
    arrow.distance++;
    Damage damage = IsFromTrap(arrow) ? RollTrapFireDamage() : BowDamage(arrow);
    damage.resistKind = ResistKind::None;
    FlyAndHit(arrow, damage);
    if (arrow.range > 0)
        return CarryLight(arrow, ArrowLightRadius);
    // Taken back one step, so that the burst appears short of the point where the flight ended.
    Fly(arrow, -1);
    BecomeExplosion(arrow, BurstSprite(element));
}

} // namespace

void AddArrow(Missile &arrow, const Launch &launch)
{
    SetMissileVelocity(arrow, launch.start, launch.aim(), PlainArrowSpeed(arrow));
    // Each direction has its own picture, and frames count from 1.
    arrow.animFrame = Direction16(launch.start, launch.aim()) + 1;
    arrow.range = FlightTicks;
}

void TickArrow(Missile &arrow)
{
    arrow.range--;
    arrow.distance++;
    // A trap on level 6 deals 6 to 12.
    FlyAndHit(arrow, IsFromTrap(arrow) ? Damage{currentLevel, 2 * currentLevel} : BowDamage(arrow));
    MarkOrEnd(arrow);
}

void AddElementalArrow(Missile &arrow, const Launch &launch)
{
    LaunchWithLight(arrow, launch.aim(), ElementalArrowSpeed(arrow), ArrowLightRadius);
    SetMissileDirection(arrow, Direction16(launch.start, launch.aim()));
}

void TickElementalArrow(Missile &arrow)
{
    const WeaponElement element = arrow.kind == MissileId::FireArrow ? WeaponElement::Fire : WeaponElement::Lightning;
    arrow.range--;
    if (arrow.spriteId == BurstSprite(element)) {
        // The light grows with the animation: radius 6 at frame 1, 7 at frame 2.
        ShineAt(arrow, arrow.animFrame + ArrowLightRadius);
        MissileHitCellKeep(arrow, BurstDamage(arrow, element), arrow.cell());
    } else {
        FlyElementalArrow(arrow, element);
    }
    MarkOrEnd(arrow);
}

void CreateWeaponElementHit(Point cell, WeaponElement element, int player)
{
    // The element travels in the x of the target, where AddWeaponElementHit picks it up; the
    // target is no cell here.
    CreateMissile(cell, {ToInt(element), 0}, 0, MissileId::WeaponElementHit, CasterKind::Player, player, 0, 0);
}

// var1: the step of its light; var2: the element.
void AddWeaponElementHit(Missile &burst, const Launch &launch)
{
    burst.var2 = launch.target.x;
    BecomeExplosion(burst, BurstSprite(static_cast<WeaponElement>(burst.var2)));
}

void TickWeaponElementHit(Missile &burst)
{
    burst.range--;
    MissileHitCell(burst, BurstDamage(burst, static_cast<WeaponElement>(burst.var2)), burst.cell());
    StepLight(burst, burst.var1, explosionLightRadii);
    MarkOrEnd(burst);
}

} // namespace vrk
