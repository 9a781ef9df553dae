// The bone spirit and the elemental, which fly to the aimed cell and turn there on the nearest monster.
#include "world/missiles/procedures.h"

namespace vrk {
namespace {

constexpr int BoneSpiritLifeCost = 6;
constexpr int BoneSpiritExplosionFile = 8;

// In var3.
constexpr int Outbound = 0;
constexpr int Retargeted = 2;

void LaunchSeeker(Missile &seeker, const Launch &launch)
{
    LaunchWithLight(seeker, launch.aim(), NormalSpeed);
    SetMissileDirection(seeker, Direction8(launch.start, launch.aim()));
    SetAimedCell(seeker, launch.aim());
}

// Without prey it goes the way its caster faces. The first player's golem, monster 0, is no prey.
void Retarget(Missile &seeker)
{
    seeker.var3 = Retargeted;
    seeker.range = FlightTicks - 1;
    Point target = seeker.cell() + CasterPlayer(seeker).direction;
    if (const int prey = NearestMonsterInRange(seeker.cell()); prey > 0) {
        target = monsters[prey].cell();
        if (seeker.kind == MissileId::BoneSpirit)
            seeker.damage = monsters[prey].hitPoints / OnePoint / 2;
    }
    SetMissileDirection(seeker, Direction8(seeker.cell(), target));
    SetMissileVelocity(seeker, seeker.cell(), target, NormalSpeed);
}

// Returns whether the flight is over.
bool Seek(Missile &seeker)
{
    Fly(seeker);
    MissileHitCell(seeker, OwnDamage(seeker), seeker.cell());
    if (seeker.var3 == Outbound && seeker.cell() == AimedCell(seeker))
        Retarget(seeker);
    CarryLight(seeker);
    return seeker.range <= 0;
}

} // namespace

void AddBoneSpirit(Missile &spirit, const Launch &launch)
{
    spirit.damage = 0;
    LaunchSeeker(spirit, launch);
    PayForCast(spirit, SpellId::BoneSpirit);
    PayWithLife(spirit, BoneSpiritLifeCost);
}

void TickBoneSpirit(Missile &spirit)
{
    spirit.range--;
    if (spirit.direction == BoneSpiritExplosionFile)
        ShineAt(spirit, spirit.animFrame);
    else if (Seek(spirit))
        BecomeExplosion(spirit, MissileSpriteId::BoneSpirit, BoneSpiritExplosionFile);
    MarkOrEnd(spirit);
}

void AddElemental(Missile &elemental, const Launch &launch)
{
    elemental.damage = RollFireballDamage(elemental) / 2;
    LaunchSeeker(elemental, launch);
    PayForCast(elemental, SpellId::Elemental);
}

void TickElemental(Missile &elemental)
{
    elemental.range--;
    if (elemental.spriteId == MissileSpriteId::BigExplosion) {
        ShineAt(elemental, elemental.animFrame);
        BlastAround(elemental, OwnDamage(elemental, DamageUnit::Fraction));
    } else if (Seek(elemental)) {
        BecomeExplosion(elemental, MissileSpriteId::BigExplosion);
    }
    MarkOrEnd(elemental);
}

} // namespace vrk
