/*
 * Draws one row of the base item table for shops, loot and gifts. A picker hands PickBase a rule
 * that weighs a row, PickBase asks it about each base in turn, and Candidates draws from the list
 * that comes out. Some row tests are shared: a change to IsFoundAt or IsSmithWork reaches more
 * than one picker.
 */
#include "world/items/base_pickers.h"

#include "world/items/affixes.h"
#include "world/items/candidates.h"
#include "world/items/item_table.h"
#include "world/levels/level.h"

namespace vrk {

namespace {

// Made once: each shop item that a hero carries picks its base again when the hero is loaded.
constexpr auto AllBases = EnumValues<ItemBase>();

// `weightOf` may return a bool, for a row that counts once or not at all.
template <class Weigh> PickedBase PickBase(Weigh weightOf)
{
    Candidates<ItemBase> candidates;
    // The draw is a position in this list, so another order of bases, or one more row that fits,
    // can give another base for the same seed.
    for (const ItemBase base : AllBases)
        candidates.add(base, weightOf(baseItemTable[base]));
    return candidates.draw();
}

bool IsFoundAt(const BaseItemDef &row, int level)
{
    // Weight 0 bars a row here even from the pickers that count each fitting row once.
    return row.dropWeight != 0 && row.minLevel <= level && CanSpellBeFound(row.spell);
}

bool IsJewellery(const BaseItemDef &row)
{
    return row.kind == ItemKind::Ring || row.kind == ItemKind::Amulet;
}

bool IsEquipment(const BaseItemDef &row)
{
    return row.kind != ItemKind::Misc && row.kind != ItemKind::Gold;
}

bool IsSmithWork(const BaseItemDef &row)
{
    return IsEquipment(row) && row.kind != ItemKind::Staff && !IsJewellery(row);
}

bool IsWitchWork(const BaseItemDef &row)
{
    using enum ItemUseId;
    const bool isPlainPotion =
        row.useId == Healing || row.useId == FullHealing || row.useId == Mana || row.useId == FullMana;
    return (row.kind == ItemKind::Misc || row.kind == ItemKind::Staff) && !isPlainPotion
           && row.spell != SpellId::TownPortal;
}

bool IsRemedy(const BaseItemDef &row)
{
    switch (row.useId) {
    case ItemUseId::Scroll:
        return row.spell == SpellId::Healing;
    case ItemUseId::TargetedScroll:
        return row.spell == SpellId::HealOther;
    case ItemUseId::Rejuvenation:
    case ItemUseId::FullRejuvenation:
        return true;
    case ItemUseId::StrengthElixir:
    case ItemUseId::MagicElixir:
    case ItemUseId::DexterityElixir:
    case ItemUseId::VitalityElixir:
        return IsSinglePlayer();
    default:
        return false;
    }
}

} // namespace

PickedBase PickSmithBase(int level)
{
    // With two fitting rows of weights 2 and 1 the list has three entries, and positions 0 and 1
    // both give the first row.
    return PickBase(
        [=](const BaseItemDef &row) { return IsFoundAt(row, level) && IsSmithWork(row) ? row.dropWeight : 0; });
}

PickedBase PickPremiumBase(int minLevel, int maxLevel)
{
    // Both bounds are inclusive: with 5 and 10, rows of minLevel 5 to 10 fit, each counted once
    // whatever its weight above 0.
    return PickBase([=](const BaseItemDef &row) {
        return IsFoundAt(row, maxLevel) && row.minLevel >= minLevel
               && (IsSmithWork(row) || (IsJewellery(row) && IsSinglePlayer()));
    });
}

PickedBase PickBoyBase(int level)
{
    return PickPremiumBase(0, level);
}

PickedBase PickWitchBase(int level)
{
    return PickBase([=](const BaseItemDef &row) { return IsFoundAt(row, level) && IsWitchWork(row); });
}

PickedBase PickHealerBase(int level)
{
    return PickBase([=](const BaseItemDef &row) { return IsFoundAt(row, level) && IsRemedy(row); });
}

PickedBase ChooseMonsterDrop(int level)
{
    return PickBase([=](const BaseItemDef &row) {
        // Books skip IsFoundAt altogether: neither level, weight nor spell keeps them out.
        return (IsFoundAt(row, level) && IsEquipment(row)) || row.useId == ItemUseId::Book;
    });
}

PickedBase PickMonsterDropBase(int level)
{
    return PickBase([=](const BaseItemDef &row) { return IsFoundAt(row, level) ? row.dropWeight : 0; });
}

PickedBase PickAnyBaseItem(int level)
{
    return PickBase([=](const BaseItemDef &row) { return IsFoundAt(row, level); });
}

PickedBase PickBaseItemOfKindAndUse(int level, ItemKind kind, ItemUseId useId)
{
    return PickBase([=](const BaseItemDef &row) {
        // CanSpellBeFound is not asked here, so this can pick a row that PickAnyBaseItem would
        // refuse.
        return row.dropWeight != 0 && row.minLevel <= level && row.kind == kind && row.useId == useId;
    });
}

} // namespace vrk
