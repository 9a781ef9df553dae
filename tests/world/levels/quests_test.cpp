/*
 * Plays quests on their own levels and set levels, and checks quest states, triggers, red portals
 * and map pieces. The usual path is to start on the quest's level, put the hero on an entrance or
 * exit, and run the game until it has acted on that. The tests often set a quest's state by hand
 * to begin in the middle of its story, and then leave the level and return so that it is set up
 * for that stage.
 */
#include <algorithm>

#include "support/dungeon_test.h"
#include "support/level_digest.h"
#include "support/scripted_player.h"
#include "world/levels/portals.h"
#include "world/levels/triggers.h"
#include "world/missiles/missile.h"
#include "world/monsters/combat.h"

namespace vrk {
namespace {

class QuestTest : public DungeonTest {
protected:
    // Goes by way of the quest's level to its set level, which is left without monsters.
    static const Quest &EnterEmptySetLevelOf(QuestId id)
    {
        // This refers to the live quest, so callers that read it after later steps see its current
        // state.
        const Quest &quest = StartOnLevelOf(id);
        GoToSetLevel(quest.setLevel);
        RemoveMonsters();
        return quest;
    }
};
using enum QuestId;

int CountAbsent(std::initializer_list<QuestId> quests)
{
    return static_cast<int>(std::count_if(quests.begin(), quests.end(),
                                          [](QuestId id) { return questStates[id].state == QuestStateAbsent; }));
}

int CountRedPortals()
{
    return static_cast<int>(std::count_if(LiveMissiles().begin(), LiveMissiles().end(),
                                          [](int index) { return missiles[index].kind == MissileId::RedPortal; }));
}

// The quests whose set level a game can reach by its stairs.
constexpr QuestId QuestsWithSetLevels[] = {KingVadidi, PoisonedWater, ChamberOfBone, Archbishop};

void KillUnique(UniqueMonster unique)
{
    // Goes through M_StartKill with the player as the killer, rather than just removing the
    // monster, so that the consequences of a kill follow, such as the quest being done.
    for (const int index : ActiveMonsters()) {
        if (monsters[index].is(unique))
            M_StartKill(index, myPlayerIndex);
    }
}

TEST_F(QuestTest, AGameLacksOneQuestOfEachGroup)
{
    EnumArray<QuestId, int> timesAbsent{};
    for (uint32_t seed = 0; seed < 40; seed++) {
        // InitQuests makes its choice from the level seeds, so filling them with 0, 7919, 15838
        // and so on gives 40 repeatable games.
        levelSeeds.fill(seed * 7919);
        InitQuests();
        EXPECT_EQ(CountAbsent({KingVadidi, PoisonedWater}), 1);
        EXPECT_EQ(CountAbsent({Butcher, ZudersSign, Ruvizev}), 1);
        EXPECT_EQ(CountAbsent({HallsOfTheBlind, MagicRock, Valor}), 1);
        EXPECT_EQ(CountAbsent({BlackMushroom, Vozo, AnvilOfFury}), 1);
        EXPECT_EQ(CountAbsent({Rozivurer, Warlord}), 1);
        for (const QuestId id : EnumValues<QuestId>())
            timesAbsent[id] += CountAbsent({id});
    }
    // Works both ways: the three quests outside the groups are never absent in the 40 games, and
    // every other quest is absent at least once, so no group favours one member throughout.
    for (const QuestId id : EnumValues<QuestId>())
        EXPECT_EQ(timesAbsent[id] == 0, id == Kavroth || id == ChamberOfBone || id == Archbishop) << ToInt(id);
}

TEST_F(QuestTest, AnEntranceLeadsInAndTheExitBackBesideIt)
{
    for (const QuestId id : {KingVadidi, PoisonedWater, ChamberOfBone}) {
        SCOPED_TRACE(questTemplates[id].name);
        const Quest &quest = StartOnLevelOf(id);
        // The chamber's way in has to be opened with the book before the hero can reach it.
        if (id == ChamberOfBone)
            Operate(ObjectOfKind(ObjectKind::MythicalBook));
        ASSERT_TRUE(CanReach(quest.entrance()));
        PlaceHero(quest.entrance());
        ASSERT_TRUE(RunUntil([&] { return IsOnSetLevel(quest.setLevel); }, 20));
        EXPECT_EQ(quest.state, QuestStateActive);
        EXPECT_FALSE(IsQuestOnLevel(id));
        ASSERT_EQ(triggerCount, 1);
        ASSERT_TRUE(CanReach(triggers[0].cell()));

        PlaceHero(triggers[0].cell());
        ASSERT_TRUE(RunUntil([] { return !setLevelActive; }, 20));
        EXPECT_EQ(currentLevel, quest.level);
        // Exactly 1, not 0: a hero set down on the entrance itself would be led straight in again.
        EXPECT_EQ(CellDistance(hero().cell(), quest.entrance()), 1);
    }
}

TEST_F(QuestTest, ATownPortalLeadsBackIntoASetLevelAndItsExitStillWorks)
{
    for (const QuestId id : QuestsWithSetLevels) {
        SCOPED_TRACE(questTemplates[id].name);
        const Quest &quest = EnterEmptySetLevelOf(id);
        // A copy, taken before leaving, so that the comparison after the return shows whether the
        // set level came back as it was.
        const Grid<int32_t> pieces = pieceMap;
        ScriptedPlayer player;
        player.makeStrong();
        player.openTownPortal();
        const Point portal = townPortals[myPlayerIndex].cell();
        player.takeTownPortal();
        EXPECT_TRUE(IsInTown());
        player.takeTownPortal();
        EXPECT_TRUE(IsOnSetLevel(quest.setLevel) && pieceMap == pieces);
        EXPECT_EQ(hero().cell(), portal);
        // The Archbishop's set level has no exit trigger while he lives, so there are no stairs to
        // take there.
        if (id != Archbishop && player.takeStairs(MessageId::ReturnFromSetLevel)) {
            EXPECT_EQ(currentLevel, quest.level);
            EXPECT_EQ(CellDistance(hero().cell(), quest.entrance()), 1);
        }
        EXPECT_EQ(player.trouble, "") << player.scene;
    }
}

TEST_F(QuestTest, AGameSavedOnASetLevelGoesOnThereWithItsWayOut)
{
    for (const QuestId id : QuestsWithSetLevels) {
        SCOPED_TRACE(questTemplates[id].name);
        const Quest &quest = EnterEmptySetLevelOf(id);
        const Grid<int32_t> pieces = pieceMap;
        // Copied, because ActiveTriggers looks at the live list, which loading the game replaces.
        const std::vector<Trigger> ways(ActiveTriggers().begin(), ActiveTriggers().end());
        const Point cell = hero().cell();
        ASSERT_TRUE(SaveCurrentGame());
        ContinueSavedGame();
        EXPECT_TRUE(IsOnSetLevel(quest.setLevel) && pieceMap == pieces);
        EXPECT_EQ(hero().cell(), cell);
        ASSERT_EQ(ActiveTriggers().size(), ways.size());
        for (size_t i = 0; i < ways.size(); i++) {
            EXPECT_EQ(ActiveTriggers()[i].cell(), ways[i].cell());
            EXPECT_EQ(ActiveTriggers()[i].message, ways[i].message);
        }
    }
}

TEST_F(QuestTest, TheLabyrinthBuildsThoughNoQuestLeadsThere)
{
    StartGame({.level = 1});
    // Borrows another quest to point at the Labyrinth, as none leads there by itself.
    questStates[KingVadidi].setLevel = SetLevel::Labyrinth;
    GoToSetLevel(SetLevel::Labyrinth);
    EXPECT_TRUE(IsOnSetLevel(SetLevel::Labyrinth));
    EXPECT_EQ(triggerCount, 0);
    EXPECT_FALSE(IsCellSolid(hero().cell()));
}

TEST_F(QuestTest, TheWaterClearsWithItsLastMonsterAndSoDoesTheWell)
{
    const Quest &quest = StartOnLevelOf(PoisonedWater);
    GoToLevel(TownLevel);
    // Noted while the quest is still unfinished, to be compared once it is done.
    const int foulWell = pieceMap[60][70];
    GoToSetLevel(SetLevel::PoisonedWater);
    // With monsters still alive, five ticks must not finish the quest; once they are gone a single
    // tick is enough.
    RunTicks(5);
    EXPECT_EQ(quest.state, QuestStateActive);
    RemoveMonsters();
    RunTicks(1);
    EXPECT_EQ(quest.state, QuestStateDone);

    PlaceHero(triggers[0].cell());
    RunUntil([] { return !setLevelActive; });
    GoToLevel(TownLevel);
    EXPECT_NE(pieceMap[60][70], foulWell);
}

TEST_F(QuestTest, TheWayToTheArchbishopOpensOnlyForTheStaff)
{
    Quest &quest = StartOnLevelOf(Archbishop);
    PlaceHero(quest.entrance()); // as yet a plan position, which may be any floor cell
    RunTicks(10);
    // The hero stands on the entrance, but without the staff given nothing may open, neither the
    // way in nor a portal.
    EXPECT_FALSE(setLevelActive);
    EXPECT_EQ(CountRedPortals(), 0);

    quest.state = QuestStateActive;
    quest.var1 = ArchbishopStage::StaffGiven;
    // Leaving and coming back sets the level up again, now with the staff given, and from then on
    // the entrance is the portal's own cell.
    GoToLevel(TownLevel);
    GoToLevel(ArchbishopLevel);
    RunTicks(2);
    const Point portal = quest.entrance();
    // A load must neither add a second portal nor move the first.
    SaveAndLoad();
    RunTicks(2);
    EXPECT_EQ(CountRedPortals(), 1);
    EXPECT_EQ(quest.entrance(), portal);
    ASSERT_TRUE(CanReach(portal));
    PlaceHero(portal);
    EXPECT_TRUE(RunUntil([] { return IsOnSetLevel(SetLevel::UnholyAltar); }, 20));
}

TEST_F(QuestTest, ComingBackPastThePortalDoesNotUndoProgressAtTheAltar)
{
    Quest &quest = StartOnLevelOf(Archbishop);
    quest.state = QuestStateActive;
    quest.var1 = ArchbishopStage::ChamberOpened;
    quest.var2 = RedPortalStage::OpenAtAltar;
    // Arriving makes the portal anew, and doing so must leave var1 at the stage reached.
    GoToLevel(TownLevel);
    GoToLevel(ArchbishopLevel);
    RunTicks(2);
    EXPECT_EQ(CountRedPortals(), 1);
    EXPECT_EQ(quest.var1, ArchbishopStage::ChamberOpened);
}

TEST_F(QuestTest, TheArchbishopsDeathOpensTheWayBackAndTheWayDown)
{
    Quest &quest = StartOnLevelOf(Archbishop);
    EXPECT_EQ(triggerCount, 1);
    quest.state = QuestStateActive;
    quest.var1 = ArchbishopStage::StaffGiven;
    RunTicks(2);
    GoToSetLevel(SetLevel::UnholyAltar);
    EXPECT_EQ(triggerCount, 0);

    KillUnique(UniqueMonster::Rodivur);
    RunTicks(2);
    EXPECT_EQ(quest.state, QuestStateDone);
    EXPECT_EQ(CountRedPortals(), 1);
    PlaceHero(AltarExit);
    ASSERT_TRUE(RunUntil([] { return !setLevelActive; }, 20));

    // Before the fight there was one trigger, the way up. The way down is added behind it, so it
    // is triggers[1], and the count is asserted before that is read.
    ASSERT_EQ(triggerCount, 2);
    PlaceHero(triggers[1].cell());
    EXPECT_TRUE(RunUntil([] { return currentLevel == FinalLevel; }, 20));
}

TEST_F(QuestTest, InMultiplayerTheArchbishopWaitsOnHisLevelBesideOneAltar)
{
    StartGame({.level = ArchbishopLevel, .multiplayer = true});
    RunTicks(3);
    EXPECT_EQ(ObjectsOfKind(ObjectKind::Altar).size(), 1U);
    EXPECT_TRUE(ObjectsOfKind(ObjectKind::VileStand).empty());
    EXPECT_EQ(triggerCount, 1);
    // No set level and no ticks are needed here: the kill itself adds the way down and starts the
    // Kavroth quest.
    KillUnique(UniqueMonster::Rodivur);
    EXPECT_EQ(triggerCount, 2);
    EXPECT_EQ(questStates[Kavroth].state, QuestStateActive);
}

TEST_F(QuestTest, TheFungalTomeIsLaidOutOnce)
{
    StartOnLevelOf(BlackMushroom);
    // A load that furnished the level again would leave a second tome on the floor.
    SaveAndLoad();
    EXPECT_EQ(CountOnFloor(ItemBase::FungalTome), 1);
}

} // namespace
} // namespace vrk
