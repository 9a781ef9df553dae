// What the game and level streams and the packed hero hold in the places that the game plays with.
#include "saves/streams.h"

#include <functional>

#include "saves/packed_hero.h"
#include "saves/saved_game.h"
#include "support/game_test.h"
#include "world/items/floor_items.h"
#include "world/items/generation.h"
#include "world/levels/level.h"
#include "world/levels/map.h"
#include "world/levels/quests.h"
#include "world/monsters/monster.h"
#include "world/objects/containers.h"
#include "world/objects/object.h"

namespace vrk {
namespace {

class StreamsTest : public GameTest {
protected:
    // With the town, which the hero has left, in the save, as a game stream that is read always has it.
    static void StartOnTheFirstLevel()
    {
        StartGame({.level = 1});
        ASSERT_TRUE(SaveCurrentGame());
    }

    // Starts on the first level with a sword on the floor, and returns its slot.
    static int StartWithASwordOnTheFloor()
    {
        StartOnTheFirstLevel();
        ItemInstance sword;
        GenerateItemFromSeed(sword, ItemBase::ShortSword, 77, {.level = 1});
        DropItemRecordOnFloor(sword, *FindItemCellNear(hero().cell()));
        return floorItemList[floorItemCount - 1];
    }

    static bool ReadsGame(const Bytes &stream) { return ReadGameStream(stream, false); }

    static bool ReadsHero(const PackedHero &packed) { return UnpackHero(packed, myPlayerIndex, false); }

    static PackedHero PackedMe()
    {
        PackedHero packed;
        PackHero(packed, myPlayerIndex, true);
        return packed;
    }
};

// A value put into a record, and whether the stream that holds it is to load.
template <class Value> struct Loads {
    const char *what;
    Value value;
    bool loads;
};

// The record of an item that is gone, with what it held before left in it, as the floor list once let one in.
void Empty(ItemInstance &item)
{
    item.clear();
    item.graphic = static_cast<ItemGraphic>(408027168);
    item.floorState = FloorState::Landed;
}

TEST_F(StreamsTest, AnEmptyItemWhereTheGameTakesOneToBeIsRefused)
{
    struct Case {
        const char *what;
        std::function<void(int sword)> forge;
        std::function<bool()> roundTrip;
    };
    const auto level = [] { return ReadLevelStream(WriteLevelStream()); };
    const auto game = [] { return ReadsGame(WriteGameStream()); };
    const auto hero = [] { return ReadsHero(PackedMe()); };
    const Case Cases[] = {
        {"on the floor of a level", [](int sword) { Empty(items[sword]); }, level},
        {"on the floor of a game", [](int sword) { Empty(items[sword]); }, game},
        {"in the pack of a game", [](int) { Empty(MyPlayer().inventoryItems[0]); }, game},
        {"in the pack of a hero", [](int) { Empty(MyPlayer().inventoryItems[0]); }, hero},
    };
    for (const Case &row : Cases) {
        const int sword = StartWithASwordOnTheFloor();
        ASSERT_GT(MyPlayer().inventoryCount, 0);
        ASSERT_TRUE(row.roundTrip()) << row.what << ", as it was";
        row.forge(sword);
        EXPECT_FALSE(row.roundTrip()) << row.what;
    }
}

// Most of a hero's places may hold nothing, and what the game cleared there keeps what it held before.
TEST_F(StreamsTest, AnEmptyItemWhereNothingMayBeIsKept)
{
    StartWithASwordOnTheFloor();
    Empty(MyPlayer().bodyItems[BodySlot::Chest]);
    Empty(MyPlayer().beltItems[0]);
    Empty(MyPlayer().inventoryItems[MyPlayer().inventoryCount]);
    EXPECT_TRUE(ReadsGame(WriteGameStream()));
    EXPECT_TRUE(ReadsHero(PackedMe()));
}

// A missile or a monster that strikes a cell strikes the player that the cell names, who must be in the game.
TEST_F(StreamsTest, ACellThatNamesAPlayerNotInTheGameIsRefused)
{
    const Loads<int8_t> Cases[] = {
        {"the hero", 1, true},
        {"the hero stepping in", -1, true},
        {"another player", 2, false},
        {"another player stepping in", -MaxPlayers, false},
    };
    for (const auto &row : Cases) {
        StartOnTheFirstLevel();
        playerMap[hero().cell() + Point{2, 0}] = row.value;
        EXPECT_EQ(ReadsGame(WriteGameStream()), row.loads) << row.what;
    }
}

DungeonObject &ABarrel()
{
    for (const int index : ActiveObjects()) {
        if (objects[index].kind == ObjectKind::Barrel)
            return objects[index];
    }
    ADD_FAILURE() << "no barrel";
    return objects[0];
}

// A barrel keeps a skeleton off the map until it breaks.
TEST_F(StreamsTest, ABarrelThatWouldRaiseASkeletonPastTheMonstersIsRefused)
{
    const Loads<int> Cases[] = {
        {"a skeleton", MaxMonsters - 1, true},
        {"none", -1, true},
        {"a skeleton past the monsters", MaxMonsters, false},
        {"a skeleton far past the monsters", 4000, false},
    };
    // A refused stream leaves the level half read, so that each case starts the game again.
    for (const auto &row : Cases) {
        StartOnTheFirstLevel();
        DungeonObject &barrel = ABarrel();
        barrel.barrelRoll() = FirstSkeletonRoll;
        barrel.barrelSkeleton() = row.value;
        EXPECT_EQ(ReadLevelStream(WriteLevelStream()), row.loads) << row.what;
        EXPECT_EQ(ReadsGame(WriteGameStream()), row.loads) << row.what;
    }
}

// Each time he talks he checks that his first speech has opened the way to the sign.
TEST_F(StreamsTest, AMonsterWhoHasSpokenComesBackOnlyWhereHisQuestHasMovedOn)
{
    struct Case {
        const char *what;
        SpeechId speech;
        bool spoken;
        uint8_t stage;
        bool loads;
    };
    const Case Cases[] = {
        {"waiting to ask for the sign", SpeechId::VevaduvezDemand, false, SignStage::Untouched, true},
        {"having asked for it", SpeechId::VevaduvezDemand, true, SignStage::ChestReachable, true},
        {"having asked for it, with the way still closed", SpeechId::VevaduvezDemand, true, SignStage::Untouched,
         false},
        {"reminding, with the way still closed", SpeechId::VevaduvezReminder, false, SignStage::Untouched, false},
        {"reminding, with the quest never begun", SpeechId::VevaduvezReminder, false, 0, false},
        {"fighting", SpeechId{}, true, SignStage::Fighting, true},
    };
    for (const Case &row : Cases) {
        StartOnTheFirstLevel();
        Monster &vevaduvez = monsters[activeMonsterList[activeMonsterCount - 1]];
        vevaduvez.uniqueType = ToInt(UniqueMonster::Vevaduvez) + 1;
        vevaduvez.talkMessage = row.speech;
        vevaduvez.flags.set(MonsterFlag::QuestEffectGiven, row.spoken);
        questStates[QuestId::ZudersSign].var1 = row.stage;
        EXPECT_EQ(ReadLevelStream(WriteLevelStream()), row.loads) << row.what;
        EXPECT_EQ(ReadsGame(WriteGameStream()), row.loads) << row.what;
    }
}

// Reading the tome in a wing charges the circle where the hero arrives.
TEST_F(StreamsTest, TheAltarIsRefusedWithoutTheCircleWhereTheHeroArrives)
{
    StartOnTheFirstLevel();
    GoToSetLevel(SetLevel::UnholyAltar);
    ASSERT_TRUE(ReadLevelStream(WriteLevelStream()));
    DungeonObject *circle = FindObject(AltarArrival);
    ASSERT_NE(circle, nullptr);
    circle->x++;
    EXPECT_FALSE(ReadLevelStream(WriteLevelStream()));
}

} // namespace
} // namespace vrk
