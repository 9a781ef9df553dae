// What a missile meets in a cell.
#include "world/levels/map.h"
#include "world/missiles/strike.h"
#include "world/objects/object.h"
#include "world/sounds/sounds.h"

namespace vrk {
namespace {

// Flames on the floor burn everyone, their caster too.
bool IsFloorFire(const Missile &missile)
{
    // Goes by the sprite, so a missile of whatever kind counts while it wears this one.
    return missile.spriteId == MissileSpriteId::FireWall;
}

bool HitMonsterOn(Point cell, const Missile &missile, const Strike &strike)
{
    const int entry = monsterMap.valueOr(cell, 0);
    if (entry == 0 || IsInTown()) // There the grid holds the townsfolk.
        return false;
    const int monster = OccupantIndex(entry);
    // A negative entry is a monster not standing in the cell, such as the rider of a charge. Traps
    // and monsters' missiles pass it by.
    const bool standing = entry > 0;

    if (IsFromTrap(missile))
        return standing && TrapMissileHitsMonster(monster, strike);
    if (IsFromPlayer(missile)) {
        // A monster turned to stone in mid-step keeps its negative entry, yet a player's missile
        // can hit it. Floor fire still cannot.
        const bool petrifiedInStride = monsters[monster].mode == MonsterMode::Stone && !IsFloorFire(missile);
        return (standing || petrifiedInStride) && PlayerMissileHitsMonster(missile.casterIndex, monster, strike);
    }
    // Monsters spare each other, but not a golem that they are fighting.
    return standing && CasterMonster(missile).flags.has(MonsterFlag::EnemyIsMonster)
           && monsters[monster].flags.has(MonsterFlag::Golem) && TrapMissileHitsMonster(monster, strike);
}

bool HitPlayerOn(Point cell, const Missile &missile, const Strike &strike)
{
    // The grid holds the index plus one: 2 is player 1. Empty cells, cells off the map and
    // negative entries all come out below zero.
    const int index = playerMap.valueOr(cell, 0) - 1;
    if (index < 0)
        return false;
    const Player &player = players[index];
    if (player.invincible || (strike.isPhysical() && player.spellFlags.has(SpellEffect::Ethereal)))
        return false;

    // Must come before the test for a player's missile, which spares the caster. TrapCaster is
    // passed in place of whoever lit the fire.
    if (IsFloorFire(missile))
        return !player.isDead() && MissileHitsPlayer(index, TrapCaster, strike, DeathLoot::Ear);
    if (IsFromPlayer(missile)) {
        return index != missile.casterIndex && missile.kind != MissileId::HolyBolt
               && PlayerMissileHitsPlayer(missile.casterIndex, index, strike);
    }
    return !player.isDead() && MissileHitsPlayer(index, missile.casterIndex, strike, DeathLoot::WornItems);
}

bool HitObstacleOn(Point cell)
{
    const DungeonObject *object = ObjectAt(cell);
    // Without an object, or with one that lets missiles pass, the cell itself decides. Any other
    // object stops the missile, whether it can be broken or not.
    if (object == nullptr || object->missilesPass)
        return CellBlocksMissile(cell);
    if (object->isBreakable())
        HitBreakableObject(NoOperator, OccupantIndex(objectMap[cell]));
    return true;
}

// Returns whether anything was met.
bool Collide(Missile &missile, Damage damage, Point cell)
{
    const Strike strike = {missile.kind, damage, missile.distance};
    // The three are called one by one, not joined by ||, so that a hit on a monster does not spare
    // a player or an object in the same cell.
    const bool hitMonster = HitMonsterOn(cell, missile, strike);
    const bool hitPlayer = HitPlayerOn(cell, missile, strike);
    const bool hitObstacle = HitObstacleOn(cell);
    if (!hitMonster && !hitPlayer && !hitObstacle)
        return false;
    // True when only monsters or players were met. It is left as it was when nothing was met.
    missile.hitFlag = !hitObstacle;
    return true;
}

void PlayImpactIfSpent(const Missile &missile)
{
    const Sfx sound = missileKinds[missile.kind].impactSound;
    if (missile.range == 0 && sound != Sfx::None)
        PlaySoundEffectAt(sound, missile.cell());
}

} // namespace

void MissileHitCell(Missile &missile, Damage damage, Point cell)
{
    if (Collide(missile, damage, cell))
        missile.range = 0;
    PlayImpactIfSpent(missile);
}

void MissileHitCellThrough(Missile &missile, Damage damage, Point cell)
{
    const int range = missile.range;
    // The range is 0 inside this call if something was met, so the impact sound plays for a victim
    // even though the missile then flies on.
    MissileHitCell(missile, damage, cell);
    // An old hitFlag does no harm here: if nothing was met, the range has not changed and this
    // puts back the same number. After an obstacle it stays 0.
    if (missile.hitFlag)
        missile.range = range;
}

void MissileHitCellKeep(Missile &missile, Damage damage, Point cell)
{
    Collide(missile, damage, cell);
    // The range is not touched here, so the sound is heard only on a tick where it had already run
    // down to 0.
    PlayImpactIfSpent(missile);
}

void FlyAndHit(Missile &missile, Damage damage)
{
    Fly(missile);
    // Nothing is hit until the missile has left the cell it started from.
    if (missile.cell() != missile.startCell())
        MissileHitCell(missile, damage, missile.cell());
}

void BlastAround(Missile &missile, Damage damage)
{
    constexpr Point Offsets[] = {{0, 0}, {0, 1}, {0, -1}, {1, 0}, {1, -1}, {1, 1}, {-1, 0}, {-1, 1}, {-1, -1}};
    const Point viewpoint = CasterCell(missile);
    for (const Point offset : Offsets) {
        // Sight is measured from the caster's cell, not from the blast, so a cell behind a wall
        // from the caster is spared. The Keep form lets one hit leave the range alone for the
        // other cells.
        if (!LineBlocked(viewpoint, missile.cell() + offset))
            MissileHitCellKeep(missile, damage, missile.cell() + offset);
    }
}

} // namespace vrk
