// What the game and level streams and the packed hero hold in the places that the game plays with.
#include "saves/streams.h"

#include <functional>

#include "saves/packed_hero.h"
#include "support/game_test.h"
#include "world/items/floor_items.h"
#include "world/items/generation.h"

namespace vrk {
namespace {

class StreamsTest : public GameTest {
protected:
    // Starts on the first level with a sword on the floor, and returns its slot.
    static int StartWithASwordOnTheFloor()
    {
        StartGame({.level = 1});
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

} // namespace
} // namespace vrk
