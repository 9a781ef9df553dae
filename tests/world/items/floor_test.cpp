/*
 * Checks how items come to lie on the floor, are found, replaced and animated there, and what
 * refuses them when there is no room. The tests start a small game, call the dropping and placing
 * functions directly at the hero's cell, and read the results from the shared tables: items holds
 * the records, floorItemList the indices in use and itemMap the mark on each cell. The placing
 * functions return the index of the item, or -1 if it could not be placed, and a refusal must
 * leave the floor as it was.
 */
#include "support/item_test.h"
#include "support/test_port.h"
#include "world/items/drops.h"
#include "world/items/floor_animation.h"
#include "world/items/pickup.h"
#include "world/items/taken_items.h"
#include "world/levels/quests.h"
#include "world/monsters/monster.h"

namespace vrk {
namespace {

class FloorTest : public ItemTest {
protected:
    // Uniques have loot of their own, and the lowest slots belong to golems, so both are passed
    // over. With no ordinary monster on the level, slot 0 stands in.
    static Monster &SomeMonster()
    {
        for (const int index : ActiveMonsters()) {
            if (index >= MaxPlayers && !monsters[index].isUnique())
                return monsters[index];
        }
        return monsters[0];
    }

    static void KillNearHero()
    {
        // Nobody is killed: the loot is dropped as if the monster had died at the hero's cell, so
        // it can be repeated without end. The distance from the start of the table gives its
        // index.
        DropMonsterLoot(static_cast<int>(&SomeMonster() - monsters.data()), hero().cell(), false);
    }
};

TEST_F(FloorTest, QuestItemsAndRewardsSurviveBeingPutDownAndAreNoDuplicates)
{
    StartGame({.level = 5});
    ClearFloorItems();
    for (int row = 0; row <= ToInt(UniqueItemId::VudirozesEdge); row++)
        ASSERT_GE(PlaceUniqueItemAt(static_cast<UniqueItemId>(row), hero().cell()), 0);
    // Three stones of the same kind are placed, so that the search by identity below must tell
    // them apart.
    for (const ItemBase base : {ItemBase::BloodStone, ItemBase::BloodStone, ItemBase::BloodStone, ItemBase::TavernSign})
        ASSERT_GE(PlaceQuestItemRandomly(base, hero().cell(), 0, false), 0);

    for (const int index : FloorItemIndices()) {
        const ItemInstance &item = items[index];
        // The cell's mark must lead back to this very item, which fails if two share a cell.
        EXPECT_EQ(OccupantIndex(itemMap[item.cell()]), index) << item.name << " lies under another";
        EXPECT_EQ(FindFloorItem(item.identity()), index) << item.name;
        ItemInstance rebuilt;
        // Rebuilt from its description alone, as happens when it is put down; equal fingerprints
        // mean that nothing was lost.
        ASSERT_TRUE(RebuildItem(rebuilt, DescribeItem(item)));
        EXPECT_EQ(Fingerprint(rebuilt), Fingerprint(item));
    }
}

TEST_F(FloorTest, TheBrainWaitsForRoomOnTheFloor)
{
    StartGame({.level = 1});
    Quest &quest = questStates[QuestId::BlackMushroom];
    quest.state = QuestStateActive;
    quest.var1 = MushroomStage::MushroomGiven;
    FillFloor();
    KillNearHero();
    // With no room the stage must not advance, or the brain would be lost and the quest could not
    // go on.
    EXPECT_EQ(quest.var1, MushroomStage::MushroomGiven);
    EXPECT_EQ(PutItemFromCommand(myPlayerIndex, hero().cell(), DescribeItem(Plain(ItemBase::Cap))), -1);

    // The index is kept before removal, as the next item placed is expected to take the slot set
    // free.
    const int freed = floorItemList[40];
    RemoveFloorItem(freed);
    KillNearHero();
    EXPECT_EQ(quest.var1, MushroomStage::BrainDropped);
    EXPECT_EQ(items[freed].baseIndex, ItemBase::Brain);
}

TEST_F(FloorTest, TwoMonstersInFiveDropSomethingMostlyGold)
{
    StartGame({.level = 1});
    int drops = 0;
    int gold = 0;
    for (int kill = 0; kill < 2000; kill++) {
        ClearFloorItems();
        // The multiplier spreads neighbouring numbers far apart, and since it is fixed the counts
        // are the same in each run.
        SetSeed(kill * 2654435761U);
        KillNearHero();
        drops += floorItemCount;
        gold += items[0].isGold();
    }
    // Of 2000 kills about 820 drop something, 41 in a hundred, and 620 of those, about three in
    // four, are gold.
    EXPECT_NEAR(drops, 820, 60);
    EXPECT_NEAR(gold, 620, 60);
}

TEST_F(FloorTest, TheSlainHerosGiftsExistOnHisLevelAndAnImpossibleOneLeavesNothing)
{
    StartGame({.level = 9});
    const Point cell = hero().cell();
    EXPECT_GE(CreateItemOfKindAndGraphic(cell, ItemKind::Plate, ItemGraphic::BreastPlate), 0);
    EXPECT_GE(CreateItemOfKindAndGraphic(cell, ItemKind::Bow, ItemGraphic::LongBattleBow), 0);
    EXPECT_GE(CreateSpellBook(cell, SpellId::Lightning), 0);

    const int count = floorItemCount;
    // This level does not offer the book, so the request is refused rather than answered with
    // another.
    EXPECT_EQ(CreateSpellBook(cell, SpellId::Nova), -1);
    EXPECT_EQ(CreateItemOfKindAt(cell, ItemKind::Bow, ItemUseId::Book, {}), -1);
    EXPECT_EQ(floorItemCount, count);
}

TEST_F(FloorTest, OnALevelWithoutRoomTheSearchesGiveUp)
{
    StartGame({.level = 1});
    // A mark on each cell leaves none free, so a search without a limit would never come back.
    monsterMap.fill(1);
    InitLevelItems();
    EXPECT_EQ(PlaceQuestItemRandomly(ItemBase::FungalTome, {}, 5, true), -1);
    EXPECT_EQ(floorItemCount, 0);
}

TEST_F(FloorTest, ADuplicateReplacesTheItemOnTheFloor)
{
    StartGame();
    const ItemDescription cap = DescribeItem(Plain(ItemBase::Cap));
    const int first = PutItemFromCommand(myPlayerIndex, hero().cell() + Point{5, 0}, cap);
    // Asked for five cells away, the item is put down next to the hero, in the direction asked
    // for.
    EXPECT_EQ(items[first].cell(), hero().cell() + Direction::SouthEast);
    PutItemFromCommand(myPlayerIndex, hero().cell() + Point{0, 1}, cap);
    // The second cap has the same identity as the first, which is taken away together with its
    // mark on the map.
    EXPECT_EQ(floorItemCount, 1);
    EXPECT_EQ(itemMap[hero().cell() + Direction::SouthEast], 0);
    // The last column is refused although it is on the map, and a negative cell is refused without
    // being looked up.
    EXPECT_FALSE(IsCellFreeForItem({MapSize - 1, 50}));
    EXPECT_FALSE(IsCellFreeForItem({-1, 50}));
}

TEST_F(FloorTest, AnItemFallsOnceButTheRockOnItsStandLoops)
{
    // The quest's state means nothing until a game has started, so the first round runs without
    // asking; the loop then goes on until a game has the quest.
    for (uint32_t seed = 1; seed == 1 || questStates[QuestId::MagicRock].state == QuestStateAbsent; seed++)
        StartGame({.seed = seed});
    GoToLevel(5);
    // A reference, so that it shows the frame after each animation step.
    const ItemInstance &rock = items[floorItemList[0]];
    ASSERT_EQ(rock.baseIndex, ItemBase::MagicRock);
    hero().levelLoadCountdown = 0;
    const ItemInstance &potion = items[DropUsefulItem(hero().cell(), false)];
    EXPECT_EQ(potion.floorState, FloorState::Falling);

    const int firstFrame = rock.animFrame;
    for (int tick = 1; tick <= 25; tick++) {
        AnimateFloorItems();
        // The rock runs through frames 11 to 20 and starts over: from frame 11, tick 9 shows 20
        // and tick 10 shows 11 again.
        EXPECT_EQ(rock.animFrame, 11 + (firstFrame - 11 + tick) % 10);
    }
    EXPECT_EQ(potion.floorState, FloorState::Landed);
    EXPECT_EQ(potion.animFrame, potion.animFrameCount);
}

TEST_F(FloorTest, APrizeFromAnotherGameDoesNotStartAnAbsentQuest)
{
    StartGame();
    // Absent must stay absent, while an active quest is finished by the same prize.
    for (const QuestState before : {QuestStateAbsent, QuestStateActive}) {
        questStates[QuestId::HallsOfTheBlind].state = before;
        AutoPickUpItem(myPlayerIndex, PlaceUniqueItemAt(UniqueItemId::OpticAmulet, hero().cell()));
        EXPECT_EQ(questStates[QuestId::HallsOfTheBlind].state, before == QuestStateAbsent ? before : QuestStateDone);
    }
}

TEST_F(FloorTest, ATakenItemIsBarredForSixSeconds)
{
    const ItemIdentity item = {ItemBase::Cap, {}, 7};
    RecordTakenItem(item);
    // At exactly 6000 milliseconds the item is still barred; one more sets it free. An item that
    // differs only in its number is not barred at all.
    AdvanceClock(6000);
    EXPECT_FALSE(CheckTakenItemRecord(item));
    EXPECT_TRUE(CheckTakenItemRecord({ItemBase::Cap, {}, 8}));
    AdvanceClock(1);
    EXPECT_TRUE(CheckTakenItemRecord(item));
}

} // namespace
} // namespace vrk
