/*
 * Puts a hero in need of everything beside a freshly made shrine, operates it and compares a
 * measured number before and after. The hero is rebuilt for each row of the main table, so effects
 * do not add up from row to row. Shrines that chance, other players or chests play a part in have
 * tests of their own, as do the fountains. Which kinds may appear at all is tested by drawing many
 * times and looking at what never came up.
 */
#include "world/objects/shrines.h"

#include <functional>
#include <set>

#include "support/dungeon_test.h"
#include "ui/automap.h"
#include "world/missiles/missile.h"

namespace vrk {
namespace {

using enum ShrineKind;

class ShrineTest : public DungeonTest {
protected:
    // A wounded warrior with worn-down gear, two spells, a spent staff, a potion and something unidentified.
    static void StartWithNeedyHero()
    {
        StartGame({.level = 3});
        RemoveMonsters();
        SetPlayerHitPoints(myPlayerIndex, OnePoint);
        hero().mana = hero().baseMana = 0;
        hero().memorisedSpells = SpellBit(SpellId::Flash) | SpellBit(SpellId::Golem);
        // Two spells at the same level make the enchanted row readable: 5 * 5 is 25, and one level
        // up and one down gives 6 * 4 = 24, a change of -1.
        hero().spellLevels[SpellId::Flash] = hero().spellLevels[SpellId::Golem] = 5;
        StripHero();
        ItemInstance sword = Plain(ItemBase::ShortSword);
        sword.durability = 5;
        Wear(BodySlot::LeftHand, sword);
        Wear(BodySlot::Head, Plain(ItemBase::Helm));

        ItemInstance staff = Plain(ItemBase::SorcererStaff);
        staff.charges = 0;
        staff.quality = ItemQuality::Magic;
        staff.identified = false;
        // Packed first, so the staff is item 0 of the inventory, where the rows for Weird, Stone
        // and Glimmering look for it.
        Pack(staff);
        Pack(Plain(ItemBase::FullManaPotion));
    }

    // Acts for the local player unless another index is passed, in which case the shrine still
    // stands beside our hero but someone else operates it. The shrine is returned so that a test
    // can operate it again.
    static DungeonObject &Use(ShrineKind kind, int player = myPlayerIndex)
    {
        DungeonObject &shrine = CreateBesideHero(ObjectKind::ShrineLeft);
        shrine.shrineKind() = ToInt(kind);
        OperateObjectByPlayer(player, shrine.index(), false);
        return shrine;
    }

    static int AttributeSum()
    {
        return hero().baseStrength + hero().baseMagic + hero().baseDexterity + hero().baseVitality;
    }

    static int CountMissiles(MissileId kind)
    {
        int count = 0;
        for (const int index : LiveMissiles())
            count += missiles[index].kind == kind;
        return count;
    }
};

TEST_F(ShrineTest, EachChangesWhatItPromises)
{
    struct Case {
        ShrineKind kind;
        // Boils the state of interest down to one number. A yes-or-no condition counts as 0 or 1,
        // so a change of 1 means that it became true.
        std::function<int()> measure;
        int change;
    };
    // The inner function copies its argument, because it is called long after the outer one has
    // returned.
    const auto spellLevel = [](SpellId spell) { return [=] { return int{hero().spellLevels[spell]}; }; };
    const auto missileCount = [](MissileId kind) { return [=] { return CountMissiles(kind); }; };
    // Looks the sword up at every call and returns a reference, as the hero is dressed anew for
    // each row.
    const auto sword = []() -> ItemInstance & { return Worn(BodySlot::LeftHand); };
    // Some rows fold two effects into one number. For Gloomy, armour counts tenfold, so 19 reads
    // as armour up by 2 and damage down by 1. For Divine, 3 is two more items on the floor plus
    // life becoming full. For Hidden, 0 says that one item gained what the other lost.
    const Case cases[] = {
        {Mysterious, AttributeSum, 2},
        {Hidden, [&] { return sword().maxDurability + Worn(BodySlot::Head).maxDurability; }, 0},
        {Gloomy, [&] { return Worn(BodySlot::Head).armour * 10 + sword().maxDamage; }, 19},
        {Weird, [&] { return sword().maxDamage + hero().inventoryItems[0].maxDamage; }, 2},
        {Magical, missileCount(MissileId::ManaShield), 1},
        {Magical2, missileCount(MissileId::ManaShield), 1},
        {Stone, [] { return hero().inventoryItems[0].charges == hero().inventoryItems[0].maxCharges; }, 1},
        {Religious, [&] { return sword().durability == sword().maxDurability; }, 1},
        {Enchanted, [] { return hero().spellLevels[SpellId::Flash] * hero().spellLevels[SpellId::Golem]; }, -1},
        {Fascinating, spellLevel(SpellId::Firebolt), 2},
        {Sacred, spellLevel(SpellId::ChargedBolt), 2},
        {Ornate, spellLevel(SpellId::HolyBolt), 2},
        {Cryptic, [] { return hero().mana == hero().maxMana && CountMissiles(MissileId::Nova) == 1; }, 1},
        {Eldritch, [] { return CountCarried(ItemBase::FullRejuvenationPotion); }, 1},
        {Eerie, [] { return hero().baseMagic; }, 2},
        {Abandoned, [] { return hero().baseDexterity; }, 2},
        {Creepy, [] { return hero().baseStrength; }, 2},
        {Quiet, [] { return hero().baseVitality; }, 2},
        {Divine, [] { return floorItemCount + (hero().hitPoints == hero().maxHitPoints); }, 3},
        {Holy, missileCount(MissileId::Phasing), 1},
        {Spiritual, [] { return CountFreeInventoryCells(myPlayerIndex) == 0 && hero().gold > 0; }, 1},
        {Secluded, [] { return automapSeen[0][0]; }, 1},
        {Glimmering, [] { return hero().inventoryItems[0].identified; }, 1},
    };
    for (const Case &each : cases) {
        SCOPED_TRACE(ShrineName(each.kind));
        StartWithNeedyHero();
        const int before = each.measure();
        const DungeonObject &shrine = Use(each.kind);
        // A second use of the same shrine. The expected change is that of a single use, so a
        // shrine that worked twice would fail here.
        OperateObjectByPlayer(myPlayerIndex, shrine.index(), false);
        EXPECT_EQ(each.measure() - before, each.change);
        EXPECT_TRUE(IsPackSound());
    }
}

TEST_F(ShrineTest, TheHiddenShrineWearsOneItemDownAndMakesNoneIndestructible)
{
    StartWithNeedyHero();
    for (const BodySlot slot : {BodySlot::LeftHand, BodySlot::Head})
        Worn(slot).durability = Worn(slot).maxDurability = IndestructibleDurability - 10;
    Use(Hidden);
    const std::set<int> durabilities = {Worn(BodySlot::LeftHand).maxDurability, Worn(BodySlot::Head).maxDurability};
    // A gain of ten would lift an item from its starting value to the indestructible mark, so the
    // better one has to stop at 254. The other ends 20 lower. A set is compared because either
    // item may be the one worn down.
    EXPECT_EQ(durabilities, (std::set{234, 254}));
}

TEST_F(ShrineTest, TheManaTollTakesATenthButLeavesNoDebt)
{
    StartWithNeedyHero();
    const int before = hero().maxMana;
    Use(Fascinating);
    // The tenth is rounded down by integer division: from 1005 units the toll would be 100,
    // leaving 905.
    EXPECT_EQ(hero().maxMana, before - before / 10);
    // The hero came with no mana, so taking the toll from the current value too would push it
    // below zero.
    EXPECT_EQ(hero().mana, 0);
}

TEST_F(ShrineTest, TheThaumaturgicShrineClosesAndRefillsChests)
{
    StartWithNeedyHero();
    DungeonObject &chest = CreateBesideHero(ObjectKind::LargeChest);
    // A copy, not a reference, so it keeps the look and the seed from before the chest was opened.
    const DungeonObject closed = chest;
    Operate(chest);
    Use(Thaumaturgic);
    EXPECT_TRUE(chest.isSelectable());
    EXPECT_EQ(chest.animFrame, closed.animFrame);
    // A new seed stands for new contents, so the chest does not simply give the same things again.
    EXPECT_NE(chest.seed, closed.seed);
}

TEST_F(ShrineTest, TwoShrinesActOnlyOnTheOtherPlayers)
{
    StartWithNeedyHero();
    const int attributes = AttributeSum();
    Use(Spooky);
    Use(Tainted);
    // Creepy raises the strength of whoever uses it, so another player's use must leave our sum
    // alone.
    Use(Creepy, myPlayerIndex + 1);
    EXPECT_EQ(hero().hitPoints, OnePoint);
    EXPECT_EQ(AttributeSum(), attributes);

    // Now the roles are swapped: another player operates the two shrines and our hero feels both.
    Use(Spooky, myPlayerIndex + 1);
    EXPECT_EQ(hero().hitPoints, hero().maxHitPoints);
    Use(Tainted, myPlayerIndex + 1);
    EXPECT_EQ(AttributeSum(), attributes - 2);
}

TEST_F(ShrineTest, AShrineIsOfAKindThatSuitsTheGameAndTheLevel)
{
    const auto missingKinds = [](int players, int level, bool byChance) {
        maxPlayers = players;
        currentLevel = level;
        constexpr auto AllKinds = EnumValues<ShrineKind>();
        std::set<ShrineKind> missing(AllKinds.begin(), AllKinds.end());
        // Kinds that turn up are struck off the list. With so many draws, a kind that is allowed
        // is all but sure to appear, so what remains is what the rules exclude.
        for (int draw = 0; draw < 1000; draw++)
            missing.erase(RandomShrineKind(byChance));
        return missing;
    };
    EXPECT_EQ(missingKinds(MaxPlayers, 8, false), (std::set{Gloomy, Weird, Thaumaturgic}));
    EXPECT_EQ(missingKinds(1, 8, false), (std::set{Spooky, Tainted}));
    // Level 9 and the changed flag add Enchanted and Thaumaturgic to the two kinds that a single
    // player never meets.
    EXPECT_EQ(missingKinds(1, 9, true), (std::set{Spooky, Tainted, Enchanted, Thaumaturgic}));
}

TEST_F(ShrineTest, FountainsHealAPointAtATimeOrWorkOnce)
{
    StartWithNeedyHero();
    const DungeonObject &blood = CreateBesideHero(ObjectKind::BloodFountain);
    Operate(blood);
    Operate(blood);
    // One point at the start and one for each of the two drinks.
    EXPECT_EQ(hero().hitPoints, 3 * OnePoint);
    Operate(CreateBesideHero(ObjectKind::PurifyingSpring));
    EXPECT_EQ(hero().mana, OnePoint);
    Operate(CreateBesideHero(ObjectKind::MurkyPool));
    EXPECT_TRUE(hero().infravision);

    const Player before = hero();
    Operate(CreateBesideHero(ObjectKind::TearFountain));
    std::multiset<int> changes;
    for (const Attribute attribute : EnumValues<Attribute>())
        changes.insert(hero().baseAttribute(attribute) - before.baseAttribute(attribute));
    // One attribute rises by 1, a different one falls by 1 and two stay. The multiset does not
    // care which ones chance picked.
    EXPECT_EQ(changes, (std::multiset{-1, 0, 0, 1}));
}

} // namespace
} // namespace vrk
