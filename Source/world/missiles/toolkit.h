// What the missile kinds are built from: their caster, animation, flight, light and hits.
#pragma once

#include <optional>
#include <span>

#include "base/grid.h"
#include "engine/random.h"
#include "world/levels/lighting.h"
#include "world/missiles/crawl.h"
#include "world/missiles/missile.h"
#include "world/missiles/missile_kinds.h"
#include "world/missiles/spells.h"
#include "world/monsters/monster.h"
#include "world/players/player.h"

namespace vrk {

constexpr int FlightTicks = 256;  // the life of most things that fly
constexpr int NormalSpeed = 16;   // pixels a tick
constexpr int FixedOne = 1 << 16; // a pixel, in velocities and travel

// The arguments of CreateMissile that the record does not keep as they are. Kinds that are made by another missile
// are handed its index in place of the direction or of the target's x.
struct Launch {
    Point start;
    Point target;
    int direction;

    Direction heading() const { return Rotate(Direction::South, direction); }

    // The target, or the cell ahead for a caster who aims at his own feet.
    Point aim() const { return target == start ? start + heading() : target; }
};

// The pool.

inline int IndexOf(const Missile &missile)
{
    return static_cast<int>(&missile - missiles.data());
}

// CreateMissile without the launch sound.
int CreateSilentMissile(Point start, Point target, int direction, MissileId kind, CasterKind casterKind,
                        int casterIndex, int damage, int spellLevel);

// Another missile of the same caster and spell level.
void CreateOffspring(const Missile &parent, Point start, Point target, int direction, MissileId kind, int damage);

// Flags the missile for deletion and puts out its light.
void EndMissile(Missile &missile);

void MarkMissileCell(Missile &missile);

// The usual close of a tick: ends the missile if its range has run out, and marks it otherwise.
void MarkOrEnd(Missile &missile);

// Missiles live on the map less its first row and column.
constexpr bool IsInMissileBounds(Point cell)
{
    return cell.x > 0 && cell.y > 0 && IsOnMap(cell);
}

// The nearest cell to the target, up to five rings out, that passes the test.
template <class Test> std::optional<Point> FindCellNear(Point target, Test test)
{
    for (const Point offset : CrawlRings(0, 5)) {
        if (IsInMissileBounds(target + offset) && test(target + offset))
            return target + offset;
    }
    return std::nullopt;
}

// The caster.

inline bool IsFromTrap(const Missile &missile)
{
    return missile.casterIndex == TrapCaster;
}

inline bool IsFromPlayer(const Missile &missile)
{
    return missile.casterKind == CasterKind::Player && !IsFromTrap(missile);
}

inline Player &CasterPlayer(const Missile &missile)
{
    return players[missile.casterIndex];
}

inline Monster &CasterMonster(const Missile &missile)
{
    return monsters[missile.casterIndex];
}

// Nothing unless a monster cast it. One that died before the game was saved is forgotten too.
std::optional<MonsterKind> CasterMonsterKind(const Missile &missile);

// Where the caster stands now.
Point CasterCell(const Missile &missile);

// Charges a player for his own cast; what a shrine, a monster or a trap casts is free.
void PayForCast(const Missile &missile, SpellId spell);

// Walls, guardians and curses reckon their durations in these.
constexpr int TicksPerDurationUnit = 16;

// With the caster's item bonus to the duration of spells, which is in 128ths.
int ExtendDuration(const Missile &missile, int duration);

// In whole points, from the range of the casting monster's blow.
int RollMonsterDamage(const Missile &missile);

// Animation.

void SetMissileSprite(Missile &missile, MissileSpriteId sprite);
void SetMissileDirection(Missile &missile, int direction);
void StartOnRandomFrame(Missile &missile);
void PlayBackwards(Missile &missile); // from the last frame

// Turns the missile into an explosion that plays once, less its last frame.
void BecomeExplosion(Missile &missile, MissileSpriteId sprite, int file = 0);

// Flight.

// Headings for the sprites of sixteen and of eight files; 0 from a cell to itself.
int Direction16(Point from, Point to);
int Direction8(Point from, Point to);

void SetMissileVelocity(Missile &missile, Point from, Point to, int speed);

// Works out the cell and the offset from the start cell and the travel.
void StepMissile(Missile &missile);

// Flies on by that many ticks' worth, or back.
void Fly(Missile &missile, int ticks = 1);

// Sets the cell and the start cell.
void PlaceMissile(Missile &missile, Point cell);

// Takes over the start, travel and offset of the missile that made this one, so as to be drawn where that was.
void InheritFlight(Missile &missile, const Missile &parent);

// Keeps the picture where it is, but draws it with the cell in front, over what stands on its own.
void DrawFromCellInFront(Missile &missile);

// Whether a solid piece lies on the way, the target included.
bool LineBlocked(Point from, Point to);

// -1 if none is in sight.
int NearestMonsterInRange(Point cell);

// Most kinds remember one cell in var1 and var2: where the light was put, the last cell entered, or a target.
inline Point NotedCell(const Missile &missile)
{
    return {missile.var1, missile.var2};
}

inline void NoteCell(Missile &missile, Point cell)
{
    missile.var1 = cell.x;
    missile.var2 = cell.y;
}

// Some keep a second in var4 and var5.
inline Point AimedCell(const Missile &missile)
{
    return {missile.var4, missile.var5};
}

inline void SetAimedCell(Missile &missile, Point cell)
{
    missile.var4 = cell.x;
    missile.var5 = cell.y;
}

// Light.

constexpr int BoltLightRadius = 8;

// Sends a lit missile on its way from its start cell.
void LaunchWithLight(Missile &missile, Point target, int speed, int lightRadius = BoltLightRadius);

// Puts the light on the missile's cell.
void ShineAt(const Missile &missile, int radius);

// The same, but only on entering a new cell, which it notes.
void CarryLight(Missile &missile, int radius = BoltLightRadius);

// One step of a light that follows a list of radii; the first step creates it.
void StepLight(Missile &missile, int32_t &step, std::span<const int> radii);

// Hits.

enum class DamageUnit : bool { WholePoints, Fraction }; // a fraction is 1/64 of a point

struct Damage {
    int min;
    int max;
    DamageUnit unit = DamageUnit::WholePoints;
    std::optional<ResistKind> resistKind = {}; // in place of the kind's own
};

inline Damage OwnDamage(const Missile &missile, DamageUnit unit = DamageUnit::WholePoints)
{
    return {missile.damage, missile.damage, unit};
}

// Tests the missile against whoever and whatever is on the cell. A victim sets hitFlag, an obstacle clears it.
// The first sets range to 0 for either, the second only for an obstacle, the third never.
void MissileHitCell(Missile &missile, Damage damage, Point cell);
void MissileHitCellThrough(Missile &missile, Damage damage, Point cell);
void MissileHitCellKeep(Missile &missile, Damage damage, Point cell);

// A tick of flight that hits whatever is met, from the second cell on.
void FlyAndHit(Missile &missile, Damage damage);

// Hits those of the nine cells around the missile that the caster can see.
void BlastAround(Missile &missile, Damage damage);

} // namespace vrk
