// The rules that the item tables must keep, beyond what any one item shows.
#include "world/items/item_table.h"

#include <algorithm>
#include <span>

#include "world/items/base_pickers.h"
#include "world/items/item_graphic_table.h"
#include "world/missiles/spells.h"

#include <gtest/gtest.h>

namespace vrk {
namespace {

// Rows without a name are left out, as are rows with zero weight. Checks that start with this say
// nothing about items that come only by other means.
bool IsDroppable(const BaseItemDef &row)
{
    return row.name != nullptr && row.dropWeight > 0;
}

// Two values of the slot mean that an item cannot be worn, so testing for None alone would let the
// others through.
bool IsWearable(const BaseItemDef &row)
{
    return row.equipSlot != EquipSlotKind::None && row.equipSlot != EquipSlotKind::NotWearable;
}

// Visits every row, nameless ones included, so a visitor that reads the name or the graphic has to
// check for null itself. There is no way to stop early.
template <class Visit> void ForEachBase(Visit visit)
{
    for (const ItemBase base : EnumValues<ItemBase>())
        visit(base, baseItemTable[base]);
}

// The searches that want an item of a kind, a use or a look go on until the table offers one at that depth.
TEST(ItemTable, EverySearchedForKindOfItemCanBeFoundAtTheDepthThatSearchesForIt)
{
    struct Wanted {
        const char *what;
        // A plain function pointer, so the lambdas in the table cannot capture anything.
        bool (*matches)(const BaseItemDef &);
        int depth;
    };
    const Wanted wanted[] = {
        {"the warrior's plate on the slain hero",
         [](const BaseItemDef &row) { return row.kind == ItemKind::Plate && row.graphic == ItemGraphic::BreastPlate; },
         18},
        {"the rogue's bow on the slain hero",
         [](const BaseItemDef &row) { return row.kind == ItemKind::Bow && row.graphic == ItemGraphic::LongBattleBow; },
         18},
        {"mail", [](const BaseItemDef &row) { return row.kind == ItemKind::Mail; }, 12},
        {"light armour", [](const BaseItemDef &row) { return row.kind == ItemKind::LightArmour; }, 2},
        {"full healing", [](const BaseItemDef &row) { return row.useId == ItemUseId::FullHealing; }, 2},
        {"full mana", [](const BaseItemDef &row) { return row.useId == ItemUseId::FullMana; }, 2},
        {"a scroll", [](const BaseItemDef &row) { return row.useId == ItemUseId::Scroll; }, 2},
        {"full rejuvenation", [](const BaseItemDef &row) { return row.useId == ItemUseId::FullRejuvenation; }, 8},
    };
    for (const Wanted &each : wanted) {
        bool found = false;
        ForEachBase([&](ItemBase, const BaseItemDef &row) {
            // One single row must meet all three conditions. For full healing at depth 2 a
            // droppable row with minLevel 1 or 2 will do, while one with minLevel 3 will not. The
            // earlier result is kept, because the walk goes on after a hit.
            found = found || (IsDroppable(row) && each.matches(row) && row.minLevel <= each.depth);
        });
        EXPECT_TRUE(found) << each.what << " by item level " << each.depth;
    }
}

TEST(ItemTable, UniqueOnlyRowsAreWearableFixedAndLinked)
{
    // Each number must equal the uniqueLink of the row, which is also how a unique item is matched
    // to its base further down.
    const std::pair<ItemBase, int> links[] = {
        {ItemBase::Cleaver, 17},     {ItemBase::UndeadCrown, 57},   {ItemBase::EmpyreanBand, 58},
        {ItemBase::OpticAmulet, 59}, {ItemBase::RingOfTruth, 60},   {ItemBase::HarlequinCrest, 61},
        {ItemBase::VeilOfSteel, 65}, {ItemBase::ZuzezidsValor, 64}, {ItemBase::VudirozesEdge, 66},
        {ItemBase::Lightforge, 67},
    };
    for (const auto &[base, link] : links) {
        const BaseItemDef &row = baseItemTable[base];
        EXPECT_EQ(row.useId, ItemUseId::UniqueOnly) << row.name;
        EXPECT_TRUE(IsWearable(row)) << row.name;
        EXPECT_EQ(row.uniqueLink, link) << row.name;
        // Equal ends leave nothing to roll, so the armour comes out the same each time.
        EXPECT_EQ(row.minArmour, row.maxArmour) << row.name;
        EXPECT_EQ(row.dropWeight, 0) << row.name;
    }
    // The loop above checks the listed rows; this one works the other way round, so a new
    // UniqueOnly row fails until it is added to the list.
    ForEachBase([&](ItemBase base, const BaseItemDef &row) {
        const bool listed =
            std::any_of(std::begin(links), std::end(links), [base](auto each) { return each.first == base; });
        EXPECT_EQ(row.useId == ItemUseId::UniqueOnly, listed) << ToInt(base);
    });
}

// A power whose two numbers are a range draws within it; the quest uniques must come out the same every time.
bool DrawsWithinRange(ItemPowerId power)
{
    using enum ItemPowerId;
    // A power that is not listed counts as a range. A new power whose two numbers mean different
    // things must be added here, or a quest unique that uses it will fail.
    switch (power) {
    case FireHit:
    case LightningHit:
    case FireArrows:
    case LightningArrows:
    case Graphic:
    case SetDamage:
    case StaffSpell:
        return false;
    default:
        return true;
    }
}

TEST(ItemTable, UniquesHaveALinkFixedQuestRowsAndPowersThatFitTheirItems)
{
    for (const UniqueItemId id : EnumValues<UniqueItemId>()) {
        const UniqueItemDef &unique = uniqueTable[id];
        // Stops the test at a missing name, because the name is printed by each of the checks
        // below.
        ASSERT_NE(unique.name, nullptr) << ToInt(id);
        EXPECT_NE(unique.uniqueLink, 0) << unique.name;
        EXPECT_GT(unique.powerCount(), 0) << unique.name;
        // Goes by the order of the enum: ids up to and including VudirozesEdge are held to fixed
        // numbers. Moving an id across that point changes which rule it gets.
        const bool givenByQuest = ToInt(id) <= ToInt(UniqueItemId::VudirozesEdge);
        for (const ItemPower &power : std::span(unique.powers).first(unique.powerCount())) {
            if (givenByQuest && DrawsWithinRange(power.power)) {
                // For a quest unique a power from 7 to 7 passes and one from 5 to 10 fails; later
                // uniques may have either.
                EXPECT_EQ(power.param1, power.param2) << unique.name;
            }
            if (power.power == ItemPowerId::StaffSpell) {
                EXPECT_LE(power.param2, 255) << unique.name;
            }
            // The rest of the loop body concerns OneHanded alone, so a check meant for other
            // powers has to stand above this line.
            if (power.power != ItemPowerId::OneHanded)
                continue;
            // Only these are drawn in a hand beside a shield.
            bool onSwordOrMace = false;
            // Looks for the named base row that shares the unique's link. The flag starts as
            // false, so a one-handed unique without such a row fails too.
            ForEachBase([&](ItemBase, const BaseItemDef &row) {
                if (row.name != nullptr && row.uniqueLink == unique.uniqueLink)
                    onSwordOrMace = row.kind == ItemKind::Sword || row.kind == ItemKind::Mace;
            });
            EXPECT_TRUE(onSwordOrMace) << unique.name;
        }
    }
}

// The chance to hit that comes with a damage bonus is looked up by the low end of the bonus.
bool HasToHitStep(const ItemPower &power)
{
    // The match is exact: a bonus starting at 36 passes, one starting at 40 does not. Penalties
    // have steps of their own, and powers of other kinds pass unchecked.
    constexpr int BonusSteps[] = {20, 36, 51, 66, 81, 96, 111, 126, 151};
    constexpr int PenaltySteps[] = {25, 50};
    const auto within = [&power](std::span<const int> steps) {
        return std::find(steps.begin(), steps.end(), power.param1) != steps.end();
    };
    if (power.power == ItemPowerId::ToHitAndDamage)
        return within(BonusSteps);
    if (power.power == ItemPowerId::ToHitAndDamageCurse)
        return within(PenaltySteps);
    return true;
}

TEST(ItemTable, PowersKeepToWhatTheItemsCanShowAndStore)
{
    for (const UniqueItemDef &unique : uniqueTable) {
        // Goes through the whole array, also past powerCount, which the test above does not.
        for (const ItemPower &power : unique.powers)
            EXPECT_TRUE(HasToHitStep(power)) << unique.name;
    }
    // Ends up as the largest charge count that a staff can start with, and at least 40 even if
    // each spell allows fewer.
    int mostStaffCharges = 40; // a staff without a spell of its own
    for (const SpellDef &spell : spellDefs)
        mostStaffCharges = std::max(mostStaffCharges, spell.staffChargesMax);
    // Spans give the two tables one type, so a single loop can walk both whatever their lengths.
    for (const std::span<const ItemAffixDef> table :
         {std::span<const ItemAffixDef>(prefixTable), std::span<const ItemAffixDef>(suffixTable)}) {
        for (const ItemAffixDef &affix : table) {
            EXPECT_TRUE(HasToHitStep(affix.effect)) << affix.name;
            if (affix.effect.power == ItemPowerId::OneHanded) {
                // No bit outside OnMelee may be set, though the mask may cover just a part of it.
                EXPECT_EQ(affix.kindMask & ~OnMelee, 0u) << affix.name;
            }
            if (affix.effect.power == ItemPowerId::ExtraCharges) {
                // The largest staff times the affix's multiplier has to fit in 255. At 40 charges
                // a factor of 6 gives 240 and passes, while 7 gives 280 and fails.
                EXPECT_LE(mostStaffCharges * affix.effect.param2, 255) << affix.name;
            }
        }
    }
}

TEST(ItemTable, RandomEquipmentHasAShortNameAndUsableRowsAreBeltable)
{
    ForEachBase([](ItemBase base, const BaseItemDef &row) {
        if (!IsDroppable(row))
            return;
        if (IsWearable(row)) {
            EXPECT_NE(row.shortName, nullptr) << row.name;
        }
        // Everything after None up to LastDraught counts as usable, so this rests on the order of
        // ItemUseId: an id inserted in that stretch makes its items beltable here.
        const bool usable = row.kind == ItemKind::Gold
                            || (row.useId != ItemUseId::None && ToInt(row.useId) <= ToInt(ItemUseId::LastDraught))
                            || row.useId == ItemUseId::Scroll || row.useId == ItemUseId::TargetedScroll
                            || row.useId == ItemUseId::Book;
        // An equality, so it fails both for a usable row that is not beltable and for a beltable
        // row that is not usable.
        EXPECT_EQ(row.beltable, usable) << row.name << " " << ToInt(base);
    });
    // The loop skips rows that cannot drop, so these two are checked by name whatever their
    // weight.
    EXPECT_TRUE(baseItemTable[ItemBase::Gold].beltable);
    EXPECT_FALSE(baseItemTable[ItemBase::SpectralElixir].beltable);
}

TEST(ItemTable, SmallThingsTakeOneCellBooksFourAndTheClubThree)
{
    ForEachBase([](ItemBase base, const BaseItemDef &row) {
        // Only nameless rows are skipped here; unlike in the test above, rows that do not drop
        // must keep to the sizes as well.
        if (row.name == nullptr)
            return;
        const ItemSize size = SizeOf(row.graphic);
        const bool drunk = row.useId != ItemUseId::None && ToInt(row.useId) <= ToInt(ItemUseId::LastDraught);
        const bool read = row.useId == ItemUseId::Scroll || row.useId == ItemUseId::TargetedScroll;
        if (row.kind == ItemKind::Gold || row.kind == ItemKind::Ring || drunk || read) {
            EXPECT_EQ(size, (ItemSize{1, 1})) << row.name << " " << ToInt(base);
        }
        if (row.useId == ItemUseId::Book) {
            EXPECT_EQ(size, (ItemSize{2, 2})) << row.name;
        }
    });
    EXPECT_EQ(SizeOf(baseItemTable[ItemBase::WarriorClub].graphic), (ItemSize{1, 3}));
}

TEST(ItemTable, EveryShopFindsAGoodAtEveryLevel)
{
    for (int level = 1; level <= 30; level++) {
        EXPECT_TRUE(PickSmithBase(level)) << level;
        // The first argument is a whole-number division: level 3 passes 0, level 8 passes 2 and
        // level 30 passes 7.
        EXPECT_TRUE(PickPremiumBase(level / 4, level)) << level;
        EXPECT_TRUE(PickBoyBase(level)) << level;
        EXPECT_TRUE(PickWitchBase(level)) << level;
        EXPECT_TRUE(PickHealerBase(level)) << level;
    }
}

} // namespace
} // namespace vrk
