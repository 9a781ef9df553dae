// Bolts that fly straight, hit once and explode.
#include <algorithm>

#include "world/levels/map.h"
#include "world/missiles/procedures.h"

namespace vrk {
namespace {

constexpr int MonsterFireboltSpeed = 26;
constexpr int MaxBoltSpeed = 63;
constexpr int MaxFireballSpeed = 50;
constexpr int BloodStarLifeCost = 5;

int SpellBoltSpeed(const Missile &bolt, int limit)
{
    // The limit takes hold at high spell levels; casters other than players get no bonus.
    return IsFromPlayer(bolt) ? std::min(NormalSpeed + 2 * bolt.spellLevel, limit) : NormalSpeed;
}

void LaunchFacing(Missile &bolt, const Launch &launch, int speed)
{
    LaunchWithLight(bolt, launch.aim(), speed);
    SetMissileDirection(bolt, Direction16(launch.start, launch.aim()));
}

// AddBloodStar and AddExplosion both choose by the caster, so that a star and its explosion match.
struct StarColours {
    MissileSpriteId star;
    MissileSpriteId explosion;
};

// Three of the succubus's sisters throw stars of their own colour.
std::optional<StarColours> OwnStarColours(const Missile &missile)
{
    using enum MissileSpriteId;
    // Empty when no monster cast the missile; it then equals none of the kinds and the standard
    // colours stay.
    const std::optional<MonsterKind> caster = CasterMonsterKind(missile);
    if (caster == MonsterKind::SnowWitch)
        return {{SnowWitchStar, SnowWitchExplosion}};
    if (caster == MonsterKind::HellSpawn)
        return {{HellSpawnStar, HellSpawnExplosion}};
    if (caster == MonsterKind::SoulBurner)
        return {{SoulBurnerStar, SoulBurnerExplosion}};
    return std::nullopt;
}

int RollBoltDamage(const Missile &bolt)
{
    // On level 5 a trap deals 5 to 14.
    if (IsFromTrap(bolt))
        return currentLevel + RandomBelow(2 * currentLevel);
    if (!IsFromPlayer(bolt))
        return RollMonsterDamage(bolt);
    const int magic = CasterPlayer(bolt).magic;
    // With 40 magic and spell level 3 this is 5 + 3 plus a roll of 1 to 10, so 9 to 18.
    if (bolt.kind == MissileId::Firebolt)
        return magic / 8 + RollDice(1, 10) + bolt.spellLevel;
    // Three eighths of magic, each part rounded down: 40 magic and spell level 3 give 9 + 20 - 5 =
    // 24. Other kinds of a player's bolt deal nothing here.
    return bolt.kind == MissileId::BloodStar ? 3 * bolt.spellLevel + magic / 2 - magic / 8 : 0;
}

MissileId ExplosionOf(MissileId bolt)
{
    switch (bolt) {
    case MissileId::BloodStar:
        return MissileId::BloodStarExplosion;
    case MissileId::AcidBolt:
        return MissileId::AcidSplash;
    default:
        return MissileId::BoltExplosion;
    }
}

bool IsSeenThrough(Point cell)
{
    // Cells off the map count as region 0, which the rays of sight do not open.
    return transRegionOpen[static_cast<uint8_t>(transMap.valueOr(cell, 0))];
}

// Looks on both sides along one axis for a solid cell in a region that is open to sight.
bool HasOpenWallBeside(Point cell, Point step)
{
    const auto isOpenWall = [](Point side) { return IsSeenThrough(side) && IsCellSolid(side); };
    return isOpenWall(cell + step) || isOpenWall(cell - step);
}

// Shifts the picture of a blast so that the wall it hit does not hide it.
void KeepBlastInSight(Missile &ball)
{
    constexpr int Shift = CellPixelHeight;
    const Point cell = ball.cell();
    const bool wallAlongY = HasOpenWallBeside(cell, {0, 1});
    // The blast is also drawn from the cell in front when its own cell lies in a region out of
    // sight.
    if (!IsSeenThrough(cell) || (ball.xVelocity < 0 && wallAlongY))
        DrawFromCellInFront(ball);
    if (ball.yVelocity > 0 && HasOpenWallBeside(cell, {1, 0}))
        ball.yOffset -= Shift;
    if (ball.xVelocity > 0 && wallAlongY)
        ball.xOffset -= Shift;
}

void FlyFireball(Missile &ball)
{
    FlyAndHit(ball, OwnDamage(ball));
    // Hits and misses end the same way: once the range is used up, the ball goes off where it is.
    if (ball.range > 0)
        return CarryLight(ball);
    ShineAt(ball, ball.animFrame);
    BlastAround(ball, OwnDamage(ball));
    // Goes by the velocity of the flight, so it comes before the ball turns into an explosion.
    KeepBlastInSight(ball);
    BecomeExplosion(ball, MissileSpriteId::BigExplosion);
}

void FlyHolyBolt(Missile &bolt)
{
    FlyAndHit(bolt, OwnDamage(bolt));
    if (bolt.range > 0)
        return CarryLight(bolt);
    // One step back, so that the explosion does not sit in the obstacle.
    Fly(bolt, -1);
    BecomeExplosion(bolt, MissileSpriteId::HolyExplosion);
}

} // namespace

void AddFirebolt(Missile &bolt, const Launch &launch)
{
    // A cast passes no damage. A guardian passes its own, and its bolts are free.
    if (bolt.damage == 0)
        PayForCast(bolt, SpellId::Firebolt);
    LaunchFacing(bolt, launch,
                 bolt.casterKind == CasterKind::Player ? SpellBoltSpeed(bolt, MaxBoltSpeed) : MonsterFireboltSpeed);
}

void AddMagmaBall(Missile &ball, const Launch &launch)
{
    constexpr int HeadStart = 3;
    SetMissileVelocity(ball, launch.start, launch.target, NormalSpeed);
    // Needs the velocity set above. The second launch then gives the ball its light where it
    // appears, three steps out.
    Fly(ball, HeadStart);
    LaunchWithLight(ball, launch.target, NormalSpeed);
}

void AddBloodStar(Missile &star, const Launch &launch)
{
    LaunchWithLight(star, launch.aim(), NormalSpeed);
    // After the launch, so that the caster's own sprite has the last word.
    if (const std::optional<StarColours> colours = OwnStarColours(star))
        SetMissileSprite(star, colours->star);
    PayForCast(star, SpellId::BloodStar);
    PayWithLife(star, BloodStarLifeCost);
}

void AddAcidBolt(Missile &bolt, const Launch &launch)
{
    SetMissileVelocity(bolt, launch.start, launch.target, NormalSpeed);
    SetMissileDirection(bolt, Direction16(launch.start, launch.target));
    NoteCell(bolt, launch.start);
    // The range grows with the spitter's intelligence: 20 ticks at 0, 35 at 3.
    bolt.range = 5 * (CasterMonster(bolt).intelligence + 4);
    MarkMissileCell(bolt);
}

// Shared by firebolts, blood stars and acid, which differ in the damage rolled and in what
// ExplosionOf leaves behind.
void TickBolt(Missile &bolt)
{
    bolt.range--;
    const int damage = RollBoltDamage(bolt); // on every tick, hit or not: the order of draws depends on it
    FlyAndHit(bolt, {damage, damage});
    if (bolt.range > 0) {
        CarryLight(bolt);
        return MarkMissileCell(bolt);
    }
    Fly(bolt, -1);
    // The target's x carries the index of this bolt, from which AddExplosion takes over the
    // flight. The bolt must therefore still exist, and ends only afterwards.
    CreateMissile(bolt.cell(), {IndexOf(bolt), 0}, bolt.direction, ExplosionOf(bolt.kind), bolt.casterKind,
                  bolt.casterIndex, 0, 0);
    EndMissile(bolt);
}

// var1: the step of its light.
void AddExplosion(Missile &explosion, const Launch &launch)
{
    if (const std::optional<StarColours> colours = OwnStarColours(explosion))
        SetMissileSprite(explosion, colours->explosion);
    // The x of the target is an index into missiles, not a coordinate.
    InheritFlight(explosion, missiles[launch.target.x]);
    explosion.range = explosion.animFrames;
}

void TickExplosion(Missile &explosion)
{
    // The light is not stepped in the last tick, when the explosion ends.
    if (--explosion.range > 0)
        StepLight(explosion, explosion.var1, explosionLightRadii);
    MarkOrEnd(explosion);
}

void TickAcidSplash(Missile &splash)
{
    // True only before the first countdown, so the picture is moved once.
    if (splash.range == splash.animFrames)
        DrawFromCellInFront(splash);
    if (--splash.range <= 0) {
        const std::optional<MonsterKind> spitter = CasterMonsterKind(splash);
        // This becomes the puddle's damage, which TickAcidPuddle applies in fractions of a point
        // on every tick.
        const int damage = spitter && monsterTemplates[*spitter].monsterLevel > 1 ? 2 : 1;
        CreateOffspring(splash, splash.cell(), splash.cell(), 0, MissileId::AcidPuddle, damage);
    }
    MarkOrEnd(splash);
}

void AddAcidPuddle(Missile &puddle, const Launch &)
{
    puddle.drawLit = true;
    puddle.drawFirst = true;
    // At intelligence 1 a puddle lasts 80 to 94 ticks before it dries.
    puddle.range = 40 * (CasterMonster(puddle).intelligence + 1) + RandomBelow(15);
}

void TickAcidPuddle(Missile &puddle)
{
    constexpr int Drying = 1;
    puddle.range--;
    MissileHitCellKeep(puddle, OwnDamage(puddle, DamageUnit::Fraction), puddle.cell());
    // The direction serves as the state. The first time the range runs out, the puddle turns to
    // its drying animation and gets a new range; the second time the test fails and it ends.
    if (puddle.range <= 0 && puddle.direction != Drying) {
        SetMissileDirection(puddle, Drying);
        puddle.range = puddle.animFrames;
    }
    MarkOrEnd(puddle);
}

void AddFireball(Missile &ball, const Launch &launch)
{
    // Only players roll here; other casters keep the damage they passed in.
    if (IsFromPlayer(ball))
        ball.damage = RollFireballDamage(ball);
    PayForCast(ball, SpellId::Fireball);
    LaunchFacing(ball, launch, SpellBoltSpeed(ball, MaxFireballSpeed));
    SetAimedCell(ball, launch.start);
}

int RollFireballDamage(const Missile &missile)
{
    // At character level 10 the base lies between 2 * (10 + 2) = 24 and 2 * (10 + 20) = 60, before
    // the spell level scales it.
    return ScaleBySpellLevel(2 * (CasterPlayer(missile).charLevel + RollDice(2, 10)), missile.spellLevel);
}

void TickFireball(Missile &ball)
{
    ball.range--;
    // Once the sprite has changed, the ball no longer moves or hits and just plays out its
    // explosion.
    if (ball.spriteId != MissileSpriteId::BigExplosion)
        FlyFireball(ball);
    MarkOrEnd(ball);
}

void AddHolyBolt(Missile &bolt, const Launch &launch)
{
    LaunchFacing(bolt, launch, SpellBoltSpeed(bolt, MaxBoltSpeed));
    // A hero of level 10 deals 19 to 28. The roll is fixed at launch and not repeated in flight.
    bolt.damage = RandomBelow(10) + CasterPlayer(bolt).charLevel + 9;
    PayForCast(bolt, SpellId::HolyBolt);
}

void TickHolyBolt(Missile &bolt)
{
    bolt.range--;
    // As with the fireball, the sprite tells flight from explosion. The light starts at radius 8
    // and grows with the frames.
    if (bolt.spriteId == MissileSpriteId::HolyExplosion)
        ShineAt(bolt, bolt.animFrame + 7);
    else
        FlyHolyBolt(bolt);
    MarkOrEnd(bolt);
}

void AddMonsterBolt(Missile &bolt, const Launch &launch)
{
    SetMissileVelocity(bolt, launch.start, launch.target, NormalSpeed);
    NoteCell(bolt, launch.start);
    bolt.range = FlightTicks;
    MarkMissileCell(bolt);
}

void TickMonsterBolt(Missile &bolt)
{
    bolt.range--;
    Fly(bolt);
    // Moves first, so the hit applies to the cell just reached.
    MissileHitCell(bolt, OwnDamage(bolt), bolt.cell());
    MarkOrEnd(bolt);
}

} // namespace vrk
