// What an object is called, and whether a stored record describes one at all.
#include "base/text.h"
#include "world/levels/lighting.h"
#include "world/levels/pieces.h"
#include "world/levels/tile_data.h"
#include "world/missiles/missile_id.h"
#include "world/monsters/monster.h"
#include "world/objects/containers.h"
#include "world/objects/doors.h"
#include "world/objects/quest_objects.h"
#include "world/objects/shrines.h"
#include "world/sounds/speech_id.h"

namespace vrk {
namespace {

// Indexed by loreTitle without a test in ObjectDisplayName; HasSoundVariables holds stored records
// to the same LoreBookCount.
constexpr std::array<const char *, LoreBookCount> storyBookTitles = {
    "The Great Conflict",       "The Wages of Sin are War",
    "The Tale of the Devodazu", //
    "The Dark Exile",           "The Sin War",
    "The Binding of the Three", //
    "The Realms Beyond",        "Tale of the Three",
    "The Black King",
};

constexpr EnumArray<DoorState, const char *, 3> DoorNames = {"Closed Door", "Open Door", "Blocked Door"};

bool IsBelow(int value, int limit)
{
    return value >= 0 && value < limit;
}

// The piece numbers are judged because LayClosedPieces writes them to the map as they are. The
// state is judged because it picks an entry of DoorNames: 2 is a blocked door, 3 is refused.
bool IsSoundDoor(DungeonObject &door, int pieceCount)
{
    const NumberRange pieces{0, pieceCount};
    return CanHoldDoor(door.cell()) && DoorNames.contains(door.doorState()) && pieces.contains(door.closedPiece())
           && pieces.contains(door.closedFramePiece());
}

// What a barrel or sarcophagus raises when it is opened: a monster that the level keeps off the map, or none. Which
// monster it names is not judged, only that it names one.
bool HasSoundSkeleton(int roll, int skeleton)
{
    // With a roll of 7 the skeleton is never looked at; from 8 on it has to be below MaxMonsters.
    return roll < FirstSkeletonRoll || skeleton < MaxMonsters;
}

// The same numbered variables mean different things by kind, such as kindVar4, which is a door's
// state but a chest's trap, so each kind has its own test. The object is taken as a copy because
// the named accessors hand out references and cannot be called on a const record.
bool HasSoundVariables(DungeonObject object, int pieceCount)
{
    constexpr int MostDrops = 3;
    constexpr int MostStones = 3;

    using enum ObjectKind;
    switch (object.kind) {
    case SmallChest:
    case MediumChest:
    case LargeChest:
    case TrappedSmallChest:
    case TrappedMediumChest:
    case TrappedLargeChest:
        return object.dropCount() <= MostDrops && IsBelow(object.chestTrap(), ChestTrapKinds);
    case WallTrap1:
    case WallTrap2:
        return IsAnyOf(object.trapMissile(),
                       {ToInt(MissileId::Arrow), ToInt(MissileId::Firebolt), ToInt(MissileId::LightningHead)});
    case ShrineLeft:
    case ShrineRight:
        return IsBelow(object.shrineKind(), ToInt(ShrineKind::Count));
    case BookOfTheBlind:
    case BookOfBlood:
    case SteelTome:
        return IsBelow(object.questSpeech(), ToInt(SpeechId::Count));
    case LoreBook:
        return IsBelow(object.loreSpeech(), ToInt(SpeechId::Count)) && IsBelow(object.loreTitle(), LoreBookCount);
    case Pedestal:
        // The count may equal the maximum, so 0 to 3 pass and 4 does not.
        return IsBelow(object.stonesPlaced(), MostStones + 1);
    case Sarcophagus:
        return HasSoundSkeleton(object.tombRoll(), object.tombSkeleton());
    case Barrel:
    case ExplosiveBarrel:
        return HasSoundSkeleton(object.barrelRoll(), object.barrelSkeleton());
    default:
        // Doors are told by their flag here, which works because IsSoundObject has already matched
        // it with the kind. Kinds with no case of their own pass.
        return !object.isDoor || IsSoundDoor(object, pieceCount);
    }
}

} // namespace

bool IsSoundObject(const DungeonObject &object, int pieceCount)
{
    // Comes first because the kind is used below as an index into `objectKindTable`, which a
    // number outside the enum must not reach.
    if (!objectKindTable.contains(object.kind) || !IsOnMap(object.cell()) || object.isDoor != IsDoorKind(object.kind))
        return false;
    // No counter, frame, coordinate or index comes near this, and sums of such values cannot overflow.
    constexpr NumberRange Modest{-4096, 4096};
    for (const int value : {object.animDelay, object.animCounter, object.animLength, object.animFrame, object.xOffset,
                            object.kindVar1, object.kindVar2, object.kindVar3, object.kindVar4, object.kindVar5,
                            object.kindVar6, object.kindVar7, object.kindVar8}) {
        if (!Modest.contains(value))
            return false;
    }
    // The width has to be the one in the table for this kind. The test by kind comes last and
    // relies on the general limits above.
    return object.width == objectKindTable[object.kind].width
           && NumberRange{NoLight, MaxLights - 1}.contains(object.lightId) && HasSoundVariables(object, pieceCount);
}

bool IsSoundObject(const DungeonObject &object)
{
    return IsSoundObject(object, static_cast<int>(levelPieceFile.size()));
}

// Expects the index of a record that is in use, as the state, title and shrine kind are used
// without a test.
std::string ObjectDisplayName(int object)
{
    DungeonObject &named = objects[object];
    if (named.isDoor)
        return DoorNames[named.doorState()];
    if (named.isShrine())
        return Format("%s Shrine", ShrineName(static_cast<ShrineKind>(named.shrineKind())));
    if (named.kind == ObjectKind::LoreBook)
        return storyBookTitles[named.loreTitle()];
    if (named.kind == ObjectKind::AncientTome && IsOnSetLevel(SetLevel::BoneChamber))
        return "Ancient Tome";
    // On any other level the tome goes on to the name in the table.
    if (named.kind == ObjectKind::AncientTome && IsOnSetLevel(SetLevel::UnholyAltar))
        return "Book of Vileness";
    const char *name = objectKindTable[named.kind].name;
    // A std::string must not be made from a null pointer, so scenery gets an empty one.
    return name != nullptr ? name : "";
}

} // namespace vrk
