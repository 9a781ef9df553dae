// Creating an object. Levels are stored as seeds, so the draws of each kind count, in order.
#include "engine/random.h"
#include "world/levels/lighting.h"
#include "world/levels/themes.h"
#include "world/missiles/missile_id.h"
#include "world/monsters/population.h"
#include "world/objects/containers.h"
#include "world/objects/doors.h"
#include "world/objects/object.h"
#include "world/objects/object_tick.h"
#include "world/objects/quest_objects.h"
#include "world/objects/shrines.h"
#include "world/sounds/speech_id.h"

namespace vrk {
namespace {

constexpr int OtherFacingFrames = 3; // of chests and books
constexpr int OnlyFlameGroup = 1;

// Takes the first free slot and moves the last free entry into its place, so the free list stays
// packed. That last entry sits at MaxObjects - 1 - objectCount only until the count rises, so the
// increment has to come second. The caller must make sure beforehand that a slot is left.
DungeonObject &TakeSlot()
{
    const int index = freeObjectSlots[0];
    freeObjectSlots[0] = freeObjectSlots[MaxObjects - 1 - objectCount];
    objectList[objectCount++] = index;
    return objects[index];
}

void FillFromTable(DungeonObject &object, ObjectKind kind, Point cell)
{
    const ObjectKindDef &def = objectKindTable[kind];
    // Clears whatever the slot held before, so it has to precede every other assignment here.
    object = {};
    object.kind = kind;
    object.x = cell.x;
    object.y = cell.y;
    object.sprite = ObjectSprite(kind);
    object.width = def.width;
    object.xOffset = CentringOffset(def.width);
    object.solid = def.solid;
    object.missilesPass = def.missilesPass;
    object.litByLevel = def.litByLevel;
    object.breakable = def.breakable;
    object.selectable = def.selectable;
    object.lightId = NoLight;

    object.animLength = def.animLength;
    if (def.animated) {
        object.animFlag = ObjectAnimation::Running;
        object.animDelay = def.animDelay;
        // Objects of one kind start out of step: a Brazier, with 26 frames and delay 1, begins on
        // any frame from 1 to 25. These two draws are made for animated kinds only.
        object.animCounter = RandomBelow(def.animDelay);
        object.animFrame = RandomBelow(def.animLength - 1) + 1;
    } else {
        object.animDelay = FrozenAnimDelay;
        // In the row of a still object the delay column holds the picture to show: BannerRight has
        // 3 there and stands on frame 3.
        object.animFrame = def.animDelay;
    }
}

// Marks extra cells with the negated number, while the object's own cell holds the positive one.
// The 1 is added because index 0 could not carry a sign. The sum has to fit a signed byte, and
// cells off the map are skipped.
void ClaimCells(const DungeonObject &object, std::initializer_list<Point> offsets)
{
    for (const Point offset : offsets) {
        if (IsOnMap(object.cell() + offset))
            objectMap[object.cell() + offset] = static_cast<int8_t>(-(object.index() + 1));
    }
}

void ClaimSquare(const DungeonObject &object)
{
    // With its own cell this makes a two by two block: an object at (10, 10) also takes (10, 9),
    // (9, 10) and (9, 9).
    ClaimCells(object, {{0, -1}, {-1, 0}, {-1, -1}});
}

void SetUpChest(DungeonObject &chest, int size)
{
    if (RandomBelow(2) == 0)
        chest.animFrame += OtherFacingFrames;
    chest.seed = NextSeed();
    // On a set level the count is fixed and nothing is drawn, so such a chest takes one draw
    // fewer. Elsewhere size 3 gives 0 to 3.
    chest.dropCount() = setLevelActive ? size : RandomBelow(size + 1);
    chest.chestRoll() = RandomBelow(8);
}

void SetUpSarcophagus(DungeonObject &tomb)
{
    ClaimCells(tomb, {{0, -1}});
    tomb.tombRoll() = RandomBelow(ContentRolls);
    tomb.seed = NextSeed();
    if (tomb.tombRoll() >= FirstSkeletonRoll)
        tomb.tombSkeleton() = ReserveSkeleton();
}

void SetUpBarrel(DungeonObject &barrel)
{
    barrel.seed = NextSeed();
    barrel.barrelRoll() = RandomBelow(ContentRolls);
    // Drawn even when the barrel will hold a skeleton, so the roll above does not change how many
    // draws are made up to here.
    barrel.barrelItemRoll() = RandomBelow(3);
    if (barrel.barrelRoll() >= FirstSkeletonRoll)
        barrel.barrelSkeleton() = ReserveSkeleton();
}

void SetUpWallTrap(DungeonObject &trap)
{
    // Levels 1 and 2 can only roll 0, an arrow. Firebolts start at level 3 and lightning at level
    // 6. On level 16 the roll is 0 to 5, and 3 to 5 fall back to arrows.
    const int roll = RandomBelow(currentLevel / 3 + 1);
    const MissileId missile = roll == 1 ? MissileId::Firebolt : roll == 2 ? MissileId::LightningHead : MissileId::Arrow;
    trap.trapMissile() = ToInt(missile);
}

void SetUpShrine(DungeonObject &shrine)
{
    shrine.drawFirst = true;
    shrine.shrineKind() = ToInt(RandomShrineKind(false));
    if (RandomBelow(2) != 0) {
        // The second half of the frames faces the other way.
        shrine.animFrame += shrine.animLength;
        // Doubled only after the old length was added to the frame: with 11 frames a facing, the
        // picture goes from 1 to 12 and the length to 22.
        shrine.animLength *= 2;
    }
    shrine.seed = rngSeed; // No draw: it would move everything placed afterwards.
}

void SetUpBody(DungeonObject &body)
{
    body.seed = NextSeed();
    body.drawFirst = true;
    // Replaces the frame from the table with any of the graphic's bodies: 1 to 4 for TorturedMan2,
    // 1 to 8 for DecapitatedBody.
    body.animFrame = RandomBelow(LastObjectFrame(body.kind)) + 1;
}

void SetUpStand(DungeonObject &stand, bool holdsItem)
{
    if (!holdsItem) {
        stand.selectable = ObjectSelection::None;
        stand.animFlag = ObjectAnimation::EmptyStand;
    }
    stand.seed = NextSeed();
}

// All the lore books of a game tell one story, a chapter on every fourth level.
void SetUpLoreBook(DungeonObject &book)
{
    constexpr int Chapters = 3;

    SetSeed(levelSeeds[FinalLevel]); // The rest of the level is placed from here on; stored seeds rely on it.
    book.loreStoryline() = RandomBelow(LoreBookCount / Chapters);
    // Each storyline owns three consecutive titles. With storyline 1 and four levels to a chapter,
    // level 4 gives 3 + (1 + 2) % 3 = 3, level 8 gives 4 and level 12 gives 5.
    book.loreTitle() =
        Chapters * book.loreStoryline() + (currentLevel / LevelsPerLoreChapter + Chapters - 1) % Chapters;
    book.loreSpeech() = ToInt(SpeechId::LoreGreatConflict) + book.loreTitle();
    book.loreOpenFrame() = LastObjectFrame(book.kind) - 2 * book.loreStoryline();
    book.animFrame = book.loreOpenFrame() - 1;
}

void SetUpKind(DungeonObject &object)
{
    using enum ObjectKind;
    switch (object.kind) {
    case CathedralDoor1:
    case CathedralDoor2:
    case CatacombDoor1:
    case CatacombDoor2:
    case CaveDoor1:
    case CaveDoor2:
        SetUpDoor(object);
        break;
    case SmallChest:
    case TrappedSmallChest:
        SetUpChest(object, 1);
        break;
    case MediumChest:
    case TrappedMediumChest:
        SetUpChest(object, 2);
        break;
    case LargeChest:
    case TrappedLargeChest:
        SetUpChest(object, 3);
        break;
    case AncientTome:
        if (IsOnSetLevel(SetLevel::UnholyAltar))
            object.animFrame += OtherFacingFrames;
        break;
    case TorturedMan2:
    case DecapitatedBody:
        SetUpBody(object);
        break;
    case MythicalBook:
        object.setMapRange(SetPieceRange(2));
        object.readFrame() = object.animFrame + 1;
        break;
    case Sarcophagus:
        SetUpSarcophagus(object);
        break;
    case FlameTrap:
        object.flameGroup() = OnlyFlameGroup;
        break;
    case FlameLever:
        object.flameGroup() = OnlyFlameGroup;
        object.flameKind() = ToInt(FlameTrap);
        break;
    case WaterSpout:
        // Overrides the random start frame, though the draws for it have already been made and
        // still count.
        object.animFrame = 1;
        break;
    case WallTrap1:
    case WallTrap2:
        SetUpWallTrap(object);
        break;
    case Barrel:
    case ExplosiveBarrel:
        SetUpBarrel(object);
        break;
    case ShrineLeft:
    case ShrineRight:
        SetUpShrine(object);
        break;
    case BurningCross:
    case RoomBurningCross:
    case SkeletonTome:
    case LibraryBook:
    case BloodFountain:
    case GoatShrine:
    case Cauldron:
    case TearFountain:
        object.seed = NextSeed();
        break;
    case BookcaseLeft:
    case BookcaseRight:
        object.seed = NextSeed();
        object.drawFirst = true;
        break;
    case Pedestal:
        object.setMapRange(SetPieceRange(1));
        break;
    case PurifyingSpring:
    case MurkyPool:
        ClaimSquare(object);
        object.seed = NextSeed();
        break;
    case MushroomPatch:
        ClaimSquare(object);
        break;
    case ArmourStand:
    case WarlordArmourStand:
        SetUpStand(object, armourStandFree);
        break;
    case WeaponRack:
    case WarlordWeaponRack:
        SetUpStand(object, weaponStandFree);
        break;
    case MagicCircle1:
    case MagicCircle2:
        object.seed = NextSeed();
        object.drawFirst = true;
        object.circleCharge() = 1;
        break;
    case LoreBook:
        SetUpLoreBook(object);
        break;
    case SlainHero:
        object.seed = rngSeed; // No draw: it would move everything placed afterwards.
        break;
    default:
        break;
    }
}

} // namespace

DungeonObject *CreateObject(ObjectKind kind, Point cell)
{
    // Refuses before a slot is taken or a number drawn, so a failed call leaves the lists, the map
    // and the random sequence as they were. Callers have to expect a null result.
    if (objectCount >= MaxObjects || !IsOnMap(cell))
        return nullptr;
    DungeonObject &object = TakeSlot();
    FillFromTable(object, kind, cell);
    objectMap[cell] = static_cast<int8_t>(object.index() + 1);
    SetUpKind(object);
    SetUpObjectLight(object);
    return &object;
}

void CreateObjectOnce(ObjectKind kind, Point cell)
{
    // An occupied cell costs no draws. A failed creation goes unreported, since the result is
    // dropped.
    if (FindObject(cell) == nullptr)
        CreateObject(kind, cell);
}

} // namespace vrk
