/*
 * Rolls the random magic of equipment, staves and books and writes the outcome into the item:
 * powers, names, prices and spell. RollItemBonuses sorts by kind; most staves get a spell and
 * perhaps a prefix, other equipment a prefix, a suffix or both. The prefix is picked before the
 * suffix, since the suffix must not oppose it, and the price is worked out last, from what both
 * have left in the item. Each choice takes its number from the same random source, so adding,
 * dropping or moving a roll also changes what the later rolls give.
 */
#include "world/items/affixes.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <span>
#include <string_view>

#include "base/text.h"
#include "engine/panel_font.h"
#include "engine/random.h"
#include "world/items/candidates.h"
#include "world/items/item_table.h"
#include "world/items/powers.h"
#include "world/levels/level.h"
#include "world/missiles/spells.h"

namespace vrk {

namespace {

// Caps the lower bound of the level range, so that a very high one does not shut out all affixes:
// a range of 40 to 50 becomes 25 to 50.
constexpr int HighestMinLevel = 25;
constexpr int MaxNamePixels = 124;

// The range applies to the affix's own minimum level and includes both ends: with 10 to 20,
// affixes of level 10 and 20 pass and one of 21 does not.
struct AffixFilter {
    uint32_t family;
    int minLevel;
    int maxLevel;
    bool onlyGood;

    bool admits(const ItemAffixDef &affix) const
    {
        return (affix.kindMask & family) != 0 && affix.minLevel >= minLevel && affix.minLevel <= maxLevel
               && (affix.good || !onlyGood);
    }
};

bool IsTooWide(const char *name)
{
    return panelFont.textWidth(name, 0) > MaxNamePixels;
}

// Puts the texts one after another into a name field, as far as it holds them. Each magic item of a hero that is loaded
// or joins is named again, so this goes without printf and the heap.
void JoinName(std::span<char, ItemNameSize> field, std::initializer_list<std::string_view> texts)
{
    // The name is built in a buffer of its own because the field may also be one of the texts, as
    // when a staff's name is extended by its spell.
    std::array<char, ItemNameSize> name;
    size_t length = 0;
    for (const std::string_view text : texts) {
        // Cuts off what no longer fits; once the buffer is full, further texts add nothing.
        const size_t count = std::min(text.size(), name.size() - length);
        std::copy_n(text.begin(), count, name.begin() + length);
        length += count;
    }
    CopyText(field, {name.data(), length});
}

// Either affix may be null.
void ComposeName(ItemInstance &item, const ItemAffixDef *prefix, const char *noun, const char *suffix)
{
    if (prefix != nullptr && suffix != nullptr)
        JoinName(item.identifiedName, {prefix->name, " ", noun, " of ", suffix});
    else if (prefix != nullptr)
        JoinName(item.identifiedName, {prefix->name, " ", noun});
    else if (suffix != nullptr)
        JoinName(item.identifiedName, {noun, " of ", suffix});
    else
        JoinName(item.identifiedName, {noun});
}

// Rows made with Given have no short name, so their full name serves instead.
const char *ShortNameOf(const ItemInstance &item)
{
    const BaseItemDef &base = baseItemTable[item.baseIndex];
    return base.shortName != nullptr ? base.shortName : base.name;
}

// With no candidates this returns null and leaves the item untouched, its quality included.
const ItemAffixDef *ApplyOneOf(ItemInstance &item, const Candidates<const ItemAffixDef *> &candidates,
                               ItemPowerId &powerSlot)
{
    const ItemAffixDef *affix = candidates.draw().value_or(nullptr);
    if (affix != nullptr) {
        item.quality = ItemQuality::Magic;
        ApplyItemPower(item, affix->effect, affix->price);
        powerSlot = affix->effect.power;
    }
    return affix;
}

const ItemAffixDef *AddPrefix(ItemInstance &item, const AffixFilter &filter, bool hasCharges)
{
    Candidates<const ItemAffixDef *> candidates;
    for (const ItemAffixDef &prefix : prefixTable) {
        // More charges are useless without a spell, so that power needs hasCharges. A doubled
        // prefix beside two ordinary ones is drawn 2 times in 4.
        if (filter.admits(prefix) && (hasCharges || prefix.effect.power != ItemPowerId::ExtraCharges))
            candidates.add(&prefix, prefix.doubleChance ? 2 : 1);
    }
    return ApplyOneOf(item, candidates, item.prefixPower);
}

// Neutral goes with everything, so only two different alignments that both take a side clash.
bool AreOpposed(AffixAlignment a, AffixAlignment b)
{
    return a != b && a != AffixAlignment::Neutral && b != AffixAlignment::Neutral;
}

const ItemAffixDef *AddSuffix(ItemInstance &item, const AffixFilter &filter, const ItemAffixDef *prefix)
{
    Candidates<const ItemAffixDef *> candidates;
    for (const ItemAffixDef &suffix : suffixTable) {
        if (filter.admits(suffix) && !(prefix != nullptr && AreOpposed(prefix->alignment, suffix.alignment)))
            candidates.add(&suffix);
    }
    return ApplyOneOf(item, candidates, item.suffixPower);
}

void PriceAffixes(ItemInstance &item)
{
    const int multiplier = item.prefixPriceMultiplier + item.suffixPriceMultiplier;
    // A negative multiplier divides and so lowers the price: a value of 100 gives 300 at 3, but
    // -50 at -2. Zero takes the first branch, which keeps the division from ever being by zero.
    const int baseShare = multiplier >= 0 ? item.value * multiplier : item.value / multiplier;
    item.identifiedValue = std::max(item.prefixPrice + item.suffixPrice + baseShare, 1);
}

void ChooseItemAffixes(ItemInstance &item, AffixFilter filter)
{
    // One in four wants a prefix and two in three a suffix. The quarter that would get neither
    // tosses for one, which makes 1/6 both, 5/24 a prefix alone and 5/8 a suffix alone.
    bool wantsPrefix = RandomBelow(4) == 0;
    bool wantsSuffix = RandomBelow(3) != 0;
    if (!wantsPrefix && !wantsSuffix) {
        wantsPrefix = RandomBelow(2) == 0;
        wantsSuffix = !wantsPrefix;
    }
    // Even when bad affixes are allowed, two rolls in three rule them out.
    if (!filter.onlyGood)
        filter.onlyGood = RandomBelow(3) != 0;

    const ItemAffixDef *prefix = wantsPrefix ? AddPrefix(item, filter, false) : nullptr;
    const ItemAffixDef *suffix = wantsSuffix ? AddSuffix(item, filter, prefix) : nullptr;
    // Nothing fitted, so the item keeps its name and price.
    if (prefix == nullptr && suffix == nullptr)
        return;

    const char *suffixName = suffix != nullptr ? suffix->name : nullptr;
    ComposeName(item, prefix, item.name, suffixName);
    if (IsTooWide(item.identifiedName))
        ComposeName(item, prefix, ShortNameOf(item), suffixName);
    PriceAffixes(item);
}

// Counts round and round the spells that are found at this level.
const SpellDef &DrawSpell(int SpellDef::*firstLevel, int level)
{
    std::array<const SpellDef *, SpellCount> fitting;
    int count = 0;
    for (const SpellDef &spell : spellDefs) {
        // Levels below 1 count as 1, so halving a staff's level of 1 to 0 still finds spells.
        if (IsSpell(spell.id) && CanSpellBeFound(spell.id) && spell.*firstLevel != NeverFound
            && spell.*firstLevel <= std::max(level, 1))
            fitting[count++] = &spell;
    }
    return *fitting[RandomBelow(SpellCount) % count]; // Firebolt fits at every level.
}

void ChooseStaffPrefix(ItemInstance &staff, int level, const SpellDef &spell, bool onlyGood)
{
    // The roll stands first so that it is made even when onlyGood already settles the matter; the
    // other way round, later rolls would shift.
    const bool wanted = RandomBelow(10) == 0 || onlyGood;
    const ItemAffixDef *prefix = wanted ? AddPrefix(staff, {OnStaves, 0, level, onlyGood}, true) : nullptr;
    ComposeName(staff, prefix, staff.name, nullptr);
    if (IsTooWide(staff.identifiedName)) {
        // staff.name already ends in the spell, but the short name does not, so here the spell is
        // passed in the suffix's place.
        ComposeName(staff, prefix, ShortNameOf(staff), spell.name);
        if (staff.quality == ItemQuality::Normal)
            CopyText(staff.name, staff.identifiedName);
    }
    PriceAffixes(staff); // Without a prefix this comes to 1; such a staff is normal and sells by its `value`.
}

void ChooseStaffSpell(ItemInstance &staff, int level, bool onlyGood)
{
    // One staff in four gets ordinary affixes and no spell.
    if (RandomBelow(4) == 0) {
        ChooseItemAffixes(staff, {OnStaves, level / 2, level, onlyGood});
        return;
    }
    // Half the level counts: a staff of level 10 can hold spells whose staffLevel is at most 5.
    const SpellDef &spell = DrawSpell(&SpellDef::staffLevel, level / 2);
    JoinName(staff.name, {staff.name, " of ", spell.name});
    if (IsTooWide(staff.name))
        JoinName(staff.name, {"Staff of ", spell.name});

    staff.spell = spell.id;
    staff.charges = RollBetween(spell.staffChargesMin, spell.staffChargesMax);
    staff.maxCharges = staff.charges;
    // Must precede ChooseStaffPrefix, which prices the staff from this value. Twelve charges at a
    // price of 50 add 12 * 50 / 5 = 120.
    staff.value += staff.charges * spell.staffChargePrice / 5;
    staff.minMagic = static_cast<uint8_t>(spell.minMagic);
    ChooseStaffPrefix(staff, level, spell, onlyGood);
}

uint32_t FamilyOf(ItemKind kind)
{
    switch (kind) {
    case ItemKind::Sword:
    case ItemKind::Axe:
    case ItemKind::Mace:
        return OnMelee;
    case ItemKind::Bow:
        return OnBows;
    case ItemKind::Staff:
        return OnStaves;
    case ItemKind::Shield:
        return OnShields;
    case ItemKind::LightArmour:
    case ItemKind::Helm:
    case ItemKind::Mail:
    case ItemKind::Plate:
        return OnArmour;
    case ItemKind::Ring:
    case ItemKind::Amulet:
        return OnJewellery;
    default:
        return 0;
    }
}

} // namespace

// For staves minLevel goes unused, as ChooseStaffSpell derives its own lower bound from maxLevel.
// Kinds without a family are left alone.
void RollItemBonuses(ItemInstance &item, int minLevel, int maxLevel, bool onlyGood)
{
    const uint32_t family = FamilyOf(item.kind);
    if (family == OnStaves)
        ChooseStaffSpell(item, maxLevel, onlyGood);
    else if (family != 0)
        ChooseItemAffixes(item, {family, std::min(minLevel, HighestMinLevel), maxLevel, onlyGood});
}

void ChooseBookSpell(ItemInstance &book, int level)
{
    constexpr ItemGraphic CoverOfMagicType[] = {ItemGraphic::FireBook, ItemGraphic::LightningBook,
                                                ItemGraphic::MagicBook};
    const SpellDef &spell = DrawSpell(&SpellDef::bookLevel, level);
    // The base name ends in "of ", so the spell follows without a separator.
    JoinName(book.name, {book.name, spell.name});
    CopyText(book.identifiedName, book.name);
    book.value += spell.bookPrice;
    book.identifiedValue += spell.bookPrice;
    book.spell = spell.id;
    book.minMagic = static_cast<uint8_t>(spell.minMagic);
    // Indexed by the spell's type, so the covers must stay in the order of that enumeration.
    book.graphic = CoverOfMagicType[ToInt(spell.type)];
}

bool CanSpellBeFound(SpellId spell)
{
    return !IsSinglePlayer() || (spell != SpellId::Resurrect && spell != SpellId::HealOther);
}

} // namespace vrk
