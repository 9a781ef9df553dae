// The object pool, and the graphics of the level's objects.
#include "world/objects/object.h"

#include "base/text.h"
#include "port/fatal.h"
#include "world/levels/quests.h"
#include "world/levels/themes.h"

#include <algorithm>
#include <numeric>

namespace vrk {

std::array<DungeonObject, MaxObjects> objects;
std::array<int32_t, MaxObjects> objectList;
std::array<int32_t, MaxObjects> freeObjectSlots;
int objectCount;
bool loadingMapObjects;

namespace {

EnumArray<ObjectGraphic, SpriteFile> objectGraphics;

bool LevelHasTheme(ThemeKind kind)
{
    return std::any_of(levelThemes.begin(), levelThemes.begin() + themeCount,
                       [&](const Theme &theme) { return theme.kind == kind; });
}

// The level range counts only under the ByLevel rule, with both ends included. A matching theme or
// quest is enough under any rule.
bool IsExpectedOnLevel(const ObjectKindDef &def)
{
    if (def.loadRule == ObjectLoadRule::ByLevel && currentLevel >= def.minLevel && currentLevel <= def.maxLevel)
        return true;
    return LevelHasTheme(def.theme) || (def.quest != QuestId::None && IsQuestOnLevel(def.quest));
}

} // namespace

// An entry of 0 means an empty cell, so the others are not plain indices and have to go through
// OccupantIndex.
DungeonObject *ObjectAt(Point cell)
{
    const int entry = objectMap.valueOr(cell, 0);
    return entry != 0 ? &objects[OccupantIndex(entry)] : nullptr;
}

DungeonObject *FindObject(Point cell)
{
    for (const int index : ActiveObjects()) {
        if (objects[index].cell() == cell)
            return &objects[index];
    }
    return nullptr;
}

int ObjIndex(Point cell)
{
    const DungeonObject *object = FindObject(cell);
    if (object == nullptr)
        FatalError("ObjIndex: Active object not found at (%d,%d)", cell.x, cell.y);
    return object->index();
}

bool IsObjectInUse(int object)
{
    const std::span<const int32_t> active = ActiveObjects();
    return std::find(active.begin(), active.end(), object) != active.end();
}

// Every slot is free again, listed from 0 to 126. `objectMap` is not touched, so its old entries
// would still lead ObjectAt to emptied records.
void ClearObjects()
{
    objects = {};
    objectList = {};
    std::iota(freeObjectSlots.begin(), freeObjectSlots.end(), 0);
    objectCount = 0;
}

Sprite ObjectSprite(ObjectKind kind)
{
    const ObjectGraphic graphic = objectKindTable[kind].graphic;
    if (graphic == ObjectGraphic::None)
        return {};
    SpriteFile &file = objectGraphics[graphic];
    // The file is kept by graphic and not by kind, so kinds that share one load it once, and a
    // kind not expected on the level is loaded when first asked for.
    if (!file)
        file = LoadSprite(Format("Objects\\%s.CEL", objectGraphicNames[graphic]), SpriteFormat::HeaderedCel);
    return file;
}

void LoadObjectGraphics()
{
    // The returned sprites are dropped; the calls only fill `objectGraphics`.
    for (const ObjectKind kind : EnumValues<ObjectKind>()) {
        if (IsExpectedOnLevel(objectKindTable[kind]))
            ObjectSprite(kind);
    }
}

void FreeObjectGraphics()
{
    ClearObjects(); // They point into the graphics.
    for (SpriteFile &file : objectGraphics)
        file = {};
}

} // namespace vrk
