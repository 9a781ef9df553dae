#include "world/objects/object_tick.h"

#include "world/levels/lighting.h"
#include "world/objects/doors.h"
#include "world/objects/quest_objects.h"
#include "world/objects/traps.h"
#include "world/players/player.h"

#include <algorithm>

namespace vrk {
namespace {

enum LightState : int32_t { StaticLight = -1, LightOff, LightOn };

// The level has few lights to give, so an object's burns only while a player is near enough to see it.
void UpdateObjectLight(DungeonObject &object, int radius)
{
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
    case Brazier:
        UpdateObjectLight(object, 10);
        break;
    case SkullFire:
    case ShrineCandle:
    case LibraryCandle:
        UpdateObjectLight(object, 5);
        break;
    case WallTorch1:
    case WallTorch2:
    case WallTorch3:
    case WallTorch4:
        UpdateObjectLight(object, 8);
        break;
    case LoreCandle:
        UpdateObjectLight(object, 3);
        break;
    case BurningCross:
    case RoomBurningCross:
        UpdateObjectLight(object, 10);
        BurnPlayerBehindCross(object);
        break;
    case Crucified1:
    case Crucified2:
    case Crucified3:
    case Barrel:
    case ExplosiveBarrel:
    case ShrineLeft:
    case ShrineRight:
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
    if (object.animFlag == ObjectAnimation::Still || ++object.animCounter < object.animDelay)
        return;
    object.animCounter = 0;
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

void SetUpObjectLight(DungeonObject &object, int staticRadius)
{
    object.lightState() = loadingMapObjects ? StaticLight : LightOff;
    if (loadingMapObjects)
        ApplyLightSource(object.cell(), staticRadius);
}

void UpdateObjects()
{
    for (const int index : ActiveObjects()) {
        UpdateKind(objects[index]);
        Animate(objects[index]);
    }
}

} // namespace vrk
