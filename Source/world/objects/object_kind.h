// The kinds of dungeon object and their compiled-in table.
#pragma once

#include "base/enum_array.h"
#include "world/levels/level.h"
#include "world/levels/quest_id.h"
#include "world/levels/theme_kind.h"

#include <cstdint>

namespace vrk {

enum class ObjectKind : int32_t {
    Brazier = 0,
    CathedralDoor1 = 1,
    CathedralDoor2 = 2,
    SkullFire = 3,
    Lever = 4,
    SmallChest = 5,
    MediumChest = 6,
    LargeChest = 7,
    Unused8 = 8,
    ShrineCandle = 9,
    Unused10 = 10,
    BannerLeft = 11,
    BannerMiddle = 12,
    BannerRight = 13,
    SkullPile = 14,
    Unused15 = 15,
    Unused16 = 16,
    Unused17 = 17,
    Unused18 = 18,
    Unused19 = 19,
    Crucified1 = 20,
    Crucified2 = 21,
    Crucified3 = 22,
    RockStand = 23,
    Angel = 24,
    AncientTome = 25,
    BurningCross = 26,
    ImpaledBody = 27,
    SkullLever = 28,
    TorturedMan1 = 29,
    TorturedMan2 = 30,
    TorturedMan3 = 31,
    TorturedMan4 = 32,
    TorturedWoman1 = 33,
    TorturedWoman2 = 34,
    TorturedWoman3 = 35,
    WallBody1 = 36,
    WallBody2 = 37,
    WallBody3 = 38,
    WallBody4 = 39,
    WallBody5 = 40,
    MythicalBook = 41,
    CatacombDoor1 = 42,
    CatacombDoor2 = 43,
    WallTorch1 = 44,
    WallTorch2 = 45,
    WallTorch3 = 46,
    WallTorch4 = 47,
    Sarcophagus = 48,
    FlameTrap = 49,
    FlameLever = 50,
    WaterSpout = 51,
    Lectern = 52,
    WallTrap1 = 53,
    WallTrap2 = 54,
    Bookshelf = 55,
    PlainWeaponRack = 56,
    Barrel = 57,
    ExplosiveBarrel = 58,
    ShrineLeft = 59,
    ShrineRight = 60,
    SkeletonTome = 61,
    BookcaseLeft = 62,
    BookcaseRight = 63,
    LibraryBook = 64,
    LibraryCandle = 65,
    BloodFountain = 66,
    DecapitatedBody = 67,
    TrappedSmallChest = 68,
    TrappedMediumChest = 69,
    TrappedLargeChest = 70,
    BookOfTheBlind = 71,
    BookOfBlood = 72,
    Pedestal = 73,
    CaveDoor1 = 74,
    CaveDoor2 = 75,
    PurifyingSpring = 76,
    ArmourStand = 77,
    EmptyArmourStand = 78,
    GoatShrine = 79,
    Cauldron = 80,
    MurkyPool = 81,
    TearFountain = 82,
    Altar = 83,
    MagicCircle1 = 84,
    MagicCircle2 = 85,
    LoreBook = 86,
    LoreCandle = 87,
    SteelTome = 88,
    WarlordArmourStand = 89,
    WarlordWeaponRack = 90,
    RoomBurningCross = 91,
    WeaponRack = 92,
    EmptyWeaponRack = 93,
    MushroomPatch = 94,
    VileStand = 95,
    SlainHero = 96,
    SignChest = 97,
    Count,
};

// Each is named for its file under "Objects\\".
enum class ObjectGraphic : int8_t {
    None = -1,
    L1Braz,
    L1Doors,
    Lever,
    Chest1,
    Chest2,
    Banner,
    SkulPile,
    SkulFire,
    SkulStik,
    CruxSk1,
    CruxSk2,
    CruxSk3,
    Book1,
    Book2,
    Rockstan,
    Angel,
    Chest3,
    Burncros,
    Candle2,
    Nude2,
    Switch4,
    TNudeM,
    TNudeW,
    TSoul,
    L2Doors,
    WTorch4,
    WTorch3,
    Sarc,
    Flame1,
    Prsrplt1,
    Traphole,
    MiniWatr,
    WTorch2,
    WTorch1,
    BCase,
    BShelf,
    WeapStnd,
    Barrel,
    Barrelex,
    LShrineG,
    RShrineG,
    Bloodfnt,
    Decap,
    Pedistl,
    L3Doors,
    PFountn,
    Armstand,
    Goatshrn,
    Cauldren,
    MFountn,
    TFountn,
    Altboy,
    Mcirl,
    Bkslbrnt,
    Mushptch,
    RdStand,
    Count,
};

// When the graphic of a kind is loaded with a level, apart from its theme and its quest.
enum class ObjectLoadRule : int8_t {
    ByLevel = 1, // on the levels of its range
    Explicit,
    ByTheme,
};

// The cells from which the pointer picks an object.
enum class ObjectSelection : uint8_t {
    None, // scenery, or used up
    OwnCell,
    Neighbours,
    Both,
};

enum class Breakable : uint8_t {
    No,
    Yes,
    Broken = 255,
};

struct ObjectKindDef {
    ObjectLoadRule loadRule;
    ObjectGraphic graphic;
    int8_t minLevel;
    int8_t maxLevel;
    LevelType levelType; // set levels of this type load the graphic
    ThemeKind theme;     // levels with this theme load it
    QuestId quest;       // and so does the level of this quest
    bool animated;
    int32_t animDelay; // ticks per frame; for a still object, the frame that it shows
    int32_t animLength;
    int32_t width;
    bool solid;
    bool missilesPass;
    bool litByLevel;
    Breakable breakable;
    ObjectSelection selectable;
    bool trapable;
    const char *name; // for the info box; null for scenery and where the name depends on the object's state
};

extern const EnumArray<ObjectKind, ObjectKindDef> objectKindTable;
extern const EnumArray<ObjectGraphic, const char *> objectGraphicNames;

// The highest frame that an object of this kind ever shows: used, open, or facing the other way.
int LastObjectFrame(ObjectKind kind);

// The kind behind an entry of the object layer of a .DUN file; `ObjectKind::Count` when the entry names none.
ObjectKind DunObjectKind(int entry);

} // namespace vrk
