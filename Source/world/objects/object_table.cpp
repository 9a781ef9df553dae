/*
 * Holds the fixed data that describes object kinds and answers two questions about it: which kind
 * an object number from level data stands for, and how far the frames of a kind's graphic go. The
 * big table is indexed by kind and the list of names by graphic, both purely by position, so a row
 * inserted, removed or moved without the same change to its enum shifts the meaning of the rows
 * after it. Object creation copies a row into a new object and then adjusts it, using the last
 * frame as a limit for random pictures. Nothing here changes at run time.
 */
#include "world/objects/object_kind.h"

namespace vrk {
namespace {

using enum ObjectLoadRule;
using enum ObjectSelection;
using enum Breakable;
using G = ObjectGraphic;
using L = LevelType;
using Q = QuestId;

// Pairs a number with a kind. The numbers have gaps, such as the jump from 8 to 14, so they are
// searched for and cannot serve as an index. They also differ from the position of the kind in its
// enum: Lever is number 1 here but the fifth row of the kind table.
struct DunObjectType {
    // Has to be unique in the list, because the search stops at the first match and a second pair
    // with the same number would never be reached. The pairs are in ascending order, but the
    // search does not depend on that.
    int entry;
    // May repeat: 77, 78 and 79 all give SmallChest, so the three numbers cannot be told apart
    // after the lookup. It may also be one of the Unused kinds, as for 18 or 40. Those numbers
    // count as known, yet their rows have no graphic and a width of 0.
    ObjectKind kind;
};

// clang-format off
constexpr DunObjectType dunObjectTypes[] = {
    {  1, ObjectKind::Lever},
    {  2, ObjectKind::Crucified1},
    {  3, ObjectKind::Crucified2},
    {  4, ObjectKind::Crucified3},
    {  5, ObjectKind::Angel},
    {  6, ObjectKind::BannerLeft},
    {  7, ObjectKind::BannerMiddle},
    {  8, ObjectKind::BannerRight},
    { 14, ObjectKind::AncientTome},
    { 15, ObjectKind::MythicalBook},
    { 16, ObjectKind::BurningCross},
    { 18, ObjectKind::Unused8},
    { 19, ObjectKind::ShrineCandle},
    { 20, ObjectKind::Unused10},
    { 21, ObjectKind::Cauldron},
    { 30, ObjectKind::FlameTrap},
    { 36, ObjectKind::MagicCircle1},
    { 37, ObjectKind::MagicCircle2},
    { 38, ObjectKind::SkullFire},
    { 39, ObjectKind::SkullPile},
    { 40, ObjectKind::Unused15},
    { 41, ObjectKind::Unused16},
    { 42, ObjectKind::Unused17},
    { 43, ObjectKind::Unused18},
    { 44, ObjectKind::Unused19},
    { 51, ObjectKind::SkullLever},
    { 53, ObjectKind::WallTrap1},
    { 54, ObjectKind::WallTrap2},
    { 55, ObjectKind::WallBody1},
    { 56, ObjectKind::WallBody2},
    { 57, ObjectKind::WallBody3},
    { 58, ObjectKind::WallBody4},
    { 59, ObjectKind::WallBody5},
    { 65, ObjectKind::ImpaledBody},
    { 70, ObjectKind::TorturedMan1},
    { 71, ObjectKind::TorturedMan2},
    { 72, ObjectKind::TorturedMan3},
    { 73, ObjectKind::TorturedMan4},
    { 74, ObjectKind::TorturedWoman1},
    { 75, ObjectKind::TorturedWoman2},
    { 76, ObjectKind::TorturedWoman3},
    { 77, ObjectKind::SmallChest},
    { 78, ObjectKind::SmallChest},
    { 79, ObjectKind::SmallChest},
    { 80, ObjectKind::MediumChest},
    { 81, ObjectKind::MediumChest},
    { 82, ObjectKind::MediumChest},
    { 83, ObjectKind::LargeChest},
    { 84, ObjectKind::LargeChest},
    { 85, ObjectKind::LargeChest},
    { 91, ObjectKind::Pedestal},
    {105, ObjectKind::Altar},
    {108, ObjectKind::WarlordArmourStand},
    {109, ObjectKind::WarlordWeaponRack},
    {110, ObjectKind::WallTorch4},
    {111, ObjectKind::WallTorch3},
    {112, ObjectKind::MushroomPatch},
};
// clang-format on

} // namespace

// clang-format off
// Load rule, graphic, level range, level type, theme, quest; animated, delay or frame, frames, width;
// solid, missiles pass, lit by the level; breakable, selection, trapable, name.
const EnumArray<ObjectKind, ObjectKindDef> objectKindTable = {{{
    {ByLevel,  G::L1Braz,    1,  4, L::Cathedral, ThemeNone,          Q::None,            1, 1, 26,  64, 1, 1, 0, No,  None,    0, nullptr},              // Brazier
    {ByLevel,  G::L1Doors,   1,  4, L::Cathedral, ThemeNone,          Q::None,            0, 1,  0,  64, 0, 0, 1, No,  Both,    1, nullptr},              // CathedralDoor1
    {ByLevel,  G::L1Doors,   1,  4, L::Cathedral, ThemeNone,          Q::None,            0, 2,  0,  64, 0, 0, 1, No,  Both,    1, nullptr},              // CathedralDoor2
    {ByTheme,  G::SkulFire,  0,  0, L::None,      ThemeSkeletonRoom,  Q::None,            1, 2, 11,  96, 1, 1, 0, No,  None,    0, nullptr},              // SkullFire
    {ByLevel,  G::Lever,     1,  4, L::Cathedral, ThemeNone,          Q::None,            0, 1,  1,  96, 1, 1, 1, No,  OwnCell, 1, "Lever"},              // Lever
    {ByLevel,  G::Chest1,    1, 16, L::None,      ThemeNone,          Q::None,            0, 1,  0,  96, 1, 1, 1, No,  OwnCell, 1, "Small Chest"},        // SmallChest
    {ByLevel,  G::Chest2,    1, 16, L::None,      ThemeNone,          Q::None,            0, 1,  0,  96, 1, 1, 1, No,  OwnCell, 1, "Chest"},              // MediumChest
    {ByLevel,  G::Chest3,    1, 16, L::None,      ThemeNone,          Q::None,            0, 1,  0,  96, 1, 1, 1, No,  OwnCell, 1, "Large Chest"},        // LargeChest
    {Explicit, G::None,      0,  0, L::None,      ThemeNone,          Q::None,            0, 0,  0,   0, 0, 0, 0, No,  None,    0, nullptr},              // Unused8
    {ByTheme,  G::Candle2,   0,  0, L::None,      ThemeShrine,        Q::None,            1, 2,  4,  96, 1, 1, 1, No,  None,    0, nullptr},              // ShrineCandle
    {Explicit, G::None,      0,  0, L::None,      ThemeNone,          Q::None,            0, 0,  0,   0, 0, 0, 0, No,  None,    0, nullptr},              // Unused10
    {ByTheme,  G::Banner,    0,  0, L::None,      ThemeSkeletonRoom,  Q::None,            0, 2,  0,  96, 1, 1, 1, No,  None,    0, nullptr},              // BannerLeft
    {ByTheme,  G::Banner,    0,  0, L::None,      ThemeSkeletonRoom,  Q::None,            0, 1,  0,  96, 1, 1, 1, No,  None,    0, nullptr},              // BannerMiddle
    {ByTheme,  G::Banner,    0,  0, L::None,      ThemeSkeletonRoom,  Q::None,            0, 3,  0,  96, 1, 1, 1, No,  None,    0, nullptr},              // BannerRight
    {Explicit, G::SkulPile,  1,  4, L::None,      ThemeNone,          Q::None,            0, 0,  1,  96, 1, 1, 1, No,  None,    0, nullptr},              // SkullPile
    {Explicit, G::None,      0,  0, L::None,      ThemeNone,          Q::None,            0, 0,  0,   0, 0, 0, 0, No,  None,    0, nullptr},              // Unused15
    {Explicit, G::None,      0,  0, L::None,      ThemeNone,          Q::None,            0, 0,  0,   0, 0, 0, 0, No,  None,    0, nullptr},              // Unused16
    {Explicit, G::None,      0,  0, L::None,      ThemeNone,          Q::None,            0, 0,  0,   0, 0, 0, 0, No,  None,    0, nullptr},              // Unused17
    {Explicit, G::None,      0,  0, L::None,      ThemeNone,          Q::None,            0, 0,  0,   0, 0, 0, 0, No,  None,    0, nullptr},              // Unused18
    {Explicit, G::None,      0,  0, L::None,      ThemeNone,          Q::None,            0, 0,  0,   0, 0, 0, 0, No,  None,    0, nullptr},              // Unused19
    {Explicit, G::CruxSk1,   0,  0, L::None,      ThemeNone,          Q::None,            0, 1, 15,  96, 1, 0, 1, Yes, Both,    0, "Crucified Skeleton"}, // Crucified1
    {Explicit, G::CruxSk2,   0,  0, L::None,      ThemeNone,          Q::None,            0, 1, 15,  96, 1, 0, 1, Yes, Both,    0, "Crucified Skeleton"}, // Crucified2
    {Explicit, G::CruxSk3,   0,  0, L::None,      ThemeNone,          Q::None,            0, 1, 15,  96, 1, 0, 1, Yes, Both,    0, "Crucified Skeleton"}, // Crucified3
    {ByLevel,  G::Rockstan,  5,  5, L::None,      ThemeNone,          Q::None,            0, 1,  0,  96, 1, 1, 1, No,  None,    0, nullptr},              // RockStand
    {Explicit, G::Angel,     0,  0, L::None,      ThemeNone,          Q::None,            0, 1,  0,  96, 1, 0, 1, No,  None,    0, nullptr},              // Angel
    {Explicit, G::Book2,     0,  0, L::None,      ThemeNone,          Q::None,            0, 1,  0,  96, 1, 1, 1, No,  Both,    0, nullptr},              // AncientTome
    {Explicit, G::Burncros,  0,  0, L::None,      ThemeNone,          Q::None,            1, 0, 10, 160, 1, 0, 0, No,  None,    0, nullptr},              // BurningCross
    {Explicit, G::Nude2,     0,  0, L::None,      ThemeNone,          Q::None,            1, 3,  6, 128, 1, 0, 1, No,  None,    0, nullptr},              // ImpaledBody
    {ByLevel,  G::Switch4,  16, 16, L::None,      ThemeNone,          Q::None,            0, 1,  0,  96, 1, 1, 1, No,  OwnCell, 1, "Skull Lever"},        // SkullLever
    {ByLevel,  G::TNudeM,   13, 16, L::None,      ThemeNone,          Q::Butcher,         0, 1,  0, 128, 1, 0, 1, No,  None,    0, nullptr},              // TorturedMan1
    {ByLevel,  G::TNudeM,   13, 16, L::None,      ThemeTNudeM,        Q::Butcher,         0, 2,  0, 128, 1, 0, 1, No,  None,    0, nullptr},              // TorturedMan2
    {ByLevel,  G::TNudeM,   13, 16, L::None,      ThemeTNudeM,        Q::Butcher,         0, 3,  0, 128, 1, 0, 1, No,  None,    0, nullptr},              // TorturedMan3
    {ByLevel,  G::TNudeM,   13, 16, L::None,      ThemeTNudeM,        Q::Butcher,         0, 4,  0, 128, 1, 0, 1, No,  None,    0, nullptr},              // TorturedMan4
    {ByLevel,  G::TNudeW,   13, 16, L::None,      ThemeTNudeM,        Q::Butcher,         0, 1,  0, 128, 1, 0, 1, No,  None,    0, nullptr},              // TorturedWoman1
    {ByLevel,  G::TNudeW,   13, 16, L::None,      ThemeTNudeM,        Q::Butcher,         0, 2,  0, 128, 1, 0, 1, No,  None,    0, nullptr},              // TorturedWoman2
    {ByLevel,  G::TNudeW,   13, 16, L::None,      ThemeTNudeM,        Q::Butcher,         0, 3,  0, 128, 1, 0, 1, No,  None,    0, nullptr},              // TorturedWoman3
    {ByLevel,  G::TSoul,    13, 16, L::None,      ThemeNone,          Q::Butcher,         0, 1,  0, 128, 1, 0, 1, No,  None,    0, nullptr},              // WallBody1
    {ByLevel,  G::TSoul,    13, 16, L::None,      ThemeNone,          Q::Butcher,         0, 2,  0, 128, 1, 0, 1, No,  None,    0, nullptr},              // WallBody2
    {ByLevel,  G::TSoul,    13, 16, L::None,      ThemeNone,          Q::Butcher,         0, 3,  0, 128, 1, 0, 1, No,  None,    0, nullptr},              // WallBody3
    {ByLevel,  G::TSoul,    13, 16, L::None,      ThemeNone,          Q::Butcher,         0, 4,  0, 128, 1, 0, 1, No,  None,    0, nullptr},              // WallBody4
    {ByLevel,  G::TSoul,    13, 16, L::None,      ThemeNone,          Q::Butcher,         0, 5,  0, 128, 1, 0, 1, No,  None,    0, nullptr},              // WallBody5
    {ByLevel,  G::Book2,     6,  6, L::None,      ThemeNone,          Q::None,            0, 4,  0,  96, 1, 1, 1, No,  Both,    0, "Mythical Book"},      // MythicalBook
    {ByLevel,  G::L2Doors,   5,  8, L::Catacombs, ThemeNone,          Q::None,            0, 1,  0,  64, 0, 0, 1, No,  Both,    1, nullptr},              // CatacombDoor1
    {ByLevel,  G::L2Doors,   5,  8, L::Catacombs, ThemeNone,          Q::None,            0, 2,  0,  64, 0, 0, 1, No,  Both,    0, nullptr},              // CatacombDoor2
    {ByLevel,  G::WTorch4,   5,  8, L::Catacombs, ThemeNone,          Q::None,            1, 1,  9,  96, 0, 1, 0, No,  None,    0, nullptr},              // WallTorch1
    {ByLevel,  G::WTorch3,   5,  8, L::Catacombs, ThemeNone,          Q::None,            1, 1,  9,  96, 0, 1, 0, No,  None,    0, nullptr},              // WallTorch2
    {ByLevel,  G::WTorch1,   5,  8, L::Catacombs, ThemeNone,          Q::None,            1, 1,  9,  96, 0, 1, 0, No,  None,    0, nullptr},              // WallTorch3
    {ByLevel,  G::WTorch2,   5,  8, L::Catacombs, ThemeNone,          Q::None,            1, 1,  9,  96, 0, 1, 0, No,  None,    0, nullptr},              // WallTorch4
    {ByLevel,  G::Sarc,      1,  4, L::Cathedral, ThemeNone,          Q::None,            0, 1,  5, 128, 1, 1, 1, No,  Both,    1, "Sarcophagus"},        // Sarcophagus
    {Explicit, G::Flame1,    1,  4, L::Cathedral, ThemeNone,          Q::None,            0, 1, 20,  96, 0, 1, 1, No,  None,    0, nullptr},              // FlameTrap
    {Explicit, G::Lever,     1,  4, L::Cathedral, ThemeNone,          Q::None,            0, 1,  2,  96, 1, 1, 1, No,  OwnCell, 1, "Lever"},              // FlameLever
    {Explicit, G::MiniWatr,  1,  4, L::Cathedral, ThemeNone,          Q::None,            1, 1, 10,  64, 1, 0, 1, No,  None,    0, nullptr},              // WaterSpout
    {ByLevel,  G::Book1,     3,  4, L::Cathedral, ThemeNone,          Q::None,            0, 1,  0,  96, 1, 1, 1, No,  Both,    0, nullptr},              // Lectern
    {ByLevel,  G::Traphole,  1, 16, L::None,      ThemeNone,          Q::None,            0, 1,  0,  64, 0, 1, 1, No,  None,    0, nullptr},              // WallTrap1
    {ByLevel,  G::Traphole,  1, 16, L::None,      ThemeNone,          Q::None,            0, 2,  0,  64, 0, 1, 1, No,  None,    0, nullptr},              // WallTrap2
    {Explicit, G::BCase,     0,  0, L::None,      ThemeNone,          Q::None,            0, 1,  0,  96, 1, 0, 1, No,  None,    0, "Bookshelf"},          // Bookshelf
    {Explicit, G::WeapStnd,  0,  0, L::None,      ThemeNone,          Q::None,            0, 1,  0,  96, 1, 0, 1, No,  None,    0, nullptr},              // PlainWeaponRack
    {ByLevel,  G::Barrel,    1, 16, L::None,      ThemeNone,          Q::None,            0, 1,  9,  96, 1, 1, 1, Yes, Both,    0, "Barrel"},             // Barrel
    {ByLevel,  G::Barrelex,  1, 16, L::None,      ThemeNone,          Q::None,            0, 1, 10,  96, 1, 1, 1, Yes, Both,    0, "Barrel"},             // ExplosiveBarrel
    {ByTheme,  G::LShrineG,  0,  0, L::None,      ThemeShrine,        Q::None,            0, 1, 11, 128, 0, 0, 1, No,  Both,    0, nullptr},              // ShrineLeft
    {ByTheme,  G::RShrineG,  0,  0, L::None,      ThemeShrine,        Q::None,            0, 1, 11, 128, 0, 0, 1, No,  Both,    0, nullptr},              // ShrineRight
    {ByTheme,  G::Book2,     0,  0, L::None,      ThemeSkeletonRoom,  Q::None,            0, 4,  0,  96, 1, 1, 1, No,  Both,    0, "Skeleton Tome"},      // SkeletonTome
    {ByTheme,  G::BCase,     0,  0, L::None,      ThemeLibrary,       Q::None,            0, 3,  0,  96, 0, 0, 1, No,  Both,    0, "Bookcase"},           // BookcaseLeft
    {ByTheme,  G::BCase,     0,  0, L::None,      ThemeLibrary,       Q::None,            0, 4,  0,  96, 0, 0, 1, No,  Both,    0, "Bookcase"},           // BookcaseRight
    {ByTheme,  G::Book2,     0,  0, L::None,      ThemeLibrary,       Q::None,            0, 1,  0,  96, 1, 1, 1, No,  Both,    0, "Library Book"},       // LibraryBook
    {ByTheme,  G::Candle2,   0,  0, L::None,      ThemeLibrary,       Q::None,            1, 2,  4,  96, 1, 1, 1, No,  None,    0, nullptr},              // LibraryCandle
    {ByTheme,  G::Bloodfnt,  0,  0, L::None,      ThemeBloodFountain, Q::None,            1, 2, 10,  96, 1, 1, 1, No,  Both,    0, "Blood Fountain"},     // BloodFountain
    {ByLevel,  G::Decap,    13, 16, L::None,      ThemeDecap,         Q::None,            0, 1,  0,  96, 1, 1, 1, No,  OwnCell, 0, "Decapitated Body"},   // DecapitatedBody
    {ByLevel,  G::Chest1,    1, 16, L::None,      ThemeNone,          Q::None,            0, 1,  0,  96, 1, 1, 1, No,  OwnCell, 1, "Small Chest"},        // TrappedSmallChest
    {ByLevel,  G::Chest2,    1, 16, L::None,      ThemeNone,          Q::None,            0, 1,  0,  96, 1, 1, 1, No,  OwnCell, 1, "Chest"},              // TrappedMediumChest
    {ByLevel,  G::Chest3,    1, 16, L::None,      ThemeNone,          Q::None,            0, 1,  0,  96, 1, 1, 1, No,  OwnCell, 1, "Large Chest"},        // TrappedLargeChest
    {ByLevel,  G::Book1,     7,  7, L::Catacombs, ThemeNone,          Q::HallsOfTheBlind, 0, 1,  0,  96, 1, 1, 1, No,  Both,    0, "Book of the Blind"},  // BookOfTheBlind
    {ByLevel,  G::Book1,     5,  5, L::Catacombs, ThemeNone,          Q::Valor,           0, 4,  0,  96, 1, 1, 1, No,  Both,    0, "Book of Blood"},      // BookOfBlood
    {ByLevel,  G::Pedistl,   5,  5, L::Catacombs, ThemeNone,          Q::Valor,           0, 1,  0,  96, 1, 1, 1, No,  Both,    0, "Pedestal of Blood"},  // Pedestal
    {ByLevel,  G::L3Doors,   9, 12, L::Caves,     ThemeNone,          Q::None,            0, 1,  0,  64, 0, 0, 1, No,  Both,    1, nullptr},              // CaveDoor1
    {ByLevel,  G::L3Doors,   9, 12, L::Caves,     ThemeNone,          Q::None,            0, 2,  0,  64, 0, 0, 1, No,  Both,    1, nullptr},              // CaveDoor2
    {ByTheme,  G::PFountn,   0,  0, L::None,      ThemePFountain,     Q::None,            1, 2, 10, 128, 1, 1, 1, No,  Both,    0, "Purifying Spring"},   // PurifyingSpring
    {ByTheme,  G::Armstand,  0,  0, L::None,      ThemeArmourStand,   Q::None,            0, 1,  0,  96, 1, 0, 1, No,  Both,    0, "Armor"},              // ArmourStand
    {ByTheme,  G::Armstand,  0,  0, L::None,      ThemeArmourStand,   Q::None,            0, 2,  0,  96, 1, 0, 1, No,  None,    0, nullptr},              // EmptyArmourStand
    {ByTheme,  G::Goatshrn,  0,  0, L::None,      ThemeGoatShrine,    Q::None,            1, 2, 10,  96, 1, 1, 1, No,  Both,    0, "Goat Shrine"},        // GoatShrine
    {ByLevel,  G::Cauldren, 13, 16, L::None,      ThemeNone,          Q::None,            0, 1,  0,  96, 1, 0, 1, No,  Both,    0, "Cauldron"},           // Cauldron
    {ByTheme,  G::MFountn,   0,  0, L::None,      ThemeMFountain,     Q::None,            1, 2, 10, 128, 1, 1, 1, No,  Both,    0, "Murky Pool"},         // MurkyPool
    {ByTheme,  G::TFountn,   0,  0, L::None,      ThemeTFountain,     Q::None,            1, 2,  4, 128, 1, 1, 1, No,  Both,    0, "Fountain of Tears"},  // TearFountain
    {ByLevel,  G::Altboy,    0,  0, L::Cathedral, ThemeNone,          Q::Archbishop,      0, 1,  0, 128, 1, 1, 1, No,  None,    0, nullptr},              // Altar
    {ByLevel,  G::Mcirl,     0,  0, L::Cathedral, ThemeNone,          Q::Archbishop,      0, 1,  0,  96, 0, 1, 1, No,  None,    0, nullptr},              // MagicCircle1
    {ByLevel,  G::Mcirl,     0,  0, L::Cathedral, ThemeNone,          Q::Archbishop,      0, 1,  0,  96, 0, 1, 1, No,  None,    0, nullptr},              // MagicCircle2
    {ByLevel,  G::Bkslbrnt,  4, 12, L::None,      ThemeNone,          Q::None,            0, 1,  0,  96, 1, 1, 1, No,  Both,    0, nullptr},              // LoreBook
    {ByLevel,  G::Candle2,   2, 12, L::None,      ThemeNone,          Q::Archbishop,      1, 2,  4,  96, 1, 1, 1, No,  None,    0, nullptr},              // LoreCandle
    {ByLevel,  G::Book1,    13, 13, L::Hell,      ThemeNone,          Q::Warlord,         0, 4,  0,  96, 1, 1, 1, No,  Both,    0, "Steel Tome"},         // SteelTome
    {ByLevel,  G::Armstand, 13, 13, L::None,      ThemeNone,          Q::Warlord,         0, 1,  0,  96, 1, 0, 1, No,  Both,    0, "Armor"},              // WarlordArmourStand
    {Explicit, G::WeapStnd, 13, 13, L::None,      ThemeNone,          Q::Warlord,         0, 1,  0,  96, 1, 0, 1, No,  Both,    0, "Weapon Rack"},        // WarlordWeaponRack
    {Explicit, G::Burncros,  0,  0, L::None,      ThemeBurningCross,  Q::None,            1, 0, 10, 160, 1, 0, 0, No,  None,    0, nullptr},              // RoomBurningCross
    {Explicit, G::WeapStnd,  0,  0, L::None,      ThemeWeaponStand,   Q::None,            0, 1,  0,  96, 1, 0, 1, No,  Both,    0, "Weapon Rack"},        // WeaponRack
    {Explicit, G::WeapStnd,  0,  0, L::None,      ThemeWeaponStand,   Q::None,            0, 2,  0,  96, 1, 0, 1, No,  None,    0, nullptr},              // EmptyWeaponRack
    {Explicit, G::Mushptch,  0,  0, L::None,      ThemeNone,          Q::BlackMushroom,   0, 1,  0,  96, 1, 1, 1, No,  Both,    1, "Mushroom Patch"},     // MushroomPatch
    {Explicit, G::RdStand,   0,  0, L::None,      ThemeNone,          Q::Archbishop,      0, 1,  0, 128, 1, 0, 1, No,  Both,    0, "Vile Stand"},         // VileStand
    {ByLevel,  G::Decap,     9,  9, L::Caves,     ThemeNone,          Q::None,            0, 2,  0,  96, 1, 1, 1, No,  OwnCell, 0, "Slain Hero"},         // SlainHero
    {Explicit, G::Chest3,    0,  0, L::None,      ThemeNone,          Q::None,            0, 1,  0,  96, 1, 1, 1, No,  OwnCell, 1, "Large Chest"},        // SignChest
}}};
// clang-format on

const EnumArray<ObjectGraphic, const char *> objectGraphicNames = {
    {{"L1Braz",   "L1Doors",  "Lever",   "Chest1",  "Chest2",   "Banner",   "SkulPile", "SkulFire",
      "SkulStik", "CruxSk1",  "CruxSk2", "CruxSk3", "Book1",    "Book2",    "Rockstan", "Angel",
      "Chest3",   "Burncros", "Candle2", "Nude2",   "Switch4",  "TNudeM",   "TNudeW",   "TSoul",
      "L2Doors",  "WTorch4",  "WTorch3", "Sarc",    "Flame1",   "Prsrplt1", "Traphole", "MiniWatr",
      "WTorch2",  "WTorch1",  "BCase",   "BShelf",  "WeapStnd", "Barrel",   "Barrelex", "LShrineG",
      "RShrineG", "Bloodfnt", "Decap",   "Pedistl", "L3Doors",  "PFountn",  "Armstand", "Goatshrn",
      "Cauldren", "MFountn",  "TFountn", "Altboy",  "Mcirl",    "Bkslbrnt", "Mushptch", "RdStand"}}};

// Gives the highest frame number of the kind's graphic, counting from 1, which is often more than
// the table row tells: a SmallChest row names only frame 1, while its graphic goes up to 6. The
// answer is also part of level generation. SetUpBody uses it as the range of a draw and
// SetUpLoreBook counts back from it, so changing a number below changes which pictures existing
// level seeds produce.
int LastObjectFrame(ObjectKind kind)
{
    // The kind must have a row in the table. ObjectKind::Count, which DunObjectKind returns for an
    // unknown number, has none and must be filtered out by the caller.
    const ObjectKindDef &def = objectKindTable[kind];
    // The choice goes by graphic and not by kind, so kinds that share pictures get the same answer
    // from one case: AncientTome, MythicalBook, SkeletonTome and LibraryBook all use Book2 and all
    // give 6. A new kind with a graphic listed here needs no new case.
    switch (def.graphic) {
    // Covers the Unused kinds, where 0 means that there is no frame at all. Callers that draw a
    // frame from 1 up to this result must not be given such a kind.
    case G::None:
        return 0;
    // The frame columns cannot supply this number: the Lever row has 1 and 1 and the SkullLever
    // row 1 and 0, so the default would give 1 for both and miss the pulled picture.
    case G::Lever: // idle, pulled
    case G::Switch4:
    // The full and the empty stand are separate kinds on the same graphic: ArmourStand starts on
    // frame 1 and EmptyArmourStand on frame 2, and the weapon racks are split the same way. Both
    // kinds of a pair get 2 here, whichever picture they start with.
    case G::Armstand: // full, empty
    case G::WeapStnd:
    case G::Mushptch:
    case G::RdStand:
        return 2;
    // The result is the highest frame number and not the count of pictures in use. The middle
    // frame has no use, but it still takes up a number, so the used cauldron is frame 3.
    case G::Cauldren: // full, -, used
        return 3;
    // The first door kind of each level type starts on frame 1 and the second on frame 2, one for
    // each facing. The open picture of a door is therefore two frames after its closed one: 1 goes
    // with 3, and 2 with 4.
    case G::L1Doors: // two facings closed, two open
    case G::L2Doors:
    case G::L3Doors:
    // BookcaseLeft and BookcaseRight start on 3 and 4, the full pictures, and the empty picture of
    // the same facing is two frames lower. Bookshelf uses the same graphic but starts on frame 1.
    case G::BCase:   // two facings empty, two full
    case G::Mcirl:   // two circles, each idle and lit
    // The frame is the number of stones plus one: the row starts the pedestal on frame 1 with
    // none, and three stones give frame 4, the last.
    case G::Pedistl: // holding no stone up to three
    // The four TorturedMan rows name frames 1 to 4, one body each. For TorturedMan2 alone the
    // row's frame does not last, because SetUpBody draws a new one from 1 up to this result, so
    // the number here decides which bodies can turn up.
    case G::TNudeM:  // four bodies
        return 4;
    // Each facing takes three frames: 1 is closed and 3 open, then 4 is closed and 6 open for the
    // other facing. SetUpChest relies on this spacing when it adds OtherFacingFrames to turn a
    // chest, taking frame 1 to frame 4. The frame in between has no use but is counted.
    case G::Chest1: // closed, -, open, in two facings
    case G::Chest2:
    case G::Chest3:
    // Frames 1 to 3 belong to one facing and 4 to 6 to the other, so a row picks the facing by its
    // start frame: LibraryBook has 1, SkeletonTome has 4. MythicalBook starts closed on 4, and
    // SetUpKind stores 4 + 1 = 5, the open picture, as its read frame.
    case G::Book1: // closed, open, taken, in two facings
    case G::Book2:
    // SetUpLoreBook counts the bindings down from this 6, two frames for each storyline: storyline
    // 0 has 5 closed and 6 open, storyline 1 has 3 and 4, storyline 2 has 1 and 2. A fourth
    // storyline would arrive at frame 0, so more storylines need more frames here.
    case G::Bkslbrnt: // closed and open, in three bindings
        return 6;
    // DecapitatedBody gets any of the eight through SetUpBody. SlainHero shares the graphic but
    // keeps frame 2 from its row, since its setup leaves the frame alone.
    case G::Decap: // eight bodies
        return 8;
    // The table counts the frames of one facing only, 11 for either shrine, so the graphic ends at
    // 22. The length is read from the table row and not from an object: SetUpShrine may already
    // have doubled the object's own length, and doubling that again would give 44.
    case G::LShrineG: // the animation in two facings
    case G::RShrineG:
        return 2 * def.animLength;
    // For the graphics not listed above the row itself holds the answer, but its two number
    // columns have to be read according to the animated flag, as in FillFromTable.
    default:
        // In an animated row the delay is a time and no frame, so only the length counts: Brazier,
        // with 1 and 26, gives 26. In a still row both columns are frame numbers and the larger
        // wins: Barrel, with 1 and 9, gives 9, while WallBody5, with 5 and 0, gives 5. The flag
        // would matter for an animated row whose delay exceeds its length, which the table does
        // not have at present.
        return def.animated || def.animLength > def.animDelay ? def.animLength : def.animDelay;
    }
}

// Translates an object number into a kind by searching the list from the start: 84 gives
// LargeChest and 112, the last pair, gives MushroomPatch. Any integer may be passed, including
// zero and negative numbers, because it is only compared and never used as an index.
ObjectKind DunObjectKind(int entry)
{
    for (const DunObjectType &type : dunObjectTypes) {
        if (type.entry == entry)
            return type.kind;
    }
    // Reached for the numbers in the gaps, such as 9 or 17, and for those outside the list, such
    // as 0 or 113. The caller has to compare with Count before going on, because CreateObject
    // checks the cell and the free slots but not the kind, and would look up a table row with it.
    return ObjectKind::Count;
}

} // namespace vrk
