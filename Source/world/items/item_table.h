// The tables from which every item is made. Items are stored as a row and a seed, so changing any number here changes
// the items in existing saves.
#pragma once

#include <array>
#include <cstdint>

#include "base/enum_array.h"
#include "base/flags.h"
#include "world/items/item_ids.h"
#include "world/missiles/spell_id.h"

namespace vrk {

struct ItemRange {
    int min;
    int max;
};

struct BaseItemDef {
    int dropWeight; // 0: never chosen at random; 2: counts twice for the smith and for monsters.
    ItemCategory category;
    EquipSlotKind equipSlot;
    ItemGraphic graphic;
    ItemKind kind;
    uint8_t uniqueLink;    // The uniques with the same link can be made from this row; 0 for none.
    const char *name;      // Null in the unused rows.
    const char *shortName; // Stands in when the name with its affixes is too wide.
    int minLevel;
    int durability;
    int minDamage;
    int maxDamage;
    int minArmour;
    int maxArmour;
    uint8_t minStrength;
    uint8_t minMagic;
    uint8_t minDexterity;
    Flags<ItemSpecialFlag> specialFlags;
    ItemUseId useId;
    SpellId spell;
    bool beltable; // Can be used by a right click and, if small enough, kept in the belt.
    int value;
};

// The families of items that an affix can appear on.
enum AffixFamily : uint32_t {
    OnJewellery = 0x1,
    OnBows = 0x10,
    OnStaves = 0x100,
    OnMelee = 0x1000,
    OnShields = 0x10000,
    OnArmour = 0x100000,
};

// A holy prefix and an unholy suffix never meet on one item, nor the reverse.
enum class AffixAlignment : uint8_t { Neutral = 0, Unholy = 0x01, Holy = 0x10 };

struct ItemPower {
    ItemPowerId power = ItemPowerId::None;
    int param1 = 0;
    int param2 = 0;
};

// What a power adds to an item's price.
struct PowerPrice {
    int minPrice;        // At the low end of the power's range.
    int maxPrice;        // At the high end.
    int priceMultiplier; // Of the base price; a negative one divides it.
};

struct ItemAffixDef {
    const char *name;
    ItemPower effect;
    int minLevel;
    uint32_t kindMask; // Of AffixFamily.
    AffixAlignment alignment;
    bool doubleChance;
    bool good;
    PowerPrice price;
};

constexpr int MaxUniquePowers = 6;

struct UniqueItemDef {
    const char *name;
    uint8_t uniqueLink;
    int minLevel;
    int value;
    ItemPower powers[MaxUniquePowers]; // The unused ones come last.

    constexpr int powerCount() const
    {
        int count = 0;
        while (count < MaxUniquePowers && powers[count].power != ItemPowerId::None)
            count++;
        return count;
    }
};

extern const EnumArray<ItemBase, BaseItemDef> baseItemTable;
extern const std::array<ItemAffixDef, 83> prefixTable;
extern const std::array<ItemAffixDef, 95> suffixTable;
extern const EnumArray<UniqueItemId, UniqueItemDef> uniqueTable;

// False for an index outside the table and for its unused rows.
bool IsValidBase(ItemBase base);

} // namespace vrk
