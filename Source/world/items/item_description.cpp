/*
 * Packs an item into a short description, rebuilds it from one, and checks that the values of a
 * full record are in range. An ordinary item is regenerated from its base, origin and seed and
 * then given its stored durability and charges, while an ear uses the fields as room for its
 * owner's name. DescribeEar and RebuildEarItem must therefore go through the letters in the same
 * order: origin, seed, the five single bytes, the high byte of the value, earData.
 */
#include "world/items/item_description.h"

#include <algorithm>
#include <array>

#include "base/text.h"
#include "world/items/generation.h"
#include "world/items/item_graphic_table.h"
#include "world/items/item_table.h"

namespace vrk {

namespace {

constexpr size_t EarNameStart = std::string_view("Ear of ").size();
// The letters that the fields can carry: 2 + 4 + 5 + 1 + 4. A longer name is cut off.
constexpr int EarNameLength = 16;
// The low byte of an ear's value has the level in bits 0 to 5 and the look in bits 6 and 7, so a
// level of 64 or more loses its upper bits.
constexpr int EarLevelBits = 6;
constexpr int EarLevelMask = (1 << EarLevelBits) - 1;
constexpr int EarGraphicMask = 3;
constexpr uint8_t EarLetterMask = 0x7F;

ItemDescription DescribeEar(std::string_view owner, ItemGraphic graphic, int ownerLevel)
{
    size_t next = 0;
    // Takes the next `count` letters, the first in the highest byte, with zeros past the end of
    // the name. Each call moves `next` on, so the order of the calls below is part of the format.
    const auto letters = [&](int count) {
        uint32_t packed = 0;
        for (; count > 0; count--, next++)
            packed = packed << 8 | (next < owner.size() ? owner[next] & EarLetterMask : 0);
        return packed;
    };
    const int look = (ToInt(graphic) - ToInt(ItemGraphic::SorcererEar)) & EarGraphicMask;
    ItemDescription ear;
    ear.baseIndex = ItemBase::Ear;
    ear.origin.bits = static_cast<uint16_t>(letters(2));
    ear.seed = letters(4);
    for (uint8_t *field : {&ear.identified, &ear.durability, &ear.maxDurability, &ear.charges, &ear.maxCharges})
        *field = static_cast<uint8_t>(letters(1));
    // The letter A (65), look 2 and level 30 give 16640 + 128 + 30 = 16798.
    ear.value = static_cast<uint16_t>(letters(1) << 8 | look << EarLevelBits | (ownerLevel & EarLevelMask));
    ear.earData = letters(4);
    return ear;
}

void RebuildEarItem(ItemInstance &item, const ItemDescription &ear)
{
    // Zeroed and one longer than the name can be, so that even 16 letters end in a null for the %s
    // below.
    std::array<char, EarNameLength + 1> owner = {};
    size_t next = 0;
    const auto unpack = [&](uint32_t packed, int count) {
        // `count` has already dropped when the shift uses it: of four letters the first comes from
        // bits 24 and up, the last from bit 0.
        while (count-- > 0)
            owner[next++] = static_cast<char>(packed >> (8 * count) & EarLetterMask);
    };
    unpack(ear.origin.bits, 2);
    unpack(ear.seed, 4);
    for (const uint8_t field : {ear.identified, ear.durability, ear.maxDurability, ear.charges, ear.maxCharges})
        unpack(field, 1);
    unpack(ear.value >> 8, 1);
    unpack(ear.earData, 4);

    // Comes first, so that the ear's own name, seed, graphic and level replace whatever the base
    // sets.
    FillItemFromBase(item, ItemBase::Ear);
    FormatText(item.name, "Ear of %s", owner.data());
    item.origin = ear.origin;
    item.seed = ear.seed;
    item.graphic =
        static_cast<ItemGraphic>(ToInt(ItemGraphic::SorcererEar) + (ear.value >> EarLevelBits & EarGraphicMask));
    item.value = ear.value & EarLevelMask;
}

bool IsTerminated(const char (&text)[ItemNameSize])
{
    // Without a null in the array, code that reads the name as a string would run on past its end.
    return std::find(std::begin(text), std::end(text), '\0') != std::end(text);
}

// Far beyond any real item, yet small enough that the totals of a fully equipped hero cannot overflow.
bool HasSaneNumbers(const ItemInstance &item)
{
    constexpr int MaxPrice = 1'000'000;
    constexpr int MaxBonus = 10'000;
    const auto within = [](std::initializer_list<int32_t> values, int low, int high) {
        return std::all_of(values.begin(), values.end(), [=](int32_t value) { return value >= low && value <= high; });
    };
    return within({item.value, item.identifiedValue}, 0, item.isGold() ? MaxGoldPerPile : MaxPrice)
           && within({item.minDamage,        item.maxDamage,       item.armour,
                      item.charges,          item.maxCharges,      item.durability,
                      item.maxDurability,    item.damagePercent,   item.toHitPercent,
                      item.armourPercent,    item.strengthBonus,   item.magicBonus,
                      item.dexterityBonus,   item.vitalityBonus,   item.fireResist,
                      item.lightningResist,  item.magicResist,     item.manaBonus,
                      item.lifeBonus,        item.damageBonus,     item.damageTakenModifier,
                      item.lightRadiusBonus, item.fireHitMin,      item.fireHitMax,
                      item.lightningHitMin,  item.lightningHitMax, item.targetArmourReduction,
                      item.animFrame,        item.animFrameCount},
                     -MaxBonus, MaxBonus);
}

} // namespace

ItemDescription DescribeItem(const ItemInstance &item)
{
    if (item.baseIndex == ItemBase::Ear) {
        const std::string_view name = item.name;
        // substr throws for a start beyond the end, so a name shorter than the prefix yields an
        // empty owner.
        return DescribeEar(name.substr(std::min(name.size(), EarNameStart)), item.graphic, item.value);
    }
    return {
        .baseIndex = item.baseIndex,
        .origin = item.origin,
        .seed = item.seed,
        .identified = item.identified,
        .durability = static_cast<uint8_t>(item.durability),
        .maxDurability = static_cast<uint8_t>(item.maxDurability),
        .charges = static_cast<uint8_t>(item.charges),
        .maxCharges = static_cast<uint8_t>(item.maxCharges),
        .value = static_cast<uint16_t>(item.value),
        .earData = item.quality == ItemQuality::Unique ? static_cast<uint32_t>(item.uniqueNumber) + 1 : 0,
    };
}

bool RebuildItem(ItemInstance &item, const ItemDescription &description)
{
    if (description.baseIndex == ItemBase::Ear) {
        RebuildEarItem(item, description);
        return true;
    }
    // 0 becomes -1, for no unique item, and 5 becomes row 4. The cap before the cast keeps a huge
    // number from turning negative; it ends up one past the last row instead.
    const int unique = static_cast<int>(std::min<uint32_t>(description.earData, uniqueTable.size() + 1)) - 1;
    if (!RebuildItemFromSeed(item, description.identity(), description.value, unique))
        return false;
    item.identified = description.identified != 0;
    item.durability = description.durability;
    item.maxDurability = description.maxDurability;
    item.charges = description.charges;
    item.maxCharges = description.maxCharges;
    return true;
}

void MakeEar(ItemInstance &item, std::string_view owner, ItemGraphic graphic, int ownerLevel)
{
    // Going through the description gives the same ear that others rebuild from it, with the name
    // and level already cut to what the fields can carry.
    RebuildEarItem(item, DescribeEar(owner, graphic, ownerLevel));
}

bool IsSoundItem(const ItemInstance &item)
{
    if (item.isEmpty())
        return true;
    // The base has to be checked before it is used as an index into the base table.
    return IsValidBase(item.baseIndex) && item.kind == baseItemTable[item.baseIndex].kind
           && itemGraphicDefs.contains(item.graphic) && uniqueTable.contains(item.uniqueNumber)
           && (item.spell == SpellId::Empty || IsSpell(item.spell)) && item.quality <= ItemQuality::Unique
           && item.floorState <= FloorState::OnStand && IsTerminated(item.name) && IsTerminated(item.identifiedName)
           && HasSaneNumbers(item);
}

bool IsWholeItem(const ItemInstance &item)
{
    return !item.isEmpty() && IsSoundItem(item);
}

bool AreWholeItems(std::span<const ItemInstance> records, int count)
{
    // `count` must be from 0 to the number of records; 0 gives true.
    return std::all_of(records.begin(), records.begin() + count, IsWholeItem);
}

} // namespace vrk
