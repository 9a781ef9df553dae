/*
 * Runs the dungeon's hazards: traps that shoot when a guarded object is used, groups of flames
 * with their lever, and the fire behind a burning cross. Traps and flames are polled: each update
 * compares the object's stored state with its surroundings and moves it on a step. A lever only
 * sets flags on its flames, which they act on at their next update.
 */
#include "world/objects/traps.h"

#include "engine/direction_to.h"
#include "net/deltas.h"
#include "ui/panel_state.h"
#include "world/levels/lighting.h"
#include "world/missiles/missile.h"
#include "world/players/player.h"
#include "world/players/player_death.h"
#include "world/sounds/sounds.h"

namespace vrk {
namespace {

// A flame grows through its first frames, and then loops over the rest.
constexpr int LastGrowingFrame = 5;
constexpr int FirstLoopFrame = 11;
constexpr int FlameWatchRadius = 2;

// A door counts as used as soon as it is not closed, the listed kinds once they can no longer be
// selected. Any other kind never sets off a trap.
bool HasBeenUsed(const DungeonObject &guarded)
{
    using enum ObjectKind;
    if (guarded.isDoor)
        return guarded.doorState() != DoorState::Closed;
    for (const ObjectKind kind : {Lever, SkullLever, SmallChest, MediumChest, LargeChest, Sarcophagus}) {
        if (guarded.kind == kind)
            return !guarded.isSelectable();
    }
    return false;
}

// Aims at a player next to the guarded object, or at the object itself if nobody is there. With
// several players around, the last one found is the target.
Point TrapTarget(Point guarded)
{
    Point target = guarded;
    for (const Point cell : PointsAround(guarded, 1)) {
        if (playerMap.valueOr(cell, 0) != 0)
            target = cell;
    }
    return target;
}

template <class Action> void ForEachFlame(ObjectKind kind, int group, Action action)
{
    for (const int index : ActiveObjects()) {
        if (objects[index].kind == kind && objects[index].flameGroup() == group)
            action(objects[index]);
    }
}

// Watches a strip one cell wide: a flame at (10, 20) looks at (10, 18) to (10, 22). Monsters set
// it off too.
bool IsAnyoneNear(const DungeonObject &flame)
{
    for (const Point cell : PointsIn({flame.x, flame.y - FlameWatchRadius, 1, 2 * FlameWatchRadius + 1})) {
        if (playerMap.valueOr(cell, 0) != 0 || monsterMap.valueOr(cell, 0) != 0)
            return true;
    }
    return false;
}

void Ignite(DungeonObject &flame)
{
    flame.flameBurning() = true;
    flame.animFlag = ObjectAnimation::Running;
    flame.animDelay = 1;
    flame.lightId = AddLightSource(flame.cell(), 1);
}

// The light grows with the frame up to radius 5 and then stays. After the last frame the animation
// returns to `FirstLoopFrame`, so the growth is not repeated.
void Burn(DungeonObject &flame)
{
    if (flame.animFrame == flame.animLength)
        flame.animFrame = FirstLoopFrame;
    else if (flame.animFrame <= LastGrowingFrame)
        SetLightRadius(flame.lightId, flame.animFrame);
}

// Steps the frames backwards by hand, which works because a doused flame's animation is stopped.
// From frame 11 the light keeps its radius down to frame 5, shrinks through 4, 3 and 2, and is
// deleted at 1.
void DieDown(DungeonObject &flame)
{
    if (flame.animFrame > 1)
        flame.animFrame--;
    if (flame.animFrame <= 1) {
        flame.flameBurning() = false;
        DeleteLightSource(flame.lightId);
    } else if (flame.animFrame < LastGrowingFrame) {
        SetLightRadius(flame.lightId, flame.animFrame);
    }
}

} // namespace

void FireTrapMissile(Point from, Point target, MissileId kind)
{
    CreateMissile(from, target, DirectionTo(from, target), kind, CasterKind::Monster, TrapCaster, 0, 0);
}

void UpdateTrapObject(int object)
{
    DungeonObject &trap = objects[object];
    DungeonObject *guarded = ObjectAt(trap.guardedCell());
    if (trap.trapFired() || guarded == nullptr || !HasBeenUsed(*guarded))
        return;
    trap.trapFired() = true;
    // A level delta marks the trap as fired without shooting again.
    if (!applyingLevelDelta)
        FireTrapMissile(trap.cell(), TrapTarget(guarded->cell()), static_cast<MissileId>(trap.trapMissile()));
    PlayObjectSound(Sfx::Trap, *guarded);
    guarded->trapped = false;
}

void UpdateFlameTrap(DungeonObject &flame)
{
    if (flame.flameBurning())
        flame.flameDoused() ? DieDown(flame) : Burn(flame);
    else if (!flame.flameDoused() && IsAnyoneNear(flame))
        ForEachFlame(flame.kind, flame.flameGroup(), Ignite);
}

void PullFlameLever(const Operation &use)
{
    DungeonObject &lever = use.object;
    const bool douse = lever.animFrame == 1;
    lever.animFrame = douse ? 2 : 1;
    ForEachFlame(static_cast<ObjectKind>(lever.flameKind()), lever.flameGroup(), [&](DungeonObject &flame) {
        flame.flameDoused() = douse;
        // A flame that has gone out stays still when the lever is pulled back; `Ignite` starts it
        // again once someone comes near.
        flame.animFlag = !douse && flame.flameBurning() ? ObjectAnimation::Running : ObjectAnimation::Still;
    });
}

void BurnPlayerBehindCross(const DungeonObject &cross)
{
    constexpr EnumArray<LevelType, int> DamagePerTick = {0, 6, 8, 10, 12}; // in 64ths of a point

    Player &player = MyPlayer();
    if (player.mode == PlayerMode::Death || player.cell() != cross.cell() + Direction::NorthEast)
        return;
    int damage = DamagePerTick[levelType];
    // Whole-number division rounds the reduction down: 6 damage at 75 resistance loses 4 and
    // leaves 2.
    if (player.fireResist > 0)
        damage -= damage * player.fireResist / 100;
    player.hitPoints -= damage;
    player.baseHitPoints -= damage;
    if (player.isDead()) {
        KillPlrUnlessShielded(myPlayerIndex, DeathLoot::WornItems);
    } else {
        PlaySoundEffectAt(HeroSound(HeroLine::Burnt, player.heroClass), player.cell());
        redrawLifeFlask = true;
    }
}

} // namespace vrk
