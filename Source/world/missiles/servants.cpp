// Spells that summon a helper or hold a monster: the guardian, the golem and the stone curse.
#include <algorithm>

#include "engine/direction_to.h"
#include "net/send.h"
#include "world/levels/corpses.h"
#include "world/levels/map.h"
#include "world/missiles/procedures.h"
#include "world/monsters/modes.h"
#include "world/monsters/movement.h"
#include "world/players/level_change.h"

namespace vrk {
namespace {

// The files of the guardian's sprite.
constexpr int Rising = 0;
constexpr int Watching = 1;
// These values are kept in the missile's direction, which selects the file of its sprite.
constexpr int Shooting = 2;

constexpr int GuardianScanInterval = 16;
constexpr int GuardianReach = 6;
constexpr int GuardianSinkTicks = 14;
constexpr int ShortestGuardianLife = 30;
constexpr int LongestGuardianLife = 480;
constexpr int GolemArmour = 25;
constexpr int ShatterTicks = 11;

// What a guardian keeps, besides the range at which it has risen in var1.
int32_t &PoseTicks(Missile &guardian)
{
    // Set to the number of frames at each shot and counted down by every tick. At zero a shooting
    // guardian goes back to watching.
    return guardian.var2;
}

int32_t &LightRadius(Missile &guardian)
{
    return guardian.var3;
}

bool IsRoomForServant(Point caster, Point cell)
{
    return MissileLineFree(caster, cell) && monsterMap[cell] == 0 && objectMap[cell] == 0 && !IsCellSolid(cell);
}

bool IsPrey(Point guardian, Point cell)
{
    // The map holds a monster's index plus one, so 5 means monster 4. An empty cell, or one off
    // the map, gives -1, which the test against GolemSlots refuses before the monster is looked
    // up.
    const int monster = monsterMap.valueOr(cell, 0) - 1;
    return monster >= GolemSlots && !monsters[monster].isDead() && MissileLineFree(guardian, cell);
}

// Along each ray of sight from the far end in, in all four quadrants.
std::optional<Point> FindPrey(Point guardian)
{
    for (const auto &ray : visionRayTable) {
        // The far end comes first, and the first hit is returned, so the prey found need not be
        // the nearest.
        for (int step = GuardianReach - 1; step >= 0; step--) {
            const int x = ray[step].x;
            const int y = ray[step].y;
            // The table's rays are mirrored into the other quadrants: (2, 1) also stands for (-2,
            // -1), (2, -1) and (-2, 1).
            for (const Point offset : {Point{x, y}, Point{-x, -y}, Point{x, -y}, Point{-x, y}}) {
                if (IsPrey(guardian, guardian + offset))
                    return guardian + offset;
            }
        }
    }
    return std::nullopt;
}

void GuardianShoot(Missile &guardian, Point target)
{
    // Only the caster's own machine looks up his Firebolt level; the others launch the bolt at
    // level 1.
    const int level = guardian.casterIndex == myPlayerIndex ? MyPlayer().spellLevel(SpellId::Firebolt) : 1;
    LightRadius(guardian) = freeMissiles[0]; // any number will do to make the light flicker
    CreateMissile(guardian.cell(), target, DirectionTo(guardian.cell(), target), MissileId::Firebolt,
                  CasterKind::Player, guardian.casterIndex, guardian.damage, level);
    SetMissileDirection(guardian, Shooting);
    // Taken after the turn to the shooting file, so that it counts that file's frames.
    PoseTicks(guardian) = guardian.animFrames;
}

void UpdateGuardianLight(Missile &guardian)
{
    int32_t &radius = LightRadius(guardian);
    // The radius follows the animation's step, so the light grows while the guardian plays
    // forwards and shrinks once it plays backwards. Past the maximum it is only capped, and at
    // zero or below the light is left as it was.
    radius += guardian.animStep;
    if (radius > MaxLightRadius)
        radius = MaxLightRadius;
    else if (radius > 0)
        ShineAt(guardian, radius);
}

// Each player's golem lives in the monster slot of his own index. At spell level 3 and character
// level 20 it deals 14 to 22 damage and has a to-hit of 95. A master with a maximum mana of 90
// points gives it 2 * (15 + 30) = 90 hit points.
void RaiseGolem(const Missile &summon, Point cell)
{
    const int index = summon.casterIndex;
    const int level = summon.spellLevel;
    const Player &master = CasterPlayer(summon);
    Monster &golem = monsters[index];
    golem.placeAt(cell);
    golem.pathCount = 0;
    golem.armourClass = GolemArmour;
    golem.flags.set(MonsterFlag::Golem);
    golem.minDamage = static_cast<uint8_t>(2 * level + 8);
    golem.maxDamage = static_cast<uint8_t>(2 * level + 16);
    golem.toHit = static_cast<uint8_t>(2 * master.charLevel + 5 * level + 40);
    golem.hitPoints = golem.maxHitPoints = 2 * (5 * OnePoint * level + master.maxMana / 3);
    // Stored plus one, as zero means an empty cell.
    monsterMap[cell] = index + 1;
    M_BeginSpStand(index, Direction::South);
    M_ChooseEnemy(index);
    if (index == myPlayerIndex)
        SendSpawnGolem(cell, golem.direction, golem.enemy, golem.hitPoints, currentLevel);
}

bool CanBeCursed(Point cell)
{
    const int index = OccupantIndex(monsterMap[cell]);
    if (index < GolemSlots)
        return false;
    const Monster &monster = monsters[index];
    // A monster that is already Stone is not refused, which is why LiftCurse has to cope with two
    // curses on one statue.
    return monster.aiSlot != MonsterAi::DarkLordRound && monster.mode != MonsterMode::FadeIn
           && monster.mode != MonsterMode::FadeOut && monster.mode != MonsterMode::Charge;
}

// If the first of two curses runs out first, it restores the old mode, and the second then finds
// its victim awake and ends. If the second runs out first, it only writes Stone again.
void LiftCurse(Missile &curse, Monster &victim)
{
    EndMissile(curse);
    if (victim.hitPoints < 1)
        AddCorpse(victim.cell(), shatterCorpseIndex, victim.direction);
    else // a second curse on a statue remembers Stone, and so leaves the waking to the first
        victim.mode = static_cast<MonsterMode>(curse.modeBeforeCurse());
}

} // namespace

void AddGuardian(Missile &guardian, const Launch &launch)
{
    const int halfLevel = CasterPlayer(guardian).charLevel / 2;
    guardian.damage = ScaleBySpellLevel(RollDice(1, 10) + halfLevel, guardian.spellLevel);
    const std::optional<Point> cell = FindCellNear(launch.target, [&](Point near) {
        return IsRoomForServant(launch.start, near) && !CellBlocksMissile(near) && missileMap[near] == 0;
    });
    // Without a free cell the spell ends before it is paid for.
    if (!cell)
        return EndMissile(guardian);

    PlaceMissile(guardian, *cell);
    PayForCast(guardian, SpellId::Guardian);
    LightRadius(guardian) = 1;
    guardian.lightId = AddLightSource(*cell, LightRadius(guardian));
    guardian.range = std::clamp(TicksPerDurationUnit * ExtendDuration(guardian, guardian.spellLevel + halfLevel),
                                ShortestGuardianLife, LongestGuardianLife);
    // The range at which rising is over: with a range of 480 and 15 frames it is 465, reached
    // after 15 ticks.
    guardian.var1 = guardian.range - guardian.animFrames;
}

void TickGuardian(Missile &guardian)
{
    guardian.range--;
    if (PoseTicks(guardian) > 0)
        PoseTicks(guardian)--;
    if (guardian.range == guardian.var1 || (guardian.direction == Shooting && PoseTicks(guardian) == 0))
        SetMissileDirection(guardian, Watching);
    // Checked after the countdown, so a guardian that starts at 480 first looks for prey at 464,
    // then at 448.
    if (guardian.range % GuardianScanInterval == 0) {
        if (const std::optional<Point> prey = FindPrey(guardian.cell()))
            GuardianShoot(guardian, *prey);
    }
    // The rising file played backwards makes it sink. The shortest life, 30, leaves ticks to spare
    // before this point.
    if (guardian.range == GuardianSinkTicks) {
        SetMissileDirection(guardian, Rising);
        PlayBackwards(guardian);
    }
    UpdateGuardianLight(guardian);
    MarkOrEnd(guardian);
}

void AddGolem(Missile &summon, const Launch &launch)
{
    // The count includes this summon itself, so more than one means that another is still waiting
    // for its tick.
    if (CountMissiles(MissileId::Golem, summon.casterIndex) > 1)
        return EndMissile(summon);
    // The tick runs later, so the place of casting is noted for its line-of-sight test, whatever
    // the caster does meanwhile.
    NoteCell(summon, launch.start);
    SetAimedCell(summon, launch.target);
    if (summon.casterIndex == myPlayerIndex)
        DismissGolem(myPlayerIndex);
    PayForCast(summon, SpellId::Golem);
}

void SpawnGolum(Missile &summon)
{
    EndMissile(summon);
    // A slot that is still in use gets no new golem. The summon is already ended, and its mana was
    // paid at set-up.
    if (!CheckedMonster(summon.casterIndex, "SpawnGolum").isParked())
        return;
    const auto isRoom = [&](Point cell) { return IsRoomForServant(NotedCell(summon), cell); };
    if (const std::optional<Point> cell = FindCellNear(AimedCell(summon), isRoom))
        RaiseGolem(summon, *cell);
}

void AddStoneCurse(Missile &curse, const Launch &launch)
{
    constexpr int MaxDuration = 15;
    const std::optional<Point> cell = FindCellNear(launch.target, CanBeCursed);
    if (!cell)
        return EndMissile(curse);

    Monster &victim = monsters[OccupantIndex(monsterMap[*cell])];
    curse.cursedMonster() = victim.index();
    // Must be noted before the next line overwrites it, as LiftCurse wakes the monster into this
    // mode.
    curse.modeBeforeCurse() = ToInt(victim.mode);
    victim.mode = MonsterMode::Stone;
    PlaceMissile(curse, victim.cell());
    // Spell level 3 gives 9 duration units before any extension. From level 9 on, the cap of 15 is
    // reached without one.
    curse.range = TicksPerDurationUnit * std::min(ExtendDuration(curse, curse.spellLevel + 6), MaxDuration);
    PayForCast(curse, SpellId::StoneCurse);
}

void TickStoneCurse(Missile &curse)
{
    Monster &victim = monsters[curse.cursedMonster()];
    // Something else has changed the statue's mode, so the curse ends without restoring the one it
    // remembers.
    if (victim.mode != MonsterMode::Stone)
        return EndMissile(curse);

    curse.range--;
    // A killed statue turns to shards once. Without the sprite test the range would be reset on
    // every tick and never run out, and LiftCurse would not get to leave the corpse.
    if (victim.hitPoints == 0 && curse.spriteId != MissileSpriteId::Shatter) {
        SetMissileSprite(curse, MissileSpriteId::Shatter);
        curse.drawFlag = true;
        curse.range = ShatterTicks;
    }
    if (curse.range <= 0)
        LiftCurse(curse, victim);
    else if (curse.spriteId == MissileSpriteId::Shatter)
        MarkMissileCell(curse);
}

} // namespace vrk
