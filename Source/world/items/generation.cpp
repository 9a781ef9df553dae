/*
 * Turns a seed, a base row and a recipe into an item, and later into the same item again. The
 * generators start the shared random stream from the seed and then draw in a fixed order: the
 * base's own rolls, the chance of magic, a unique or bonuses, and wear. The origin kept in the
 * item records how it was made, so that RebuildItemFromSeed can take the same path and repeat the
 * draws. Adding, removing or moving a draw, even one whose result goes unused, changes what stored
 * seeds yield.
 */
#include "world/items/generation.h"

#include <algorithm>
#include <optional>

#include "base/text.h"
#include "engine/random.h"
#include "world/items/affixes.h"
#include "world/items/base_pickers.h"
#include "world/items/gold.h"
#include "world/items/item_table.h"
#include "world/items/powers.h"
#include "world/levels/level.h"

namespace vrk {

std::array<bool, 128> uniqueItemDropped;

namespace {

constexpr int PlainStaffCharges = 40;
constexpr int UniqueMonsterLevelBonus = 4;
constexpr int MagicPercent = 11; // Whatever the level, which gives a second chance.
constexpr int WitchsMagicPercent = 6;
constexpr OriginFlag ShopFlags[] = {OriginFlag::Smith, OriginFlag::Premium, OriginFlag::Boy, OriginFlag::Witch,
                                    OriginFlag::Healer};

// Which uniques an item may become. A rebuilt item must turn out as it did the first time, whatever has dropped since.
struct UniqueChoice {
    // New items use NotYetDropped. A rebuild uses Never if the item was no unique, Only if its row
    // is known and Any if it is not.
    enum Rule { NotYetDropped, Any, Never, Only } rule;
    int row = -1;

    bool admits(int candidate) const
    {
        // Outside single player a unique may drop any number of times.
        if (rule == NotYetDropped)
            return !IsSinglePlayer() || !uniqueItemDropped[candidate];
        return rule == Any || (rule == Only && candidate == row);
    }
};

int RollGoldAmount()
{
    const int depth = currentLevel + FinalLevel * ToInt(gameDifficulty);
    // At depth 4 this is 20 plus 0 to 39. It depends on the current level and difficulty as well
    // as on the seed, so a rebuilt pile has to be told its amount.
    const int amount = 5 * depth + RandomBelow(10 * depth);
    return std::min(levelType == LevelType::Hell ? amount + amount / 8 : amount, MaxGoldPerPile);
}

ItemOrigin OriginOf(const ItemRecipe &recipe)
{
    ItemOrigin origin = ItemOrigin::AtLevel(recipe.level);
    if (recipe.placedByLevel)
        origin = origin.with(OriginFlag::PlacedByLevel);
    if (recipe.onlyGood)
        origin = origin.with(OriginFlag::OnlyGood);
    if (recipe.source != ItemSource::Ordinary)
        origin = origin.with(recipe.source == ItemSource::Monster ? OriginFlag::Monster : OriginFlag::UniqueMonster);
    return origin;
}

// The inverse of OriginOf. Whatever a recipe holds that affects the draws must survive the trip
// through the origin, or the rebuilt item differs.
ItemRecipe RecipeOf(ItemOrigin origin)
{
    const ItemSource source = origin.has(OriginFlag::UniqueMonster) ? ItemSource::UniqueMonster
                              : origin.has(OriginFlag::Monster)     ? ItemSource::Monster
                                                                    : ItemSource::Ordinary;
    return {origin.level(), source, origin.has(OriginFlag::OnlyGood), origin.has(OriginFlag::PlacedByLevel)};
}

// The level of the item's magic, if it is to have any.
std::optional<int> RollBonusLevel(const ItemInstance &item, const ItemRecipe &recipe)
{
    // The second draw is made only if the first fails. Both come before the tests below, even
    // where those settle the matter, so the kind of item does not change the number of draws. At
    // level 20 the chances are 11 and then 21 in 100, together about 30.
    const bool lucky = RandomBelow(100) < MagicPercent || RandomBelow(100) <= recipe.level;
    // Magical whatever was drawn, and at a raised level: 20 becomes 24.
    if (recipe.source == ItemSource::UniqueMonster)
        return recipe.level + UniqueMonsterLevelBonus;
    const bool alwaysMagic =
        item.useId == ItemUseId::Staff || item.useId == ItemUseId::Ring || item.useId == ItemUseId::Amulet;
    if (lucky || alwaysMagic || recipe.onlyGood)
        return recipe.level;
    return std::nullopt;
}

bool IsUniqueOf(UniqueItemId unique, ItemBase base)
{
    // The range is checked before the row is read, because the id may have been cast from a seed.
    return uniqueTable.contains(unique) && uniqueTable[unique].uniqueLink == baseItemTable[base].uniqueLink;
}

std::optional<UniqueItemId> ChooseUniqueItem(ItemBase base, int level, ItemSource source, UniqueChoice choice)
{
    // The draw is 0 to 99, so an ordinary item passes on 0 alone and one from a unique monster on
    // 0 to 15.
    if (RandomBelow(100) > ToInt(source))
        return std::nullopt;
    std::optional<UniqueItemId> last;
    for (const UniqueItemId unique : EnumValues<UniqueItemId>()) {
        // The search runs on, so the last matching row wins. Uniques that had already dropped may
        // have pushed the choice to an earlier row, which is why a rebuild wants to know the row.
        if (IsUniqueOf(unique, base) && uniqueTable[unique].minLevel <= level && choice.admits(ToInt(unique)))
            last = unique;
    }
    if (last)
        NextSeed(); // Unused, but the powers of stored uniques are rolled after it.
    return last;
}

void RollWear(ItemInstance &item)
{
    // With a maximum of 40 the result is 11 to 30. Items without durability, and indestructible
    // ones, skip the draw.
    if (item.durability != 0 && item.durability != IndestructibleDurability)
        item.durability = RandomBelow(item.maxDurability / 2) + item.maxDurability / 4 + 1;
}

void StartFromSeed(ItemInstance &item, uint32_t seed, ItemOrigin origin)
{
    item.seed = seed;
    item.origin = origin;
    SetSeed(seed);
}

void Generate(ItemInstance &item, ItemBase base, uint32_t seed, const ItemRecipe &recipe, UniqueChoice choice)
{
    // Goes first: InitItemFromBase draws from the stream and carries the seed and origin over.
    StartFromSeed(item, seed, OriginOf(recipe));
    InitItemFromBase(item, base, recipe.level / 2);
    if (item.useId == ItemUseId::UniqueOnly) {
        // For such a base the seed is itself the row of the unique; ApplyUniqueItem stores it that
        // way.
        ApplyUniqueItem(item, static_cast<UniqueItemId>(seed));
        return;
    }
    if (const std::optional<int> level = RollBonusLevel(item, recipe)) {
        // A unique returns before the wear roll, so its durability is not reduced.
        if (const std::optional<UniqueItemId> unique = ChooseUniqueItem(base, *level, recipe.source, choice)) {
            ApplyUniqueItem(item, *unique);
            return;
        }
        RollItemBonuses(item, *level / 2, *level, recipe.onlyGood);
    }
    RollWear(item);
}

PickedBase PickShopBase(OriginFlag shop, int level)
{
    switch (shop) {
    case OriginFlag::Smith:
        return PickSmithBase(level);
    case OriginFlag::Premium:
        return PickPremiumBase(level / 4, level);
    case OriginFlag::Boy:
        return PickBoyBase(level);
    case OriginFlag::Witch:
        return PickWitchBase(level);
    // Stands for the healer, the one flag left of the five that may be passed.
    default:
        return PickHealerBase(level);
    }
}

bool DoesWitchEnchant(const ItemInstance &item)
{
    // The draw comes first so that a staff uses it up too. Swapping the operands would shift the
    // later draws for staves.
    return RandomBelow(100) < WitchsMagicPercent || item.useId == ItemUseId::Staff;
}

// Staples are rebuilt from their base row instead of being picked by seed.
bool IsStapleOf(OriginFlag shop, ItemBase base)
{
    using enum ItemBase;
    if (shop == OriginFlag::Witch)
        return base == ManaPotion || base == FullManaPotion || base == TownPortalScroll;
    return shop == OriginFlag::Healer
           && (base == HealingPotion || base == FullHealingPotion || base == ResurrectScroll);
}

bool RebuildShopItem(ItemInstance &item, OriginFlag shop, const ItemIdentity &identity)
{
    const int level = identity.origin.level();
    // For other goods the base is picked afresh from the seed, and identity.baseIndex is not
    // consulted.
    if (!IsStapleOf(shop, identity.baseIndex))
        return GenerateShopItemFromSeed(item, shop, identity.seed, level);
    InitItemFromBase(item, identity.baseIndex, level);
    item.seed = identity.seed;
    item.origin = ItemOrigin::AtLevel(level).with(shop);
    item.identified = true;
    return true;
}

bool RebuildFoundItem(ItemInstance &item, const ItemIdentity &identity, int unique)
{
    const auto [base, origin, seed] = identity;
    // Generate will use the seed as a row of the unique table, so it must name a unique that
    // belongs to this base.
    if (baseItemTable[base].useId == ItemUseId::UniqueOnly && !IsUniqueOf(static_cast<UniqueItemId>(seed), base))
        return false;
    // Without the flag the item did not become a unique, and must not do so now, even if its seed
    // and level would allow one.
    UniqueChoice choice = {UniqueChoice::Never};
    if (origin.has(OriginFlag::Unique))
        choice = {unique < 0 ? UniqueChoice::Any : UniqueChoice::Only, unique};
    Generate(item, base, seed, RecipeOf(origin), choice);
    // If the known row did not come up, Generate fell through to the ordinary path, and the
    // identity does not describe a real item.
    return choice.rule != UniqueChoice::Only || item.quality == ItemQuality::Unique;
}

bool Rebuild(ItemInstance &item, const ItemIdentity &identity, int goldValue, int unique)
{
    const auto [base, origin, seed] = identity;
    // Checked before anything else, since the base is used as a table index from here on.
    if (!IsValidBase(base))
        return false;
    if (base == ItemBase::Gold) {
        item = MakeGoldPile(goldValue, seed);
        item.origin = origin;
        return goldValue >= 0 && goldValue <= MaxGoldPerPile;
    }
    // An empty origin marks a plain copy of a base row, so there are no draws to repeat.
    // FillItemFromBase replaces the whole record, hence the seed goes in after it.
    if (origin == ItemOrigin{}) {
        FillItemFromBase(item, base);
        item.seed = seed;
        return true;
    }
    for (const OriginFlag shop : ShopFlags) {
        if (origin.has(shop))
            return RebuildShopItem(item, shop, identity);
    }
    if (!origin.has(OriginFlag::Useful))
        return RebuildFoundItem(item, identity, unique);
    GenerateUsefulItemFromSeed(item, seed, origin.level());
    return true;
}

// What both ways of filling a record have in common.
ItemInstance CopyOfBase(ItemBase base)
{
    const BaseItemDef &row = baseItemTable[base];
    ItemInstance item;
    item.baseIndex = base;
    item.kind = row.kind;
    item.graphic = row.graphic;
    CopyText(item.name, row.name);
    CopyText(item.identifiedName, row.name);
    item.equipSlot = row.equipSlot;
    item.category = row.category;
    item.minDamage = row.minDamage;
    item.maxDamage = row.maxDamage;
    // The lowest value of the row; InitItemFromBase rolls a new one over it.
    item.armour = row.minArmour;
    item.useId = row.useId;
    item.spell = row.spell;
    item.value = row.value;
    item.identifiedValue = row.value;
    item.durability = row.durability;
    item.maxDurability = row.durability;
    item.minStrength = static_cast<int8_t>(row.minStrength);
    item.minMagic = row.minMagic;
    item.minDexterity = static_cast<int8_t>(row.minDexterity);
    return item;
}

} // namespace

void FillItemFromBase(ItemInstance &item, ItemBase base)
{
    item = CopyOfBase(base);
    if (item.useId == ItemUseId::Staff) {
        item.charges = PlainStaffCharges;
        item.maxCharges = PlainStaffCharges;
    }
}

void InitItemFromBase(ItemInstance &item, ItemBase base, int bookLevel)
{
    const BaseItemDef &row = baseItemTable[base];
    ItemInstance fresh = CopyOfBase(base);
    // The record is replaced as a whole at the end, so what has to survive is carried over here.
    fresh.seed = item.seed;
    fresh.origin = item.origin;
    fresh.setCell(item.cell());
    fresh.specialFlags = row.specialFlags;
    fresh.armour = RollBetween(row.minArmour, row.maxArmour); // Draws for a potion too.
    if (fresh.useId == ItemUseId::Book)
        ChooseBookSpell(fresh, bookLevel);
    if (fresh.isGold())
        SetGoldAmount(fresh, RollGoldAmount());
    item = fresh;
}

void GenerateItemFromSeed(ItemInstance &item, ItemBase base, uint32_t seed, const ItemRecipe &recipe)
{
    Generate(item, base, seed, recipe, {UniqueChoice::NotYetDropped});
}

void GenerateUsefulItemFromSeed(ItemInstance &item, uint32_t seed, int level)
{
    StartFromSeed(item, seed, ItemOrigin::AtLevel(level).with(OriginFlag::Useful));
    ItemBase base = RandomBelow(2) == 0 ? ItemBase::ManaPotion : ItemBase::HealingPotion;
    // This draw is made only above level 1, where each of the three bases comes up one time in
    // three. At level 1 the two potions share evenly.
    if (level > 1 && RandomBelow(3) == 0)
        base = ItemBase::TownPortalScroll;
    InitItemFromBase(item, base, level);
}

bool GenerateShopItemFromSeed(ItemInstance &item, OriginFlag shop, uint32_t seed, int level)
{
    StartFromSeed(item, seed, ItemOrigin::AtLevel(level).with(shop));
    const PickedBase base = PickShopBase(shop, level);
    if (!base)
        return false;
    InitItemFromBase(item, *base, level);
    item.identified = true;
    // At level 10 the bounds passed for premium goods are 5 and 10; for the boy and the witch they
    // are 10 and 20. The witch's extra draw is made for her goods alone.
    if (shop == OriginFlag::Premium)
        RollItemBonuses(item, level / 2, level, true);
    else if (shop == OriginFlag::Boy || (shop == OriginFlag::Witch && DoesWitchEnchant(item)))
        RollItemBonuses(item, level, 2 * level, true);
    return true;
}

void ApplyUniqueItem(ItemInstance &item, UniqueItemId unique)
{
    constexpr PowerPrice Unpriced = {0, 0, 1};
    const UniqueItemDef &row = uniqueTable[unique];
    // Rebuilding sets this as well, so in single player a unique that came from a save is not made
    // anew.
    uniqueItemDropped[ToInt(unique)] = true;
    for (int i = 0; i < row.powerCount(); i++)
        ApplyItemPower(item, row.powers[i], Unpriced);
    CopyText(item.identifiedName, row.name);
    item.identifiedValue = row.value;
    // Generate reads the seed of such a base back as the row.
    if (item.useId == ItemUseId::UniqueOnly)
        item.seed = ToInt(unique);
    item.uniqueNumber = unique;
    item.quality = ItemQuality::Unique;
    // Tells RebuildFoundItem that a unique has to come out again.
    item.origin = item.origin.with(OriginFlag::Unique);
}

bool RebuildItemFromSeed(ItemInstance &item, const ItemIdentity &identity, int goldValue, int unique)
{
    if (Rebuild(item, identity, goldValue, unique))
        return true;
    // Rebuild may have filled part of the record before it failed.
    item = {};
    return false;
}

} // namespace vrk
