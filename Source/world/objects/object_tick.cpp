/*
 * Moves the active objects of a level on by one tick: first the light, then the work of the kind,
 * then the animation frame. One table of lamps serves both sorts of light, the one burnt into the
 * map during loading and the one switched later, and the object's light state tells them apart.
 * UpdateKind reads the frame that Animate left on the tick before, so a last frame is acted on
 * before it can wrap.
 */
#include "world/objects/object_tick.h"

#include "world/levels/lighting.h"
#include "world/objects/doors.h"
#include "world/objects/quest_objects.h"
#include "world/objects/traps.h"
#include "world/players/player.h"

#include <algorithm>

namespace vrk {
namespace {

// StaticLight takes an object out of the switching for good, while the other two follow the
// players' distance.
enum LightState : int32_t { StaticLight = -1, LightOff, LightOn };

struct Lamp {
    ObjectKind kind;
    int staticRadius;
    int switchedRadius; // 0: it is never switched on
};

// clang-format off
constexpr Lamp Lamps[] = {
    {ObjectKind::Brazier,          5, 10},
    {ObjectKind::BurningCross,     5, 10},
    {ObjectKind::RoomBurningCross, 5, 10},
    {ObjectKind::SkullFire,        5,  5},
    {ObjectKind::ShrineCandle,     5,  5},
    {ObjectKind::LibraryCandle,    5,  5},
    {ObjectKind::Unused8,          5,  0},
    {ObjectKind::WallTorch1,       8,  8},
    {ObjectKind::WallTorch2,       8,  8},
    {ObjectKind::WallTorch3,       8,  8},
    {ObjectKind::WallTorch4,       8,  8},
    {ObjectKind::LoreCandle,       3,  3},
};
// clang-format on

const Lamp *FindLamp(ObjectKind kind)
{
    const Lamp *lamp = std::find_if(std::begin(Lamps), std::end(Lamps), [&](Lamp each) { return each.kind == kind; });
    return lamp != std::end(Lamps) ? lamp : nullptr;
}

// The level has few lights to give, so an object's burns only while a player is near enough to see it.
void UpdateObjectLight(DungeonObject &object, int radius)
{
    // A burning cross of radius 10 is lit while a player is closer than 20 cells, a wall torch of
    // radius 8 closer than 18.
    constexpr int SightMargin = 10;

    if (object.lightState() == StaticLight)
        return;
    const bool seen = std::any_of(players.begin(), players.end(), [&](const Player &player) {
        return player.active && player.dungeonLevel == currentLevel
               && CellDistance(player.cell(), object.cell()) < radius + SightMargin;
    });
    // Lights are not kept when the level is left, so on a later visit the number may be another's.
    const bool lit = object.lightState() == LightOn && object.lightId != NoLight
                     && lightSources[object.lightId].cell() == object.cell();
    // Lights are added and deleted only on a change, so an object holds at most one. An object
    // without a valid light asks again on the next tick, even if its state is already LightOn.
    if (seen && !lit)
        object.lightId = AddLightSource(object.cell(), radius);
    if (!seen && lit)
        DeleteLightSource(object.lightId);
    object.lightState() = seen ? LightOn : LightOff;
}

void UpdateKind(DungeonObject &object)
{
    using enum ObjectKind;
    switch (object.kind) {
    case BurningCross:
    case RoomBurningCross:
        BurnPlayerBehindCross(object);
        break;
    case Crucified1:
    case Crucified2:
    case Crucified3:
    case Barrel:
    case ExplosiveBarrel:
    case ShrineLeft:
    case ShrineRight:
        // Repeated on each tick, which zeroes the counter again, so it never climbs to the frozen
        // delay and the last frame stays.
        if (object.animFrame == object.animLength)
            FreezeOnLastFrame(object);
        break;
    case Sarcophagus:
        if (object.animFrame == object.animLength)
            object.animFlag = ObjectAnimation::Still;
        break;
    case FlameTrap:
        UpdateFlameTrap(object);
        break;
    case WallTrap1:
    case WallTrap2:
        UpdateTrapObject(object.index());
        break;
    case MagicCircle1:
    case MagicCircle2:
        UpdateMagicCircle(object);
        break;
    default:
        if (object.isDoor)
            UpdateDoor(object);
        break;
    }
}

void Animate(DungeonObject &object)
{
    // With a delay of 3 the counter goes 1, 2, 3 and the frame moves on every third tick.
    if (object.animFlag == ObjectAnimation::Still || ++object.animCounter < object.animDelay)
        return;
    object.animCounter = 0;
    // Frames count from 1 to animLength, not from 0.
    if (++object.animFrame > object.animLength)
        object.animFrame = 1;
}

} // namespace

void FreezeOnLastFrame(DungeonObject &object)
{
    object.animFrame = object.animLength;
    object.animCounter = 0;
    object.animDelay = FrozenAnimDelay;
}

void SetUpObjectLight(DungeonObject &object)
{
    const Lamp *lamp = FindLamp(object.kind);
    if (lamp == nullptr)
        return;
    // After loading, the object starts dark and the next tick decides. A kind whose switched
    // radius is 0 then stays dark.
    object.lightState() = loadingMapObjects ? StaticLight : LightOff;
    if (loadingMapObjects)
        ApplyLightSource(object.cell(), lamp->staticRadius);
}

void UpdateObjects()
{
    for (const int index : ActiveObjects()) {
        DungeonObject &object = objects[index];
        if (const Lamp *lamp = FindLamp(object.kind); lamp != nullptr && lamp->switchedRadius > 0)
            UpdateObjectLight(object, lamp->switchedRadius);
        UpdateKind(object);
        Animate(object);
    }
}

} // namespace vrk
