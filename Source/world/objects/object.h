// Dungeon objects: the record, the pool, and everything that creates, updates and operates them.
#pragma once

#include "base/point.h"
#include "engine/sprite.h"
#include "net/send.h"
#include "world/levels/level_files.h"
#include "world/objects/object_kind.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>

namespace vrk {

constexpr int MaxObjects = 127;

// In place of a player index: a missile, or a level delta being replayed.
constexpr int NoOperator = -1;

enum class ObjectAnimation : int32_t {
    Still,
    Running,
    EmptyStand, // a stand created without its item; runs like any other
};

enum class DoorState : int32_t {
    Closed,
    Open,
    Blocked, // open, with something in the doorway
};

struct DungeonObject {
    ObjectKind kind;
    int32_t x;
    int32_t y;
    bool litByLevel; // false: always drawn at full brightness
    ObjectAnimation animFlag;
    Sprite sprite; // not stored; null for the kinds without a graphic
    int32_t animDelay;
    int32_t animCounter;
    int32_t animLength;
    int32_t animFrame; // 1-based
    int32_t width;
    int32_t xOffset;
    int32_t spareFlag; // only kept for the saved games
    Breakable breakable;
    bool solid;
    bool missilesPass;
    ObjectSelection selectable;
    bool drawFirst; // drawn before the players and monsters of its cell
    bool trapped;
    bool isDoor;
    int32_t lightId;
    int32_t seed; // of every random effect of operating it
    int32_t kindVar1;
    int32_t kindVar2;
    int32_t kindVar3;
    int32_t kindVar4;
    int32_t kindVar5;
    int32_t kindVar6;
    int32_t kindVar7;
    int32_t kindVar8;

    int index() const;
    Point cell() const { return {x, y}; }
    bool isSelectable() const { return selectable != ObjectSelection::None; }
    bool isBreakable() const { return breakable == Breakable::Yes; }
    bool isBarrel() const { return kind == ObjectKind::Barrel || kind == ObjectKind::ExplosiveBarrel; }
    bool isShrine() const { return kind == ObjectKind::ShrineLeft || kind == ObjectKind::ShrineRight; }
    bool isWallTrap() const { return kind == ObjectKind::WallTrap1 || kind == ObjectKind::WallTrap2; }
    bool isMagicCircle() const { return kind == ObjectKind::MagicCircle1 || kind == ObjectKind::MagicCircle2; }
    bool isCrucified() const { return kind >= ObjectKind::Crucified1 && kind <= ObjectKind::Crucified3; }

    // Doors.
    DoorState doorState() const { return static_cast<DoorState>(kindVar4); }
    void setDoorState(DoorState state) { kindVar4 = static_cast<int32_t>(state); }
    int32_t &closedPiece() { return kindVar1; } // these two in the cathedral only
    int32_t &closedFramePiece() { return kindVar2; }

    // Levers, books, crucified skeletons, magic circles and the pedestal: the part of the plan that they change.
    Rect mapRange() const { return Rect::Spanning({kindVar1, kindVar2}, {kindVar3, kindVar4}); }

    void setMapRange(Rect area)
    {
        kindVar1 = area.x;
        kindVar2 = area.y;
        kindVar3 = area.x + area.width - 1;
        kindVar4 = area.y + area.height - 1;
    }

    int32_t &group() { return kindVar8; } // those of one group act together
    int32_t group() const { return kindVar8; }

    // Books that speak.
    int32_t &readFrame() { return kindVar6; }
    int32_t &questSpeech() { return kindVar7; }
    int32_t &loreStoryline() { return kindVar1; }
    int32_t &loreSpeech() { return kindVar2; }
    int32_t &loreTitle() { return kindVar3; }
    int32_t &loreOpenFrame() { return kindVar4; }

    // Chests.
    int32_t &dropCount() { return kindVar1; }
    int32_t &chestRoll() { return kindVar2; } // 0: potions and scrolls in place of treasure
    int32_t &chestTrap() { return kindVar4; }

    // Sarcophagi and barrels. A low roll holds an item, a high one a skeleton.
    int32_t &tombRoll() { return kindVar1; }
    int32_t &tombSkeleton() { return kindVar2; }
    int32_t &barrelHitPoints() { return kindVar1; }
    int32_t &barrelRoll() { return kindVar2; }
    int32_t &barrelItemRoll() { return kindVar3; } // 0: a potion or scroll
    int32_t &barrelSkeleton() { return kindVar4; }

    // Wall traps.
    Point guardedCell() const { return {kindVar1, kindVar2}; }
    void setGuardedCell(Point cell) { kindVar1 = cell.x, kindVar2 = cell.y; }
    int32_t &trapMissile() { return kindVar3; }
    int32_t &trapFired() { return kindVar4; }

    // Flame traps and their lever.
    int32_t &flameGroup() { return kindVar1; }
    int32_t &flameKind() { return kindVar2; } // of the lever: the kind that it controls
    int32_t &flameDoused() { return kindVar2; }
    int32_t &flameBurning() { return kindVar4; }

    int32_t &lightState() { return kindVar1; }
    int32_t &shrineKind() { return kindVar1; }
    int32_t &stonesPlaced() { return kindVar6; }
    int32_t &circleCharge() { return kindVar5; }
    int32_t &circleWarp() { return kindVar6; }
};

extern std::array<DungeonObject, MaxObjects> objects;
extern std::array<int32_t, MaxObjects> objectList; // the first `objectCount` are in use, in order of creation
extern std::array<int32_t, MaxObjects> freeObjectSlots;
extern int objectCount;
extern bool loadingMapObjects; // lights created now are burnt into the static light of the level

inline int DungeonObject::index() const
{
    return static_cast<int>(this - objects.data());
}

// The indices of the objects in use.
inline std::span<const int32_t> ActiveObjects()
{
    return {objectList.data(), static_cast<size_t>(objectCount)};
}

// The object that occupies a cell, with its own cell or an extra one; null when there is none or off the map.
DungeonObject *ObjectAt(Point cell);

// The object whose own cell this is. These go by the list, so they work while `objectMap` is still being read.
DungeonObject *FindObject(Point cell); // null for none
int ObjIndex(Point cell);              // none is fatal

bool IsObjectInUse(int object);

void ClearObjects();

// Returns null, and changes nothing, when the pool is full or the cell is off the map.
DungeonObject *CreateObject(ObjectKind kind, Point cell);

// For map changes, which are applied again on every visit: creates nothing where an object stands already.
void CreateObjectOnce(ObjectKind kind, Point cell);

// Whether a record from a saved game holds only values that the object code can act on, on a level whose tile set has
// `pieceCount` pieces; without it, on the level that is loaded.
bool IsSoundObject(const DungeonObject &object, int pieceCount);
bool IsSoundObject(const DungeonObject &object);

// The name for the info box; empty for scenery.
std::string ObjectDisplayName(int object);

// Loads the graphics that a generated level's objects, themes and quests need.
void LoadObjectGraphics();
void FreeObjectGraphics();

// Loads the graphic if the level has not done so.
Sprite ObjectSprite(ObjectKind kind);

// Empties the pool and places the objects of a generated level, or those of a set level's map.
void PopulateLevelObjects();
void InitSetLevelObjects(const DunFile &dun);

// The object step of a game tick.
void UpdateObjects();

// Fires an armed wall trap whose guarded object has been used.
void UpdateTrapObject(int object);

// A player's own action on an object.
void OperateObjectByPlayer(int player, int object, bool byTelekinesis);

// An action that a command or a level delta (`NoOperator`) reports. An object that is not in use is ignored.
void OperateObjectFromCommand(int player, CommandId command, int object);

// A blow of a player, or a missile (`NoOperator`).
void HitBreakableObject(int player, int object);

// Anything but a barrel in use is ignored.
void SmashBarrel(int player, int object, int damage, bool forceBreak, bool sendMessages);

void OpenDoorsNearMonster(int monster);

// After a level was rebuilt or read back: binds the sprite and applies again what the object did to the map.
void RestoreObjectState(int object);
void RestoreAllObjectStates();

} // namespace vrk
