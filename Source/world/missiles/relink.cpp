// Checking a missile that comes from a saved game, and giving it its frames back.
#include <algorithm>

#include "world/missiles/missile_kinds.h"
#include "world/missiles/missile_sprites.h"
#include "world/missiles/procedures.h"

namespace vrk {
namespace {

// Generous bounds, within which no tick's arithmetic overflows.
constexpr int MaxVelocity = 64 << 16;
constexpr int MaxTravel = 1 << 30;
constexpr int MaxCount = 1 << 24;
constexpr int MaxSmall = 1 << 12;

bool Within(int value, int min, int max)
{
    return value >= min && value <= max;
}

bool AllWithin(int limit, std::initializer_list<int> values)
{
    for (const int value : values) {
        if (!Within(value, -limit, limit))
            return false;
    }
    return true;
}

bool IsRidden(const Missile &missile)
{
    return missile.kind == MissileId::Charge || missile.kind == MissileId::MonsterDash;
}

bool HasSoundNumbers(const Missile &m)
{
    return AllWithin(MaxVelocity, {m.xVelocity, m.yVelocity}) && AllWithin(MaxTravel, {m.xTravel, m.yTravel})
           && AllWithin(MaxSmall, {m.x, m.y, m.startX, m.startY, m.xOffset, m.yOffset, m.distance, m.animDelay,
                                   m.animFrames, m.animWidth, m.animXOffset, m.animCounter, m.animStep, m.animFrame})
           && AllWithin(MaxCount, {m.range, m.damage, m.var1, m.var2, m.var3, m.var4, m.var5, m.var6, m.var7, m.var8})
           && Within(m.spellLevel, 0, MaxCastLevel) && Within(m.lightId, NoLight, MaxLights - 1)
           && Within(m.drawTranslation, 0, MaxUniqueTranslations);
}

bool HasSoundCaster(const Missile &missile)
{
    const bool isMonster = Within(missile.casterIndex, 0, MaxMonsters - 1);
    const bool isPlayer = IsPlayerIndex(missile.casterIndex);
    // A charge's caster kind is whatever its monster passed.
    if (IsRidden(missile))
        return isMonster && CasterMonster(missile).type != nullptr;

    const bool byMonster = missile.casterKind == CasterKind::Monster;
    switch (missileProcedures[missile.kind].casters) {
    case Casters::Nobody:
        return false;
    case Casters::Players:
        return isPlayer && !byMonster;
    case Casters::Monsters:
        return isMonster && byMonster;
    default:
        return IsFromTrap(missile) || (byMonster ? isMonster : isPlayer);
    }
}

// A flame's ticks turn it from one file of the fire wall's sprite to the other, which another sprite may lack.
bool IsFlame(const Missile &missile)
{
    return missile.kind == MissileId::FireWallSegment || missile.kind == MissileId::FlameWaveSegment
           || missile.kind == MissileId::FixedFireSegment;
}

// Whether the missile's ticks can take the sprite that it has. Some kinds turn to another file of their sprite, or take
// another sprite at the file that they are at, and a sprite of another kind's, such as an arrow's on a portal, may
// lack that file.
bool KeepsWhatItsTicksTake(const Missile &missile)
{
    const MissileSpriteId own = missileKinds[missile.kind].spriteId;
    switch (missile.kind) {
    case MissileId::AcidPuddle:
    case MissileId::Guardian:
    case MissileId::TownPortal:
    case MissileId::RedPortal:
    case MissileId::BoneSpirit:
        return missile.spriteId == own;
    case MissileId::Elemental: // Once it has burst, it turns no more.
        return missile.spriteId == own || missile.spriteId == MissileSpriteId::BigExplosion;
    case MissileId::StoneCurse: // The shards of a broken statue.
        return Within(missile.direction, 0, missileSprites[MissileSpriteId::Shatter].fileCount - 1);
    default:
        return true;
    }
}

bool HasSoundSprite(const Missile &missile)
{
    if (IsFlame(missile) && missile.spriteId != MissileSpriteId::FireWall)
        return false;
    if (!KeepsWhatItsTicksTake(missile))
        return false;
    if (missile.spriteId == MissileSpriteId::None)
        return Within(missile.direction, 0, DirectionCount - 1);
    return !IsRidden(missile) && missileSprites.contains(missile.spriteId)
           && Within(missile.direction, 0, missileSprites[missile.spriteId].fileCount - 1);
}

// The variables and cells that a kind uses as indices or as the limits of a loop.
bool HasSoundVariables(Missile &missile)
{
    switch (missile.kind) {
    case MissileId::StoneCurse:
        return Within(missile.cursedMonster(), 0, MaxMonsters - 1)
               && Within(missile.modeBeforeCurse(), 0, ToInt(MonsterMode::Count) - 1);
    case MissileId::Apocalypse:
        return AllWithin(MapSize, {missile.var2, missile.var3, missile.var4, missile.var5, missile.var6});
    case MissileId::Phasing:
    case MissileId::Teleport:
        return IsOnMap(missile.cell());
    case MissileId::Golem:
    case MissileId::ChainLightning:
    case MissileId::FlameWave:
        return AllWithin(MaxSmall, {missile.var1, missile.var2});
    case MissileId::Nova:
        return IsFromTrap(missile) || IsPlayerIndex(missile.casterIndex);
    case MissileId::Inferno:
        return !IsFromTrap(missile) && Within(missile.var3, 0, MaxSmall);
    // Counted by every tick: a spark's ticks to its next turn, which play keeps from falling below zero, and a flame's
    // ticks until it shows, which falls with its range. Each must stay within bounds to the missile's end, or the game
    // saved after it would not load.
    case MissileId::ChargedBolt:
        return Within(missile.var3, 0, MaxCount);
    case MissileId::InfernoFlame:
        return missile.var2 - std::max(missile.range, 0) >= -MaxCount;
    // Counted up by every tick: an arrow's distance flown, until its range runs out, and it flies one tick at least;
    // and a wave's age, for as long as it flies, which a save stores at most at the oldest that loads.
    case MissileId::Arrow:
    case MissileId::FireArrow:
    case MissileId::LightningArrow:
        return missile.distance + std::max(missile.range, 1) <= MaxSmall;
    case MissileId::FlameWaveSegment:
        return missile.var1 <= MaxFlameWaveAge;
    default:
        return true;
    }
}

} // namespace

bool RelinkLoadedMissile(Missile &missile)
{
    if (!missileKinds.contains(missile.kind) || !HasSoundNumbers(missile) || !HasSoundCaster(missile)
        || !HasSoundSprite(missile) || !HasSoundVariables(missile))
        return false;
    if (IsRidden(missile))
        missile.animData = RiderFrames(missile);
    else if (missile.spriteId == MissileSpriteId::None)
        missile.animData = {};
    else
        missile.animData = MissileFrames(missile.spriteId, missile.direction);
    return true;
}

} // namespace vrk
