// Lightning in all its forms: the streak, the chain, the nova and the charged bolt.
#include <algorithm>

#include "engine/direction_to.h"
#include "world/levels/map.h"
#include "world/missiles/procedures.h"
#include "world/objects/object.h"

namespace vrk {
namespace {

constexpr int HeadSpeed = 32;
constexpr int SegmentLightRadius = 4;
constexpr int SparkSpeed = 8;
constexpr int SparkLightRadius = 5;
constexpr int SparkCourseTicks = 16;

// The turns, from the direction of the cast, that a charged bolt takes one after the other.
constexpr std::array<int, 16> SparkWander = {-1, 0, 1, -1, 0, 1, -1, -1, 0, 0, 1, 1, 0, 1, -1, 0};

// One quarter of a nova's ring. The two ends are mirrored onto themselves, and so get two bolts.
constexpr Point NovaTargets[] = {{4, 0}, {4, 1}, {4, 2}, {4, 3}, {4, 4}, {3, 4}, {2, 4}, {1, 4}, {0, 4}};

// In 1/64 points.
int RollLightningDamage(const Missile &head)
{
    if (IsFromTrap(head))
        return RandomBelow(currentLevel) + 2 * currentLevel;
    if (!IsFromPlayer(head))
        return 2 * RollMonsterDamage(head);
    const int spark = RollDice(1, 2);
    return (spark + RollDice(1, CasterPlayer(head).charLevel)) * OnePoint;
}

MissileId SegmentKindOf(const Missile &head)
{
    const std::optional<MonsterKind> caster = CasterMonsterKind(head);
    const bool thin = caster >= MonsterKind::DizStorm && caster <= MonsterKind::Maelstorm;
    return thin ? MissileId::ThinLightningSegment : MissileId::LightningSegment;
}

int SegmentTicks(const Missile &segment, bool hasHead)
{
    if (!hasHead || IsFromTrap(segment))
        return 8;
    return segment.casterKind == CasterKind::Monster ? 10 : segment.spellLevel / 2 + 6;
}

// The head's damage of 1 tells it that the chain has paid.
void StrikeToward(const Missile &chain, Point target)
{
    CreateOffspring(chain, chain.cell(), target, ToInt(DirectionTo(chain.cell(), target)), MissileId::LightningHead, 1);
}

// A shrine does not stop the bolts of its own nova.
bool IsLeavingShrine(const Missile &bolt)
{
    const DungeonObject *object = ObjectAt(bolt.cell());
    return bolt.cell() == NotedCell(bolt) && object != nullptr && object->isShrine();
}

void ChangeCourse(Missile &spark)
{
    const int turn = spark.randomValue & (std::ssize(SparkWander) - 1);
    const Direction course = Rotate(Direction::South, spark.var2 + SparkWander[turn]);
    spark.randomValue = (turn + 1) % std::ssize(SparkWander);
    SetMissileVelocity(spark, spark.cell(), spark.cell() + course, SparkSpeed);
    spark.var3 = SparkCourseTicks;
}

void FlySpark(Missile &spark)
{
    if (spark.var3 == 0)
        ChangeCourse(spark);
    else
        spark.var3--;
    Fly(spark);
    MissileHitCell(spark, OwnDamage(spark), spark.cell());
    if (spark.hitFlag) {
        spark.var1 = BoltLightRadius;
        BecomeExplosion(spark, MissileSpriteId::Lightning);
        spark.range = spark.animFrames;
    }
    ShineAt(spark, spark.var1);
}

} // namespace

void AddLightningHead(Missile &head, const Launch &launch)
{
    if (head.damage == 0)
        PayForCast(head, SpellId::Lightning);
    NoteCell(head, launch.start);
    SetMissileVelocity(head, launch.start, launch.target, HeadSpeed);
    StartOnRandomFrame(head);
    head.range = FlightTicks;
}

// The head is never seen: it leaves a segment in every cell that it enters.
void TickLightningHead(Missile &head)
{
    head.range--;
    const int damage = RollLightningDamage(head);
    Fly(head);
    const Point cell = head.cell();
    if (CellBlocksMissile(cell)) {
        const bool leavingTrap = IsFromTrap(head) && cell == head.startCell();
        if (!leavingTrap)
            head.range = 0;
    } else if (IsInMissileBounds(cell) && cell != NotedCell(head)) {
        CreateOffspring(head, cell, head.startCell(), IndexOf(head), SegmentKindOf(head), damage);
        NoteCell(head, cell);
    }
    if (head.range <= 0 || !IsInMissileBounds(cell))
        EndMissile(head);
}

void AddLightningSegment(Missile &segment, const Launch &launch)
{
    const int head = launch.direction;
    if (head >= 0)
        InheritFlight(segment, missiles[head]);
    segment.setStartCell(launch.target);
    StartOnRandomFrame(segment);
    segment.range = SegmentTicks(segment, head >= 0);
    segment.lightId = AddLightSource(segment.cell(), SegmentLightRadius);
}

void TickLightningSegment(Missile &segment)
{
    segment.range--;
    if (segment.cell() != segment.startCell())
        MissileHitCellThrough(segment, OwnDamage(segment, DamageUnit::Fraction), segment.cell());
    MarkOrEnd(segment);
}

void AddChainLightning(Missile &chain, const Launch &launch)
{
    NoteCell(chain, launch.target);
    chain.range = 1;
    PayForCast(chain, SpellId::ChainLightning);
}

void TickChainLightning(Missile &chain)
{
    StrikeToward(chain, NotedCell(chain));
    for (const Point offset : CrawlRings(1, std::clamp(chain.spellLevel + 2, 1, CrawlRingCount - 1))) {
        const Point cell = chain.cell() + offset;
        if (IsInMissileBounds(cell) && monsterMap[cell] > 0)
            StrikeToward(chain, cell);
    }
    EndMissile(chain);
}

void AddNova(Missile &nova, const Launch &launch)
{
    // Players, shrines and traps cast it; a monster can be made to only by a damaged save, and casts nothing.
    if (nova.casterKind == CasterKind::Monster && !IsFromTrap(nova)) {
        EndMissile(nova);
        return;
    }
    NoteCell(nova, launch.target);
    if (IsFromTrap(nova))
        nova.damage = RollDice(3, 3) - 3 + currentLevel / 2;
    else
        nova.damage = ScaleBySpellLevel((RollDice(5, 6) + CasterPlayer(nova).charLevel) / 2, nova.spellLevel);
    PayForCast(nova, SpellId::Nova);
    nova.range = 1;
}

void TickNova(Missile &nova)
{
    // A shrine's nova is the player's as much as his own.
    const CasterKind caster = IsFromTrap(nova) ? CasterKind::Monster : CasterKind::Player;
    for (const auto [x, y] : NovaTargets) {
        for (const Point offset : {Point{x, y}, Point{-x, -y}, Point{-x, y}, Point{x, -y}}) {
            CreateMissile(nova.cell(), nova.cell() + offset, 0, MissileId::NovaBolt, caster, nova.casterIndex,
                          nova.damage, nova.spellLevel);
        }
    }
    EndMissile(nova);
}

void AddNovaBolt(Missile &bolt, const Launch &launch)
{
    SetMissileVelocity(bolt, launch.start, launch.target, NormalSpeed);
    StartOnRandomFrame(bolt);
    bolt.range = FlightTicks - 1;
    NoteCell(bolt, CasterCell(bolt));
}

void TickNovaBolt(Missile &bolt)
{
    const int range = --bolt.range;
    Fly(bolt);
    MissileHitCellThrough(bolt, OwnDamage(bolt), bolt.cell());
    if (IsLeavingShrine(bolt))
        bolt.range = range;
    MarkOrEnd(bolt);
}

// var1: the light's radius; var2: the direction of the cast; var3: ticks until the next change of course;
// randomValue: the place in SparkWander.
void AddChargedBolt(Missile &spark, const Launch &launch)
{
    constexpr int MonsterDamage = 15;
    spark.randomValue = RandomBelow(15) + 1;
    spark.damage = IsFromPlayer(spark) ? RollDice(1, CasterPlayer(spark).magic / 4) : MonsterDamage;
    StartOnRandomFrame(spark);
    LaunchWithLight(spark, launch.aim(), SparkSpeed, SparkLightRadius);
    spark.var1 = SparkLightRadius;
    spark.var2 = launch.direction;
}

void TickChargedBolt(Missile &spark)
{
    spark.range--;
    if (spark.spriteId != MissileSpriteId::Lightning)
        FlySpark(spark);
    MarkOrEnd(spark);
}

} // namespace vrk
