// What each item picture shows, how much room it takes and how it falls. The data generator draws from this.
#pragma once

#include <array>
#include <cstdint>

#include "base/enum_array.h"
#include "world/items/item_graphic.h"

namespace vrk {

constexpr int InventoryCellPixels = 28;
constexpr int FirstItemCursor = 12; // An item's cursor id is its graphic plus this.
constexpr int CursorPictureCount = FirstItemCursor + ToInt(ItemGraphic::Count);

constexpr int FloorItemWidth = 96;
constexpr int FloorItemXOffset = 16;
constexpr int RockLoopFrames = 10; // The rock's file holds two loops of this length: lying, then on its stand.

enum class ItemShape : uint8_t {
    None,
    Flask,
    Scroll,
    Coins,
    Ring,
    Vial,
    Ear,
    Gem,
    Bottle,
    Brain,
    Amulet,
    Dagger,
    CurvedSword,
    Sword,
    Club,
    Mace,
    Cap,
    Rock,
    Crown,
    Helm,
    ClosedHelm,
    RoundShield,
    Book,
    Mushroom,
    Cloak,
    Tunic,
    Map,
    Axe,
    Bow,
    Plate,
    Cleaver,
    Staff,
    GreatSword,
    Mail,
    KiteShield,
    TowerShield,
    Hammer,
    Flail,
    Sign,
    Anvil,
    DoubleAxe,
};

// The colour of an item's main part: blade, cloth, liquid or stone.
enum class ItemTint : uint8_t {
    Iron,
    Silver,
    Bronze,
    Gold,
    Wood,
    Leather,
    Parchment,
    Bone,
    Black,
    Red,
    Green,
    Blue,
    Violet
};

// In inventory cells.
struct ItemSize {
    int columns;
    int rows;

    constexpr int cells() const { return columns * rows; }
    constexpr bool operator==(const ItemSize &) const = default;
};

struct ItemGraphicDef {
    ItemShape shape; // None for a frame that no item shows.
    ItemTint tint;
    ItemSize size;
    FloorAnimation floorAnimation;
};

struct FloorAnimationDef {
    const char *celName; // The file is "Items\<celName>.CEL".
    int frameCount;
};

extern const EnumArray<ItemGraphic, ItemGraphicDef> itemGraphicDefs;
extern const EnumArray<FloorAnimation, FloorAnimationDef> floorAnimationDefs;

// Pixel sizes by cursor id: 0 is no cursor, 1..11 are the pointers, then come the item graphics.
extern const std::array<int, CursorPictureCount> cursorWidths;
extern const std::array<int, CursorPictureCount> cursorHeights;

inline FloorAnimation floorItemGraphic(ItemGraphic graphic)
{
    return itemGraphicDefs[graphic].floorAnimation;
}

inline ItemSize SizeOf(ItemGraphic graphic)
{
    return itemGraphicDefs[graphic].size;
}

} // namespace vrk
