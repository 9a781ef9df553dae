// A hero's record is refused if one of his items cannot be rebuilt, so nothing that play does may make such an item.
#include "saves/packed_hero.h"
#include "saves/saved_game.h"
#include "support/item_test.h"
#include "world/items/drops.h"
#include "world/items/item_skills.h"
#include "world/items/item_table.h"
#include "world/items/pickup.h"
#include "world/monsters/combat.h"
#include "world/objects/shrine_effects.h"

namespace vrk {
namespace {

// The tests fill the floor with items, let the hero carry them off and alter them by shrines and
// skills, and compare his belongings before and after packing or saving. CarryEverythingOff is the
// loop at the heart of it and uses the other helpers.
class BelongingsTest : public ItemTest {
protected:
    static void ClearTheLevel()
    {
        // A copy, since killing changes the list of active monsters while it would be walked.
        const std::vector<int> victims(ActiveMonsters().begin(), ActiveMonsters().end());
        for (const int index : victims) {
            // The first slots are kept for golems, which are not killed for loot.
            if (index >= GolemSlots)
                M_StartKill(index, myPlayerIndex);
        }
    }

    static void LayOutQuestItems()
    {
        // Rows up to and including this one are the quest uniques, which ordinary drops do not
        // give.
        for (int row = 0; row <= ToInt(UniqueItemId::VudirozesEdge); row++)
            PlaceUniqueItemAt(static_cast<UniqueItemId>(row), hero().cell());
        for (const ItemBase base : EnumValues<ItemBase>()) {
            // An ear needs a name and a class, so it is made separately below.
            if (base != ItemBase::Ear && baseItemTable[base].category == ItemCategory::Quest)
                PlaceQuestItemRandomly(base, hero().cell(), 0, false);
        }
        ItemInstance ear;
        // The name has a letter outside ASCII, and the level is the highest, to try the limits of
        // what an ear can store.
        MakeEar(ear, "Zo\xEB", ItemGraphic::WarriorEar, MaxCharLevel);
        DropItemRecordOnFloor(ear, FindItemCellNear(hero().cell()).value());
    }

    // Leaves out the two shrines whose changes to damage and armour last only for the game.
    static void TamperWithEverything()
    {
        for (int visit = 0; visit < 30; visit++)
            ToughenAllButOneItem(myPlayerIndex);
        for (int number = 0; number < CarriedItemNumbers; number++) {
            if (ItemInstance *item = CarriedItem(myPlayerIndex, number)) {
                // Halved first, so that recharging has something to restore.
                item->charges /= 2;
                RechargeCarriedItem(myPlayerIndex, number);
                RepairCarriedItem(myPlayerIndex, number);
            }
        }
        TurnPotionsToRejuvenation(myPlayerIndex);
        IdentifyItems(myPlayerIndex);
        FillPackWithGold(myPlayerIndex);
    }

    static void ExpectHeroToComeBack()
    {
        // Unpacked into a second player's slot, so that the original stays for comparison; the
        // slot is emptied again afterwards.
        constexpr int Copy = 1;
        PackedHero packed;
        PackHero(packed, myPlayerIndex, true);
        ASSERT_TRUE(UnpackHero(packed, Copy, false));
        EXPECT_EQ(Belongings(Copy), Belongings());
        players[Copy] = {};
    }

    // A packful at a time, until the floor is bare. Returns how many items that was.
    static int CarryEverythingOff()
    {
        const int count = floorItemCount;
        // Stopping at the first failure also keeps an item that nobody can pick up from holding
        // the loop for ever.
        while (floorItemCount > 0 && !HasFailure()) {
            const int left = floorItemCount;
            StripHero();
            // Always takes the head of the list, as a successful pick-up removes that entry and
            // another moves up.
            while (floorItemCount > 0 && AutoPickUpItem(myPlayerIndex, floorItemList[0]))
                EXPECT_TRUE(IsPackSound());
            EXPECT_LT(floorItemCount, left) << "an item on the floor that nobody can pick up";
            ExpectHeroToComeBack();
            // The pack is tested twice, as found and after tampering, so a failure shows which of
            // the two is to blame.
            TamperWithEverything();
            ExpectHeroToComeBack();
        }
        return count;
    }
};

TEST_F(BelongingsTest, WhateverIsFoundOrDoneToItTheHeroComesBackWithIt)
{
    for (const bool multiplayer : {false, true}) {
        StartGame({.multiplayer = multiplayer});
        for (const int level : {2, 7, 11, 15}) {
            GoToLevel(level);
            ClearTheLevel();
            // More than twenty items makes sure that the level really gave something to test.
            EXPECT_GT(CarryEverythingOff(), 20) << "level " << level;
        }
        LayOutQuestItems();
        CarryEverythingOff();
    }
}

TEST_F(BelongingsTest, ASavedGameKeepsWhatShrinesDidAndWhatLiesAbout)
{
    StartGame({.level = 15});
    ClearFloorItems();
    LayOutQuestItems();
    AutoPickUpItem(myPlayerIndex, DropGoodItem(hero().cell(), {}));
    // These two shrines are left out of TamperWithEverything, because a packed hero drops their
    // changes; a saved game must keep them.
    for (int visit = 0; visit < 10; visit++)
        TradeDamageForArmour(myPlayerIndex);
    SharpenWeapons(myPlayerIndex);
    TamperWithEverything();

    // A copy taken before saving, while the floor is compared just by its number of items.
    const auto before = Belongings();
    const int lying = floorItemCount;
    ASSERT_TRUE(SaveCurrentGame());
    ContinueSavedGame();
    EXPECT_EQ(Belongings(), before);
    EXPECT_EQ(floorItemCount, lying);
}

} // namespace
} // namespace vrk
