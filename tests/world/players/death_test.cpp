/*
 * Kills the hero under different rules for loot and checks where the gear and the gold end up. The
 * common thread is that nothing may be lost or doubled: what is not on the floor must still be
 * carried. Other tests cover the ways in which death does not happen.
 */
#include <algorithm>

#include "net/send.h"
#include "support/game_test.h"
#include "support/stage.h"
#include "ui/cursor.h"
#include "ui/game_menu.h"
#include "world/items/floor_items.h"
#include "world/items/gold.h"
#include "world/missiles/missile.h"
#include "world/players/player_death.h"

namespace vrk {
namespace {

class DeathTest : public GameTest {
protected:
    static std::vector<int> GoldOnFloor()
    {
        std::vector<int> piles;
        for (const int index : FloorItemIndices()) {
            if (items[index].isGold())
                piles.push_back(items[index].value);
        }
        return piles;
    }

    // Sets life to zero first and then leaves it to the game whether the hero really dies.
    static void Die(DeathLoot loot)
    {
        SetPlayerHitPoints(myPlayerIndex, 0);
        KillPlrUnlessShielded(myPlayerIndex, loot);
    }
};

TEST_F(DeathTest, AfterDyingAndRevivingEachItemIsFoundExactlyOnce)
{
    StartGame({.level = 1, .multiplayer = true});
    // An item held on the cursor is neither worn nor packed, so it needs its own check in the list
    // below.
    Hold(PlainItem(ItemBase::Cap));
    Die(DeathLoot::WornItems);
    ASSERT_TRUE(RunUntil([] { return myPlayerDead; }, 100));
    SendCommand(CommandId::CmdRestartInTown);
    RunTicks(15);
    EXPECT_EQ(currentLevel, TownLevel);
    EXPECT_EQ(hero().hitPoints, OnePoint);
    EXPECT_FALSE(hero().invincible);

    GoToLevel(1);
    for (const ItemBase base : {ItemBase::WarriorSword, ItemBase::WarriorBuckler, ItemBase::Cap}) {
        EXPECT_EQ(CountOnFloor(base), 1) << ToInt(base);
        EXPECT_EQ(CountCarried(base), 0) << ToInt(base);
    }
    EXPECT_EQ(hero().gold, 50);
    // Half of the 100 gold stays with the hero and the other half lies in one pile.
    EXPECT_EQ(std::ranges::count(GoldOnFloor(), 50), 1);
}

TEST_F(DeathTest, SmallPilesGoBeforeFullOnes)
{
    StartGame({.level = 1});
    ClearStage();
    PutGoldPileInInventory(myPlayerIndex, 5000);
    PutGoldPileInInventory(myPlayerIndex, 899);
    RunTicks(1);
    Die(DeathLoot::Nothing);
    // The hero has 100 + 5000 + 899 = 5999 and loses half, rounded down to 2999. The piles of 100
    // and 899 go whole, and the remaining 2000 come out of the large one.
    EXPECT_EQ(GoldOnFloor(), (std::vector{100, 899, 2000}));
    EXPECT_EQ(hero().gold, 3000);
    EXPECT_EQ(CountCarried(ItemBase::WarriorSword), 1);
    EXPECT_TRUE(RunUntil(IsGameMenuOpen, 100));
}

TEST_F(DeathTest, AFullFloorTakesNothingFromTheDead)
{
    StartGame({.level = 1});
    ClearStage();
    LitterFloor();
    Hold(PlainItem(ItemBase::Cap));
    Die(DeathLoot::WornItems);
    EXPECT_EQ(hero().gold, 100);
    EXPECT_FALSE(IsHoldingItem());
    // The cap cannot fall, so it moves from the cursor into the pack.
    EXPECT_EQ(CountCarried(ItemBase::Cap), 1);
    EXPECT_EQ(CountCarried(ItemBase::WarriorSword), 1);
}

TEST_F(DeathTest, AKillerGetsAnEarInPlaceOfTheGear)
{
    StartGame({.level = 1, .multiplayer = true});
    ClearStage();
    Die(DeathLoot::Ear);
    EXPECT_EQ(CountOnFloor(ItemBase::Ear), 1);
    EXPECT_EQ(CountCarried(ItemBase::WarriorSword), 1);
}

TEST_F(DeathTest, NobodyDiesInTownOrUnderAManaShield)
{
    StartGame();
    Die(DeathLoot::WornItems);
    // In town the life that was set to zero is raised to one point again.
    EXPECT_EQ(hero().hitPoints, OnePoint);

    GoToLevel(1);
    // The shield is an active missile that belongs to the hero, so it has to exist before the
    // deadly blow.
    CreateMissile(hero().cell(), hero().cell(), 0, MissileId::ManaShield, CasterKind::Shrine, myPlayerIndex, 0, 1);
    Die(DeathLoot::WornItems);
    EXPECT_NE(hero().mode, PlayerMode::Death);
}

} // namespace
} // namespace vrk
