/*
 * Checks that an item is fully determined by what is stored of it: its base, origin and seed, and
 * for a unique its row. Items are generated from many seeds, packed, and unpacked after the random
 * stream and the record of dropped uniques have been disturbed, and their fingerprints are
 * compared. Both that stream and the record uniqueItemDropped are global, so the tests set them
 * before generating. Other tests pin the generated items by a digest and check names, powers,
 * limits and the refusal of impossible descriptions.
 */
#include "world/items/generation.h"

#include <set>
#include <sstream>

#include "engine/panel_font.h"
#include "saves/packed_hero.h"
#include "support/item_test.h"
#include "support/level_digest.h"
#include "support/listings.h"
#include "world/items/base_pickers.h"
#include "world/items/item_description.h"
#include "world/items/item_table.h"
#include "world/items/powers.h"

namespace vrk {
namespace {

constexpr OriginFlag Shops[] = {OriginFlag::Smith, OriginFlag::Premium, OriginFlag::Boy, OriginFlag::Witch,
                                OriginFlag::Healer};

// No game is started: generating needs just the few globals set here, and they are set afresh for
// each test.
class GenerationTest : public testing::Test {
protected:
    GenerationTest()
    {
        maxPlayers = 1;
        currentLevel = 1;
        uniqueItemDropped.fill(false);
    }

    // In another game: elsewhere in the stream, with other uniques dropped.
    static void ExpectToComeBack(const ItemInstance &item)
    {
        // Put back at the end, so that the caller's loop goes on with its own record of dropped
        // uniques.
        const auto dropped = uniqueItemDropped;
        // Even seeds are rebuilt with all uniques dropped and odd ones with none, so neither
        // record may influence the result.
        uniqueItemDropped.fill(item.seed % 2 == 0);
        SetSeed(~item.seed);
        ItemInstance rebuilt;
        PackedItem packed;
        PackHeroItem(packed, item);
        EXPECT_TRUE(UnpackHeroItem(packed, rebuilt));
        EXPECT_EQ(Fingerprint(rebuilt), Fingerprint(item));
        EXPECT_EQ(rebuilt.identifiedValue, item.identifiedValue) << item.identifiedName;
        // Looks at the item itself, as a broken one could still come back the same.
        EXPECT_TRUE(IsSoundItem(item)) << Fingerprint(item);
        uniqueItemDropped = dropped;
    }

    // The product wraps at 32 bits and is then halved, so the seeds stay below 2^31: 1 gives
    // 1327217880 and 2 gives 506952113.
    static uint32_t Scramble(uint32_t n) { return n * 2654435761U >> 1; }
};

TEST_F(GenerationTest, LootComesBackTheSameInAnotherGame)
{
    constexpr ItemSource Sources[] = {ItemSource::Ordinary, ItemSource::Monster, ItemSource::UniqueMonster};
    for (uint32_t n = 0; n < 20000 && !HasFailure(); n++) {
        // The first 15000 are a lone hero's, the rest a multiplayer game's, which has other rules
        // for what may be found.
        maxPlayers = n < 15000 ? 1 : MaxPlayers;
        // Without this a lone hero would soon have found the uniques, and later rounds would test
        // none.
        if (n % 3000 == 0)
            uniqueItemDropped.fill(false);
        const int level = 1 + n % 32;
        SetSeed(Scramble(n));
        const ItemBase base = PickAnyBaseItem(level).value();
        ItemInstance item;
        // One in fifty is a useful item, which is generated by a path of its own. For the rest,
        // source and flags go by remainders of 3, 5 and 7, so all their combinations occur.
        if (n % 50 == 0)
            GenerateUsefulItemFromSeed(item, NextSeed(), level / 2);
        else
            GenerateItemFromSeed(item, base, NextSeed(), {level, Sources[n % 3], n % 5 == 0, n % 7 == 0});
        ExpectToComeBack(item);
    }
}

TEST_F(GenerationTest, EveryShopHasGoodsAtEveryLevelAndTheyComeBackTheSame)
{
    for (uint32_t n = 0; n < 6000 && !HasFailure(); n++) {
        maxPlayers = n < 3000 ? 1 : MaxPlayers;
        ItemInstance item;
        // The shop changes with each item and the level after each five: items 0 to 4 are of level
        // 1 and 5 to 9 of level 2.
        ASSERT_TRUE(GenerateShopItemFromSeed(item, Shops[n % 5], Scramble(n), 1 + n / 5 % MaxCharLevel));
        ExpectToComeBack(item);
        // Spells that act on other players are of no use to a lone hero, so his shops must not
        // sell them.
        EXPECT_FALSE(IsSinglePlayer() && (item.spell == SpellId::Resurrect || item.spell == SpellId::HealOther));
        EXPECT_FALSE(!IsSinglePlayer() && item.kind >= ItemKind::Ring);
    }
}

// Saves hold seeds: whoever changes a table or the order of the draws changes every hero's belongings. The listing
// beside the digest holds a digest of each item, so that a failure names the items that changed; run the test with
// DUSKHOLLOW_WRITE_LISTINGS=1 to write it afresh.
TEST_F(GenerationTest, StoredSeedsKeepTheirItems)
{
    constexpr size_t PerLine = 10;
    uint32_t hash = 0;
    std::vector<std::string> fingerprints;
    for (uint32_t n = 0; n < 4000; n++) {
        SetSeed(Scramble(n));
        const int level = 1 + n % 32;
        // Drawn even for shop items, which do not use it: the draws move the stream on before
        // NextSeed, so skipping them would change the stored items.
        const ItemBase base = ChooseMonsterDrop(level).value();
        ItemInstance item;
        // As 4 and 5 share no factor, the shops all get their turn: items 0, 4, 8, 12 and 16 come
        // from entries 0, 4, 3, 2 and 1.
        if (n % 4 == 0)
            GenerateShopItemFromSeed(item, Shops[n % 5], NextSeed(), level);
        else
            GenerateItemFromSeed(item, base, NextSeed(), {level, ItemSource::UniqueMonster});
        fingerprints.push_back(Fingerprint(item));
        // The hash runs on over all items and wraps at 32 bits, so the order of the items counts
        // as well.
        for (const char c : fingerprints.back())
            hash = hash * 31 + c;
    }
    // A digest of one item alone, unlike the running hash, so that a change in one does not show
    // in those after it.
    const auto digestOf = [&](size_t n) {
        const std::string &print = fingerprints[n];
        return Format("%08X", test::DigestOf({reinterpret_cast<const uint8_t *>(print.data()), print.size()}));
    };
    DigestListing listing{.path = "tests/world/items/stored_items.txt", .pinned = 2569436594U};
    for (size_t n = 0; n < fingerprints.size(); n++) {
        // Each line begins with the number of its first item, so item 25 is the sixth digest on
        // the line labelled 20.
        if (n % PerLine == 0)
            listing.lines.push_back(Format("%4zu:", n));
        listing.lines.back() += ' ' + digestOf(n);
    }
    // Turns the stored lines back into one digest for each item and lists those that differ from
    // the present ones.
    const auto explain = [&](const std::vector<std::string> &stored) {
        std::vector<std::string> was;
        for (const std::string &line : stored) {
            // Skips the label, whose number would otherwise be read as a digest.
            std::istringstream digests(line.substr(line.find(':') + 1));
            for (std::string digest; digests >> digest;)
                was.push_back(digest);
        }
        std::string moved;
        int count = 0;
        for (size_t n = 0; n < fingerprints.size(); n++) {
            // Items beyond the end of a shorter listing count as changed.
            if (n < was.size() && was[n] == digestOf(n))
                continue;
            // All changes are counted but five are described, which keeps the message readable.
            if (++count <= 5) {
                // Level and source are worked out by the same formulas as in the loop that made
                // the items, and must change with them.
                moved += Format("  item %zu, of level %zu, %s, is now %s\n", n, 1 + n % 32,
                                n % 4 == 0 ? "from a shop" : "dropped by a unique monster", fingerprints[n].c_str());
            }
        }
        return Format("%d of %zu items differ from the listing:\n", count, fingerprints.size()) + moved;
    };
    EXPECT_TRUE(listing.check(hash, explain));
}

TEST_F(GenerationTest, ALoneHeroCanFindEveryUniqueButOnlyOnce)
{
    // Keeps repeats, so that a unique found twice is noticed. The record of dropped uniques is not
    // cleared inside the loop, since it is what prevents them.
    std::multiset<UniqueItemId> found;
    for (uint32_t n = 0; n < 20000; n++) {
        SetSeed(Scramble(n));
        const ItemBase base = ChooseMonsterDrop(30).value();
        ItemInstance item;
        GenerateItemFromSeed(item, base, NextSeed(), {30, ItemSource::UniqueMonster, true});
        if (item.quality == ItemQuality::Unique)
            found.insert(item.uniqueNumber);
        if (item.equipSlot == EquipSlotKind::OneHand && item.category == ItemCategory::Weapon) {
            EXPECT_TRUE(item.kind == ItemKind::Sword || item.kind == ItemKind::Mace) << "no sprite with a shield";
        }
        EXPECT_TRUE(item.isEmpty() || itemGraphicDefs[item.graphic].shape != ItemShape::None);
    }
    // The comparison gives 0 or 1 as the number wanted: none for the quest uniques, up to
    // VudirozesEdge, and exactly one for those after it.
    for (const UniqueItemId unique : EnumValues<UniqueItemId>())
        EXPECT_EQ(found.count(unique), unique > UniqueItemId::VudirozesEdge) << uniqueTable[unique].name;
}

TEST_F(GenerationTest, AWideNameFallsBackOnTheShortOneAndOpposedAffixesNeverMeet)
{
    // Gives the alignment of the first affix found in the name, or 0 if none is, which clashes
    // with nothing below.
    const auto alignmentOf = [](const auto &table, auto isInName) {
        for (const ItemAffixDef &affix : table) {
            if (isInName(std::string(affix.name)))
                return ToInt(affix.alignment);
        }
        return 0;
    };
    for (uint32_t n = 0; n < 3000; n++) {
        ItemInstance item;
        GenerateItemFromSeed(item, n % 2 ? ItemBase::TwoHandedSword : ItemBase::Axe, Scramble(n),
                             {14, ItemSource::Ordinary, true});
        const std::string name = item.identifiedName;
        // The other qualities have no prefix and suffix to check.
        if (item.quality != ItemQuality::Magic)
            continue;
        // The long name may stay only where it fits the width; otherwise the item must carry the
        // short one.
        if (name.find("Two-Handed") != std::string::npos) {
            EXPECT_LE(panelFont.textWidth(name, 0), 124) << name;
        }
        const int prefix =
            alignmentOf(prefixTable, [&](const std::string &word) { return name.starts_with(word + " "); });
        const int suffix =
            alignmentOf(suffixTable, [&](const std::string &word) { return name.ends_with(" of " + word); });
        // The two sides are separate bits, so 0x01 on one affix and 0x10 on the other join to
        // 0x11, while equal or neutral ones do not.
        EXPECT_NE(prefix | suffix, 0x11) << name;
    }
}

TEST_F(GenerationTest, PowersChangeTheItemTakeTheirDrawsAndAreDescribed)
{
    using enum ItemPowerId;
    // The two numbers of an effect are mostly equal, which leaves its draw no choice and makes the
    // text predictable.
    const struct {
        ItemPower effect;
        // A draw more or fewer would shift the stream for whatever is drawn afterwards, and so
        // change stored items, even where the power looks right.
        int draws;
        const char *text;
    } cases[] = {
        {{ToHitCurse, 7, 7}, 1, "chance to hit : -7%"},
        {{ToHitAndDamage, 20, 20}, 3, "to hit: +3%, +20% damage"},
        {{FireResist, 74, 74}, 1, "Resist Fire : +74%"},
        {{AllResist, 75, 75}, 1, "Resist All : 75% MAX"},
        {{AllResist, -5, -5}, 1, "Resist All : +0%"},
        {{SpellLevels, -1, -1}, 1, "spells are decreased 1 level"},
        {{SpellLevels, 2, 2}, 1, "spells are increased 2 levels"},
        {{LifeCurse, 12, 12}, 1, "Hit Points : -12"},
        {{LightCurse, 2, 2}, 1, "-20% light radius"},
        {{AttributesCurse, 3, 3}, 1, "-3 to all attributes"},
        {{StealLife, 5, 5}, 1, "hit steals 5% life"},
        {{AttackSpeed, 3, 3}, 1, "faster attack"},
        {{LightningArrows, 2, 9}, 1, "lightning arrows damage 2-9"},
        {{StaffSpell, ToInt(SpellId::Phasing), 76}, 1, "76 Phasing charges"},
        {{static_cast<ItemPowerId>(12)}, 1, "Another ability (NW)"},
    };
    for (const auto &[effect, draws, text] : cases) {
        ItemInstance item;
        FillItemFromBase(item, ItemBase::GreatSword);
        // Starts the count of draws from zero for each case.
        SetSeed(0);
        ApplyItemPower(item, effect, {});
        EXPECT_EQ(FormatItemPower(effect.power, item), text);
        EXPECT_EQ(rngDrawCount, draws) << text;
    }
}

// A lone hero's unique is the last fitting row that he has not found yet; the packed item keeps which row that was,
// and an item left magic because every row had been found stays magic.
TEST_F(GenerationTest, AUniqueComesBackAsTheRowItWasWhateverHasDroppedSince)
{
    const auto rowNamed = [](std::string_view name) {
        const auto rows = EnumValues<UniqueItemId>();
        // Taken without a check, so the name must be in the table.
        return *std::find_if(rows.begin(), rows.end(),
                             [name](UniqueItemId row) { return uniqueTable[row].name == name; });
    };
    const UniqueItemId lower = rowNamed("The Rift Bow");
    const UniqueItemId higher = rowNamed("The Needler");
    // The same seed with another set of dropped rows gives the same bow but for its unique row,
    // which is what the cases below rely on.
    const auto generate = [](uint32_t seed, std::initializer_list<UniqueItemId> dropped) {
        uniqueItemDropped.fill(false);
        for (const UniqueItemId row : dropped)
            uniqueItemDropped[ToInt(row)] = true;
        ItemInstance bow;
        GenerateItemFromSeed(bow, ItemBase::ShortBow, Scramble(seed), {30, ItemSource::UniqueMonster, true});
        return bow;
    };
    // Tries seeds upwards from 1 and does not end unless one of them fits.
    const auto firstSeedWhere = [](auto test) {
        uint32_t seed = 1;
        while (!test(seed))
            seed++;
        return seed;
    };
    // With nothing marked as dropped, a rebuild that chose anew would take the higher row.
    const auto rebuiltInAFreshGame = [](const PackedItem &packed) {
        uniqueItemDropped.fill(false);
        ItemInstance rebuilt;
        EXPECT_TRUE(UnpackHeroItem(packed, rebuilt));
        return rebuilt;
    };

    // The higher row counts as found, so the bow has to settle for the lower.
    const ItemInstance unique =
        generate(firstSeedWhere([&](uint32_t seed) { return generate(seed, {higher}).quality == ItemQuality::Unique; }),
                 {higher});
    ASSERT_EQ(unique.uniqueNumber, lower);
    PackedItem packed;
    PackHeroItem(packed, unique);
    // Four bytes, highest first, hold the row plus one, which leaves 0 free to mean that no row is
    // stored.
    EXPECT_EQ(packed[15] << 24 | packed[16] << 16 | packed[17] << 8 | packed[18], ToInt(lower) + 1);
    EXPECT_EQ(Fingerprint(rebuiltInAFreshGame(packed)), Fingerprint(unique));

    std::fill(packed.begin() + 15, packed.end(), 0); // as older saves have it
    // Without the stored row the choice is made again, and in a fresh game it falls on the last
    // fitting row.
    EXPECT_EQ(rebuiltInAFreshGame(packed).uniqueNumber, higher);

    // The seed is one that gives a unique while none has dropped; used again with both rows taken,
    // it has nothing left to give.
    const ItemInstance magic =
        generate(firstSeedWhere([&](uint32_t seed) { return generate(seed, {}).quality == ItemQuality::Unique; }),
                 {lower, higher});
    EXPECT_EQ(magic.quality, ItemQuality::Magic);
    // Without the flag the rebuild does not look for a unique, though both rows are free again by
    // then.
    EXPECT_FALSE(magic.origin.has(OriginFlag::Unique));
    PackHeroItem(packed, magic);
    EXPECT_EQ(Fingerprint(rebuiltInAFreshGame(packed)), Fingerprint(magic));
}

TEST_F(GenerationTest, DurabilityStaysBetweenBrokenAndIndestructible)
{
    ItemInstance item;
    FillItemFromBase(item, ItemBase::GreatSword);
    ApplyItemPower(item, {ItemPowerId::Durability, 180, 180}, {});
    // However large the bonus, it stops at 254, short of the value that stands for indestructible.
    EXPECT_EQ(item.maxDurability, 254);
    ApplyItemPower(item, {ItemPowerId::DurabilityCurse, 100, 100}, {});
    // Losing all of it still leaves 1, as an item with 0 would be broken.
    EXPECT_EQ(item.durability, 1);
}

TEST_F(GenerationTest, AnEarKeepsItsOwnersNameClassAndLevel)
{
    ItemInstance ear;
    // The name has sixteen characters, to show that one of this length is neither cut short nor
    // spoilt by packing.
    MakeEar(ear, "Sixteen-lettered", ItemGraphic::RogueEar, 47);
    EXPECT_STREQ(ear.name, "Ear of Sixteen-lettered");
    EXPECT_EQ(ear.value, 47);
    EXPECT_EQ(ear.graphic, ItemGraphic::RogueEar);
    ExpectToComeBack(ear);
}

TEST_F(GenerationTest, DescriptionsOfNoItemAreRefused)
{
    const ItemOrigin unique = ItemOrigin::AtLevel(20).with(OriginFlag::Unique);
    // Each entry breaks one rule, such as a pile one coin above the limit or a unique row that
    // belongs to another base.
    const ItemDescription nonsense[] = {
        {.baseIndex = ItemBase::Count},
        {.baseIndex = static_cast<ItemBase>(40)},
        {.baseIndex = ItemBase::Gold, .value = MaxGoldPerPile + 1},
        {.baseIndex = ItemBase::Cleaver, .origin = unique, .seed = 0xFFFFFFFF},
        {.baseIndex = ItemBase::Cleaver, .origin = unique, .seed = ToInt(UniqueItemId::OpticAmulet)},
        {.baseIndex = ItemBase::Dagger, .origin = unique, .earData = 0xFFFFFFFF},
        {.baseIndex = ItemBase::Dagger, .origin = ItemOrigin{}.with(OriginFlag::Smith)},
    };
    for (const ItemDescription &description : nonsense) {
        ItemInstance item;
        EXPECT_FALSE(RebuildItem(item, description)) << &description - nonsense;
        // A refusal must not leave a half-built item behind.
        EXPECT_TRUE(item.isEmpty());
    }
}

} // namespace
} // namespace vrk
