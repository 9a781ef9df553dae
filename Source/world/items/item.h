// The record of one item, wherever it is: on the floor, on a player, in a shop or in a save.
#pragma once

#include <cstdint>

#include "base/flags.h"
#include "base/point.h"
#include "engine/sprite.h"
#include "world/items/item_ids.h"
#include "world/missiles/spell_id.h"

namespace vrk {

constexpr int ItemNameSize = 64;
constexpr int IndestructibleDurability = 255;
constexpr int MaxGoldPerPile = 5000;

constexpr int InventoryColumns = 10;
constexpr int InventoryRows = 4;
constexpr int InventoryCells = InventoryColumns * InventoryRows; // Also the most items that a pack holds.
constexpr int BeltSlots = 8;

// A carried-item number names any item on a player: the body slots come first, then the pack, then the belt.
constexpr int FirstInventoryNumber = static_cast<int>(BodySlot::Count);
constexpr int FirstBeltNumber = FirstInventoryNumber + InventoryCells;
constexpr int CarriedItemNumbers = FirstBeltNumber + BeltSlots;

enum class OriginFlag : uint16_t {
    OnlyGood = 0x40,
    UniqueMonster = 0x80,
    Monster = 0x100,
    Useful = 0x180,
    Unique = 0x200,
    Smith = 0x400,
    Premium = 0x800,
    Boy = 0x1000,
    Witch = 0x2000,
    Healer = 0x4000,
    PlacedByLevel = 0x8000,
};

// How an item was made: its generation level and OriginFlags. 0 is a plain base item with nothing random in it.
struct ItemOrigin {
    static constexpr uint16_t LevelMask = 0x3F;

    uint16_t bits = 0;

    static constexpr ItemOrigin AtLevel(int level) { return {static_cast<uint16_t>(level & LevelMask)}; }

    constexpr int level() const { return bits & LevelMask; }
    constexpr bool has(OriginFlag flag) const { return with(flag) == *this; }
    constexpr ItemOrigin with(OriginFlag flag) const
    {
        return {static_cast<uint16_t>(bits | static_cast<uint16_t>(flag))};
    }
    constexpr ItemOrigin without(OriginFlag flag) const
    {
        return {static_cast<uint16_t>(bits & ~static_cast<uint16_t>(flag))};
    }
    constexpr bool operator==(const ItemOrigin &) const = default;
};

// The three values from which an item is rebuilt. Two floor items that share them are duplicates.
struct ItemIdentity {
    ItemBase baseIndex = ItemBase::Gold;
    ItemOrigin origin;
    uint32_t seed = 0;

    constexpr bool operator==(const ItemIdentity &) const = default;
};

// Doubles as the item's selection rule: a falling item cannot be pointed at.
enum class FloorState : uint8_t { Falling, Landed, OnStand };

// The fields stand in the order in which saves store them.
struct ItemInstance {
    uint32_t seed = 0;
    ItemOrigin origin;
    ItemKind kind = ItemKind::None;
    int32_t x = 0;
    int32_t y = 0;
    bool animating = false;
    Sprite animCel; // Not saved.
    int32_t animFrameCount = 0;
    int32_t animFrame = 0; // From 1.
    int32_t animWidth = 0;
    int32_t animXOffset = 0;
    int32_t reserved1 = 0;
    FloorState floorState = FloorState::Falling;
    int32_t drawPass = 0; // 1 for quest items placed by the level, 0 for the rest.
    bool identified = false;
    ItemQuality quality = ItemQuality::Normal;
    char name[ItemNameSize] = {};
    char identifiedName[ItemNameSize] = {};
    EquipSlotKind equipSlot = EquipSlotKind::None;
    ItemCategory category = ItemCategory::None;
    ItemGraphic graphic = {};
    int32_t value = 0; // The price; of gold the amount; of an ear its owner's level.
    int32_t identifiedValue = 0;
    int32_t minDamage = 0;
    int32_t maxDamage = 0;
    int32_t armour = 0;
    Flags<ItemSpecialFlag> specialFlags = {};
    ItemUseId useId = ItemUseId::None;
    SpellId spell = {};
    int32_t charges = 0;
    int32_t maxCharges = 0;
    int32_t durability = 0;
    int32_t maxDurability = 0;
    int32_t damagePercent = 0;
    int32_t toHitPercent = 0;
    int32_t armourPercent = 0;
    int32_t strengthBonus = 0;
    int32_t magicBonus = 0;
    int32_t dexterityBonus = 0;
    int32_t vitalityBonus = 0;
    int32_t fireResist = 0;
    int32_t lightningResist = 0;
    int32_t magicResist = 0;
    int32_t manaBonus = 0; // In 1/64 points.
    int32_t lifeBonus = 0; // In 1/64 points.
    int32_t damageBonus = 0;
    int32_t damageTakenModifier = 0;
    int32_t lightRadiusBonus = 0;
    int8_t spellLevelBonus = 0;
    bool takeRequested = false; // Stored as one byte.
    UniqueItemId uniqueNumber = {};
    int32_t fireHitMin = 0;
    int32_t fireHitMax = 0;
    int32_t lightningHitMin = 0;
    int32_t lightningHitMax = 0;
    int32_t targetArmourReduction = 0;
    ItemPowerId prefixPower = ItemPowerId::None;
    ItemPowerId suffixPower = ItemPowerId::None;
    int32_t prefixPrice = 0;
    int32_t prefixPriceMultiplier = 0;
    int32_t suffixPrice = 0;
    int32_t suffixPriceMultiplier = 0;
    int8_t minStrength = 0;
    uint8_t minMagic = 0;
    int8_t minDexterity = 0;
    bool requirementsMet = false;
    ItemBase baseIndex = ItemBase::Gold;
    int32_t reserved2 = 0;

    bool isEmpty() const { return kind == ItemKind::None; }
    void clear() { kind = ItemKind::None; }

    Point cell() const { return {x, y}; }
    void setCell(Point cell)
    {
        x = cell.x;
        y = cell.y;
    }

    ItemIdentity identity() const { return {baseIndex, origin, seed}; }
    bool isGold() const { return kind == ItemKind::Gold; }
    bool isScroll() const { return useId == ItemUseId::Scroll || useId == ItemUseId::TargetedScroll; }
    bool isTwoHanded() const { return !isEmpty() && equipSlot == EquipSlotKind::TwoHands; }
    bool isIndestructible() const { return maxDurability == IndestructibleDurability; }
    // Worn or carried, and its holder is strong, wise and deft enough for it.
    bool isUsable() const { return !isEmpty() && requirementsMet; }
};

} // namespace vrk
