/*
 * Sends the hero from the dungeon to town by stairs, portal or shortcut, and checks what ends with
 * the trip and what stays on the level. SetUp gives each test a fresh game on level 1 with a
 * cleared stage. Cast and TakePortal set things going, and AwaitTown runs ticks until the change
 * of level is over. What belongs to the level, such as an item left on its floor, is read after
 * GoToLevel has brought the hero back.
 */
#include "world/players/level_change.h"

#include "net/send.h"
#include "support/game_test.h"
#include "support/stage.h"
#include "ui/cursor.h"
#include "world/levels/map.h"
#include "world/levels/portals.h"
#include "world/missiles/missile.h"

namespace vrk {
namespace {

class LevelChangeTest : public GameTest {
protected:
    void SetUp() override
    {
        StartGame({.level = 1});
        ClearStage();
    }

    static void Cast(MissileId kind, Point target)
    {
        CreateMissile(hero().cell(), target, 0, kind, CasterKind::Player, myPlayerIndex, 0, 1);
    }

    static void TakePortal()
    {
        // The portal goes into slot 0, the number the command then carries. The slot is written
        // anew at each call, so a second trip finds it open again.
        townPortals[0] = {true, StageCentre.x, StageCentre.y, 1, LevelType::Cathedral, false};
        SendCommandParam(CommandId::CmdUsePortal, 0);
    }

    static void AwaitTown()
    {
        ASSERT_TRUE(RunUntil([] { return IsInTown() && !hero().levelChanging; }, 20));
    }
};

TEST_F(LevelChangeTest, NeitherStairsNorPortalLeaveAStatueOrAGolemBehind)
{
    for (const bool byPortal : {false, true}) {
        ClearStage();
        const Monster &zombie = AddZombie(StageCentre + Point{15, 0});
        // In this order the curse takes the shield's place in the list when that is removed.
        Cast(MissileId::ManaShield, StageCentre);
        Cast(MissileId::Golem, StageCentre + Point{-3, 0});
        RunTicks(2);
        Cast(MissileId::StoneCurse, zombie.cell());
        Cast(MissileId::StoneCurse, zombie.cell());
        ASSERT_EQ(zombie.mode, MonsterMode::Stone);
        ASSERT_FALSE(monsters[0].isParked());

        if (byPortal)
            TakePortal();
        else
            StartNewLvl(myPlayerIndex, MessageId::PreviousLevel, TownLevel);
        AwaitTown();
        EXPECT_FALSE(hero().manaShieldActive);

        GoToLevel(1);
        EXPECT_NE(zombie.mode, MonsterMode::Stone);
        EXPECT_TRUE(monsters[0].isParked());
        // An empty cell must not come out as 0 either, so what fails here is a mark left by
        // monster 0, whose parking is checked just above.
        for (const Point cell : PointsIn(WholeMap))
            ASSERT_NE(OccupantIndex(monsterMap[cell]), 0);
    }
}

// Taking one out of the list moves the last into its place, and that one is looked at too.
TEST_F(LevelChangeTest, LeavingEndsEveryVeilAndShieldOfTheHero)
{
    const auto lasting = [] {
        return std::count_if(LiveMissiles().begin(), LiveMissiles().end(), [](int index) {
            return missiles[index].kind == MissileId::Etherealize || missiles[index].kind == MissileId::ManaShield;
        });
    };
    Cast(MissileId::Firebolt, StageCentre + Point{5, 0});
    for (const MissileId kind : {MissileId::Etherealize, MissileId::Etherealize, MissileId::ManaShield})
        Cast(kind, StageCentre);
    ASSERT_EQ(lasting(), 3);
    // Called directly, with no change of level. With the bolt at 0, removing the veil at 1 brings
    // the shield from 3 to 1, where a loop that stepped on to 2 would miss it.
    DropPlrGolemAndMissiles(myPlayerIndex);
    EXPECT_EQ(lasting(), 0);
    EXPECT_EQ(activeMissileCount, 1);
}

TEST_F(LevelChangeTest, AHeldItemIsPutAwayAtAPortalOrElseLeftBesideIt)
{
    Hold(PlainItem(ItemBase::Cap));
    TakePortal();
    AwaitTown();
    EXPECT_FALSE(IsHoldingItem());
    EXPECT_EQ(CountCarried(ItemBase::Cap), 1);

    GoToLevel(1);
    // With a full pack the helm has nowhere to go, so it has to turn up on the floor of level 1
    // afterwards.
    FillPack();
    Hold(PlainItem(ItemBase::Helm));
    TakePortal();
    AwaitTown();
    EXPECT_EQ(CountCarried(ItemBase::Helm), 0);
    GoToLevel(1);
    EXPECT_EQ(CountOnFloor(ItemBase::Helm), 1);
}

TEST_F(LevelChangeTest, OnlyTheLowerDungeonsHaveAShortcutToOpen)
{
    StartNewLvl(myPlayerIndex, MessageId::TownShortcutUp, TownLevel);
    AwaitTown();
    EXPECT_TRUE(hero().townShortcuts.empty());

    GoToLevel(FirstCavesLevel);
    StartNewLvl(myPlayerIndex, MessageId::TownShortcutUp, TownLevel);
    // No tick has run since the call, so the shortcut is opened by StartNewLvl itself and not by
    // the arrival in town.
    EXPECT_EQ(hero().townShortcuts, TownShortcut::Caves);
    EXPECT_FATAL(StartNewLvl(myPlayerIndex, MessageId::ThroughPortal, 1), "StartNewLvl");
}

} // namespace
} // namespace vrk
