/*
 * Works out who cast a missile and from where, and sets up its animation, launch and light.
 * SetMissileSprite reads the sprite's table row at the file held in direction, so direction has to
 * be right before it runs; StartOnRandomFrame and PlayBackwards need the animFrames it leaves.
 * LaunchWithLight notes the start cell and keeps the light's id, and CarryLight later compares the
 * missile's cell with that note to tell when the light must move.
 */
#include "world/missiles/toolkit.h"

#include <algorithm>

#include "world/missiles/missile_sprites.h"

namespace vrk {

std::optional<MonsterKind> CasterMonsterKind(const Missile &missile)
{
    // The trap test comes before any monster is looked up, because a trap's casterIndex is the
    // TrapCaster marker and not an index into monsters.
    if (missile.casterKind != CasterKind::Monster || IsFromTrap(missile) || CasterMonster(missile).type == nullptr)
        return std::nullopt;
    return CasterMonster(missile).kind();
}

Point CasterCell(const Missile &missile)
{
    if (IsFromTrap(missile))
        return missile.startCell();
    return IsFromPlayer(missile) ? CasterPlayer(missile).cell() : CasterMonster(missile).cell();
}

void PayForCast(const Missile &missile, SpellId spell)
{
    if (IsFromPlayer(missile))
        PaySpellCost(missile.casterIndex, spell);
}

int ExtendDuration(const Missile &missile, int duration)
{
    // A duration of 160 with a bonus of 64 gives 160 + (160 * 64 >> 7) = 240. The product is taken
    // in 64 bits so that a long duration cannot overflow it.
    return duration + static_cast<int>(int64_t{duration} * CasterPlayer(missile).itemSpellDuration >> 7);
}

int RollMonsterDamage(const Missile &missile)
{
    return RollBetween(CasterMonster(missile).minDamage, CasterMonster(missile).maxDamage);
}

void SetMissileSprite(Missile &missile, MissileSpriteId sprite)
{
    missile.spriteId = sprite;
    missile.animCounter = 0;
    missile.animFrame = 1;
    // None resets the counters but leaves the previous frames, delay and width in place.
    if (sprite == MissileSpriteId::None)
        return;
    const MissileSprite &row = missileSprites[sprite];
    const int file = missile.direction;
    missile.animFlags = ToInt(row.flags);
    missile.animData = MissileFrames(sprite, file);
    missile.animDelay = row.delays[file];
    missile.animFrames = row.frameCounts[file];
    missile.animWidth = row.widths[file];
    missile.animXOffset = row.xOffset(file);
}

void SetMissileDirection(Missile &missile, int direction)
{
    missile.direction = direction;
    SetMissileSprite(missile, missile.spriteId);
}

void StartOnRandomFrame(Missile &missile)
{
    missile.animFrame = RandomBelow(missile.animFrames) + 1;
}

void PlayBackwards(Missile &missile)
{
    missile.animFrame = missile.animFrames;
    missile.animStep = -1;
}

void BecomeExplosion(Missile &missile, MissileSpriteId sprite, int file)
{
    missile.direction = file;
    SetMissileSprite(missile, sprite);
    missile.range = missile.animFrames - 1;
}

void LaunchWithLight(Missile &missile, Point target, int speed, int lightRadius)
{
    SetMissileVelocity(missile, missile.startCell(), target, speed);
    missile.range = FlightTicks;
    NoteCell(missile, missile.startCell());
    missile.lightId = AddLightSource(missile.startCell(), lightRadius);
}

void ShineAt(const Missile &missile, int radius)
{
    if (IsOnMap(missile.cell()))
        MoveLightSource(missile.lightId, missile.cell(), std::clamp(radius, 0, MaxLightRadius));
}

void CarryLight(Missile &missile, int radius)
{
    if (missile.cell() == NotedCell(missile))
        return;
    NoteCell(missile, missile.cell());
    ShineAt(missile, radius);
}

void StepLight(Missile &missile, int32_t &step, std::span<const int> radii)
{
    // Once the list is used up, the light keeps its last radius.
    if (step < 0 || step >= std::ssize(radii))
        return;
    if (step == 0 && IsOnMap(missile.cell()))
        missile.lightId = AddLightSource(missile.cell(), radii.front());
    ShineAt(missile, radii[step++]);
}

} // namespace vrk
