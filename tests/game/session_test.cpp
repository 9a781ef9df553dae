/*
 * Takes whole games through level changes, portals, lag, quitting and victory, and checks what
 * outlasts each. Some tests walk to the stairs by clicks, as the way there is part of what they
 * try; others jump straight to a level. The tests of timing move the clock or the due time of the
 * next tick and count the ticks that a pass then runs. Those of RunGame and the ending use the
 * port's hooks and its list of films played.
 */
#include "game/session.h"

#include "port/clock.h"
#include "support/game_test.h"
#include "support/route.h"
#include "support/stage.h"
#include "ui/cursor.h"
#include "ui/panel_layout.h"
#include "world/items/floor_items.h"
#include "world/items/generation.h"
#include "world/levels/map.h"
#include "world/levels/portals.h"
#include "world/levels/quests.h"
#include "world/levels/triggers.h"
#include "world/monsters/monster.h"
#include "world/players/level_change.h"
#include "world/running_game.h"
#include "world/sounds/sounds.h"

namespace vrk {
namespace {

class SessionTest : public GameTest {
protected:
    // Clicks his way there, a screenful at a time, as a player would.
    static void ClickTowards(Point goal)
    {
        const int level = currentLevel;
        // Ends at the goal or as soon as the level changes, since stairs take him away before he
        // may stand on their cell. After 100 clicks it gives up without a failure, so callers
        // check the level themselves.
        for (int clicks = 0; clicks < 100 && currentLevel == level && hero().cell() != goal; clicks++) {
            const std::vector<Point> route = RouteTo(goal);
            ASSERT_FALSE(route.empty());
            // Clicks the fourth cell of the route, or its last if it is shorter: a route of 10
            // gives index 3, one of 2 gives index 1. The route is worked out anew after each walk.
            Click(ScreenPositionOf(route[std::min<size_t>(route.size() - 1, 3)]));
            // The click needs these ticks to set him going; without them he could still be
            // standing, and the wait below would end at once.
            RunTicks(2);
            RunUntil([] { return hero().mode == PlayerMode::Stand && !hero().hasPath() && !hero().levelChanging; });
            RunTicks(2);
        }
    }

    // Returns straight after the walk, because the walk may change the level and with it the
    // triggers that the loop goes over.
    static void TakeStairs(MessageId way)
    {
        for (const Trigger &trigger : ActiveTriggers()) {
            if (trigger.message == way)
                return ClickTowards(trigger.cell());
        }
        FAIL() << "no such stairs";
    }
};

TEST_F(SessionTest, AHeroClicksHisWayDownAndFindsTheLevelAsHeLeftIt)
{
    StartGame();
    TakeStairs(MessageId::NextLevel);
    ASSERT_EQ(currentLevel, 1);

    const Point cell = *FindItemCellNear(hero().cell());
    ItemInstance potion;
    FillItemFromBase(potion, ItemBase::FullRejuvenationPotion);
    DropItemRecordOnFloor(potion, cell);
    const int wounded = activeMonsterList[activeMonsterCount - 1];
    // A mark that a newly made monster would not bear, so that finding it again shows that this
    // one was kept.
    monsters[wounded].maxHitPoints = 777 * OnePoint;
    // A copy, to compare with the map after the way back.
    const auto pieces = pieceMap;

    TakeStairs(MessageId::PreviousLevel);
    ASSERT_TRUE(IsInTown());
    TakeStairs(MessageId::NextLevel);
    ASSERT_EQ(currentLevel, 1);

    EXPECT_TRUE(pieceMap == pieces);
    // Zero means that no item lies there, so this must hold before the entry is turned into an
    // index.
    ASSERT_NE(itemMap[cell], 0);
    EXPECT_EQ(items[OccupantIndex(itemMap[cell])].baseIndex, ItemBase::FullRejuvenationPotion);
    EXPECT_EQ(monsters[wounded].maxHitPoints, 777 * OnePoint);
}

TEST_F(SessionTest, AWeaponTakenInHandOnTheWayToTheStairsIsNotLost)
{
    StartGame();
    const ItemBase weapon = hero().bodyItems[BodySlot::LeftHand].baseIndex;
    PlaceHero(TownStairsCell + Point{0, 2});
    // The walk begins before the weapon is taken, so he arrives with it in his hand.
    Click(ScreenPositionOf(TownStairsCell));
    PressKey(VirtualKey::I);
    Click(wornSlotRects[ToInt(BodySlot::LeftHand)].centre());
    ASSERT_TRUE(IsHoldingItem());
    ASSERT_TRUE(RunUntil([] { return currentLevel == 1; }, 100));

    GoToLevel(TownLevel); // where he puts it down if there is room
    // The sum must be exactly 1: 0 would be a loss, and 2 a copy.
    EXPECT_EQ(CountCarried(weapon) + CountOnFloor(weapon), 1);
}

TEST_F(SessionTest, AnItemInHandSurvivesALevelChangeButNotTheGame)
{
    StartGame();
    FillItemFromBase(hero().heldItem, ItemBase::FullRejuvenationPotion);
    SetCursorGraphic(CursorOfItem(hero().heldItem.graphic));
    GoToLevel(5);
    EXPECT_EQ(cursorId, CursorOfItem(hero().heldItem.graphic));

    StartGame({.heroClass = HeroClass::Rogue, .level = 1, .name = "Second"});
    RunFrames(5);
    EXPECT_EQ(cursorId, CursorId::Hand);
}

TEST_F(SessionTest, APortalIntoASetLevelRestoresItsWayOut)
{
    StartGame();
    questStates[QuestId::ChamberOfBone].state = questStates[QuestId::KingVadidi].state = QuestStateActive;
    GoToSetLevel(SetLevel::KingsTomb);
    // Written while he stands in the tomb, because levelType is that of the current level.
    townPortals[0] = {true, hero().x, hero().y, ToInt(SetLevel::KingsTomb), levelType, true};
    // A visit to another set level comes between, so that the way out has to be set again by the
    // portal and cannot be left over from the tomb.
    GoToSetLevel(SetLevel::BoneChamber);
    GoToLevel(TownLevel);

    StartPortalTravel(myPlayerIndex, 0);
    ASSERT_TRUE(RunUntil([] { return IsOnSetLevel(SetLevel::KingsTomb); }));
    EXPECT_EQ(returnLevel, questStates[QuestId::KingVadidi].level);
}

TEST_F(SessionTest, ASinglePlayerCatchesUpOneTickAPassAndForgetsALongLag)
{
    StartGame();
    const auto ticksToCatchUp = [](uint32_t lag) {
        // Makes the next tick overdue by the lag. The clock itself is left alone, so the passes
        // below have just this debt to work off.
        nextTickTime = GetTicks() - lag;
        const uint32_t before = gameTickCount;
        for (uint32_t pass = 1; pass <= 20; pass++) {
            AdvanceGame();
            // After pass n at most n ticks may have run, so no pass made up for two.
            EXPECT_LE(gameTickCount - before, pass);
        }
        return gameTickCount - before;
    };
    // Nine fits ticks that are 50 apart with both ends counted: 400 / 50 + 1. By the same sum a
    // lag of 600 would give 13, but it is dropped and one tick runs.
    EXPECT_EQ(ticksToCatchUp(400), 9U);
    EXPECT_EQ(ticksToCatchUp(600), 1U);
}

TEST_F(SessionTest, AMultiplayerPassCatchesUpThreeTicksAndSixtyAfterALoad)
{
    StartGame({.multiplayer = true});
    const auto ticksInOnePass = [] {
        // Far more than either limit: at 50 a tick, 5000 is 100 ticks, so the counts below show
        // the limit and not the lag.
        AdvanceClock(5000);
        const uint32_t before = gameTickCount;
        AdvanceGame();
        return gameTickCount - before;
    };
    EXPECT_EQ(ticksInOnePass(), 3U);
    RevealLevel();
    EXPECT_EQ(ticksInOnePass(), 60U);
}

TEST_F(SessionTest, RunGameReturnsToTheMenuOnBackingOutAndEndsTheProgramOnQuit)
{
    StartGame();
    StopGame();
    // Kept for the second half of the test, as the hook is cleared in between to stand for backing
    // out of the choice.
    const auto createHero = port.chooseHero;

    port.chooseHero = nullptr;
    EXPECT_TRUE(RunGame(true));

    port.chooseHero = createHero;
    port.onFrame = [] {
        // Quit waits for the loop to run, so that it ends a game and not the way into one.
        if (gameLoopRunning)
            SendInput({MessageId::Quit});
    };
    EXPECT_FALSE(RunGame(true));
    EXPECT_TRUE(port.cinematics.empty());
}

TEST_F(SessionTest, VictoryPlaysTheClassEndingAndRestoresTheMusicSettings)
{
    StartGame({.heroClass = HeroClass::Sorcerer, .difficulty = Difficulty::Nightmare});
    // Both settings are at their quietest, so an ending that turned the music up and left it so
    // would show.
    musicOn = false;
    musicVolume = SilentVolume;
    HandOffToEnding();
    EXPECT_FALSE(gameLoopRunning);
    EXPECT_EQ(hero().finalBossKillLevel, 2);

    StopGame();
    const std::vector<std::string> ending = {"gendata\\KavrVic1.smk", "gendata\\Kavrend.smk", "gendata\\loopdend.smk"};
    // The order counts too: the film of the hero's class comes before the two that follow it.
    EXPECT_EQ(port.cinematics, ending);
    EXPECT_FALSE(musicOn);
    EXPECT_EQ(musicVolume, SilentVolume);
}

} // namespace
} // namespace vrk
