/*
 * Animates items lying on the floor and gives them their sounds. SetUpAnimation starts each item
 * either falling or already landed, AnimateFloorItems moves the running ones on by a frame each
 * tick, and Land stops them on their last frame. The magic rock is the exception: it loops without
 * end. Graphics must be loaded before an item is set up, and an item's graphic must be set by
 * then, as sprite, frame count and sounds all follow from it.
 */
#include "world/items/floor_animation.h"

#include "base/text.h"
#include "world/items/floor_items.h"
#include "world/items/generation.h"
#include "world/items/item_graphic_table.h"
#include "world/levels/level.h"
#include "world/levels/map.h"
#include "world/players/player.h"
#include "world/sounds/sounds.h"

namespace vrk {

namespace {

struct ItemSounds {
    Sfx landing;
    Sfx placing;
};

constexpr ItemSounds SoundsOf(FloorAnimation animation)
{
    using enum FloorAnimation;
    // clang-format off
    switch (animation) {
    case Mail: case Plate:          return {Sfx::FlipHeavyArmour, Sfx::InvHeavyArmour};
    case LightArmour:               return {Sfx::FlipLightArmour, Sfx::InvLightArmour};
    case Helm: case Crown:          return {Sfx::FlipCap,         Sfx::InvCap};
    case Shield: case WoodenShield: return {Sfx::FlipShield,      Sfx::InvShield};
    case Sword: case Mace:          return {Sfx::FlipSword,       Sfx::InvSword};
    case Axe: case Cleaver:         return {Sfx::FlipAxe,         Sfx::InvAxe};
    case Bow:                       return {Sfx::FlipBow,         Sfx::InvBow};
    case Staff: case BishopsStaff:  return {Sfx::FlipStaff,       Sfx::InvStaff};
    case Gold:                      return {Sfx::Gold,            Sfx::Gold};
    case Ring:                      return {Sfx::FlipRing,        Sfx::InvRing};
    case Scroll:                    return {Sfx::FlipScroll,      Sfx::InvScroll};
    case Book:                      return {Sfx::FlipBook,        Sfx::InvBook};
    case Food:                      return {Sfx::FlipLightArmour, Sfx::InvHeavyArmour};
    case Rock:                      return {Sfx::FlipRock,        Sfx::InvRock};
    case Ear: case Brain:           return {Sfx::FlipBodyPart,    Sfx::InvBodyPart};
    case Mushroom:                  return {Sfx::FlipMushroom,    Sfx::InvMushroom};
    case TavernSign:                return {Sfx::InvSign,         Sfx::InvSign};
    case BloodStone:                return {Sfx::FlipBloodStone,  Sfx::InvBloodStone};
    case Anvil:                     return {Sfx::FlipAnvil,       Sfx::InvAnvil};
    // Whatever has no case of its own sounds like a potion.
    default:                        return {Sfx::FlipPotion,      Sfx::InvPotion};
    }
    // clang-format on
}

EnumArray<FloorAnimation, SpriteFile> floorItemCels;

constexpr Rect CheckedCells = CellsOfMegaTiles(WholePlan);
// Kept between ticks, so that each sweep goes on where the last one stopped.
int itemMapCheckRow = CheckedCells.y;

void PlayLandingSound(const ItemInstance &item)
{
    PlaySoundEffectAt(SoundsOf(floorItemGraphic(item.graphic)).landing, item.cell());
}

void Land(ItemInstance &item)
{
    // Relies on animFrameCount, so SetUpAnimation must have run for the item before it can be
    // landed.
    item.animFrame = item.animFrameCount;
    item.animating = false;
    item.floorState = FloorState::Landed;
}

void SetUpAnimation(int index, bool falling)
{
    ItemInstance &item = items[index];
    RelinkFloorItemAnimation(index);
    // The frame count has to be set before Land is called below, which shows the last frame.
    item.animFrameCount = floorAnimationDefs[floorItemGraphic(item.graphic)].frameCount;
    item.animWidth = FloorItemWidth;
    item.animXOffset = FloorItemXOffset;
    item.drawPass = 0;
    item.takeRequested = false;
    item.animFrame = 1;
    item.animating = true;
    item.floorState = FloorState::Falling;
    if (!falling)
        Land(item);
}

void AdvanceAnimation(ItemInstance &item)
{
    item.animFrame++;
    if (item.graphic == ItemGraphic::MagicRock) {
        // On its stand the rock runs through frames RockLoopFrames + 1 to twice RockLoopFrames,
        // elsewhere through 1 to RockLoopFrames. It returns before the code that lands other
        // items, so it neither stops nor sounds here.
        const int firstFrame = item.floorState == FloorState::OnStand ? RockLoopFrames + 1 : 1;
        if (item.animFrame >= firstFrame + RockLoopFrames)
            item.animFrame = firstFrame;
        return;
    }
    // The sound comes halfway through: with 13 frames it plays at frame 6, and the item lands at
    // 13. Frame 1 is set at the start and passed before this test, so a count below 4 would land
    // silently.
    if (item.animFrame == item.animFrameCount / 2)
        PlayLandingSound(item);
    if (item.animFrame >= item.animFrameCount)
        Land(item);
}

// Players who take and drop at the same moment can leave a mark behind. One row is swept each tick.
void SweepStaleItemMarks()
{
    for (const Point cell : PointsIn({CheckedCells.x, itemMapCheckRow, CheckedCells.width, 1})) {
        // A mark is stale when the item it names lies on another cell. Each row is seen once in
        // CheckedCells.height ticks, so a stale mark can last that long.
        if (itemMap[cell] != 0 && items[OccupantIndex(itemMap[cell])].cell() != cell)
            itemMap[cell] = 0;
    }
    if (++itemMapCheckRow == CheckedCells.y + CheckedCells.height)
        itemMapCheckRow = CheckedCells.y;
}

} // namespace

void LoadItemGraphics()
{
    for (const FloorAnimation animation : EnumValues<FloorAnimation>()) {
        floorItemCels[animation] =
            LoadSprite(Format("Items\\%s.CEL", floorAnimationDefs[animation].celName), SpriteFormat::HeaderedCel);
    }
    // Loading the graphics also forgets which unique items have dropped.
    uniqueItemDropped.fill(false);
}

void FreeItemGraphics()
{
    floorItemCels = {};
}

void InitFloorItemAnimation(int index)
{
    items[index].identified = false;
    // Items made while the local player's level is still loading appear landed, without fall or
    // sound; at a countdown of 0 they fall.
    SetUpAnimation(index, MyPlayer().levelLoadCountdown == 0);
}

// Unlike InitFloorItemAnimation, this leaves `identified` as it was and lets the caller decide
// about the fall.
void RestartFloorItemAnimation(int index, bool animate)
{
    SetUpAnimation(index, animate);
    ItemInstance &item = items[index];
    // These can be pointed at at once; the rock has no fall to wait for.
    if (item.graphic == ItemGraphic::MagicRock || item.graphic == ItemGraphic::TavernSign
        || item.graphic == ItemGraphic::Anvil)
        item.floorState = FloorState::Landed;
    // AdvanceAnimation plays no sound for the rock, so it is played here.
    if (item.graphic == ItemGraphic::MagicRock)
        PlayLandingSound(item);
}

void LandFloorItem(int index)
{
    Land(items[index]);
}

void RelinkFloorItemAnimation(int index)
{
    // Only the sprite is set again; frame, state and position in the fall stay as they are.
    items[index].animCel = floorItemCels[floorItemGraphic(items[index].graphic)];
}

void AnimateFloorItems()
{
    for (const int index : FloorItemIndices()) {
        // This asks `animating` and not floorState, because a restarted rock is landed and still
        // has to loop.
        if (items[index].animating)
            AdvanceAnimation(items[index]);
    }
    if (!IsSinglePlayer())
        SweepStaleItemMarks();
}

Sfx ItemPlaceSound(const ItemInstance &item)
{
    return SoundsOf(floorItemGraphic(item.graphic)).placing;
}

} // namespace vrk
