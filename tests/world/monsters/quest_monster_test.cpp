// The quests' monsters, met where they stand on their own levels.
#include "engine/viewport.h"
#include "net/send.h"
#include "ui/speech.h"
#include "world/items/floor_items.h"
#include "world/items/generation.h"
#include "world/items/inventory.h"
#include "world/levels/quests.h"
#include "world/levels/themes.h"
#include "world/monsters/arena.h"
#include "world/monsters/combat.h"
#include "world/monsters/movement.h"
#include "world/monsters/talk.h"
#include "world/running_game.h"

namespace vrk {
namespace {

// Plays quest conversations through the real command path. Meet finds a game with the monster and
// clears the level around it, TalkTo returns the line it spoke, and WalkAway takes the hero back
// to the entrance so that the quest can move on between two talks.
class QuestMonsterTest : public ArenaTest {
protected:
    static Monster *Find(UniqueMonster unique)
    {
        // Searches the active list only, so a monster that has died and been removed yields null,
        // which the tests also use as proof of its death.
        for (const int index : ActiveMonsters()) {
            if (monsters[index].is(unique))
                return &monsters[index];
        }
        return nullptr;
    }

    // Starts games until one has the monster, and leaves it alone on its level.
    Monster &Meet(QuestId quest, UniqueMonster unique)
    {
        Monster *monster = nullptr;
        // Tries seeds 1 to 29 in order and stops at the first success, so repeated calls for the
        // same quest settle on the same game.
        for (uint32_t seed = 1; monster == nullptr && seed < 30; seed++) {
            StartGame({.seed = seed});
            if (questStates[quest].state == QuestStateAbsent)
                continue;
            GoToLevel(questStates[quest].level);
            monster = Find(unique);
        }
        // Throwing keeps the returned reference valid: no caller has to test for a missing
        // monster.
        if (monster == nullptr)
            throw std::runtime_error("no game has the monster");
        // Must be read before Approach moves the hero, since WalkAway returns to this cell.
        entrance = hero().cell();
        LeaveOnlyTalkers();
        return *monster;
    }

    static void LeaveOnlyTalkers()
    {
        // Skips the first GolemSlots entries, which are reserved and not monsters of the level.
        for (const int index : ActiveMonsters().subspan(GolemSlots)) {
            if (!monsters[index].isTalker()) {
                // The marks go while the monster still has its position, or its cell would stay
                // occupied after it is gone. The flag only requests removal, and the tick at the
                // end lets the game carry it out.
                M_ClearGridMarks(index);
                monsters[index].deleteFlag = true;
            }
        }
        Heal();
        RunTicks(1);
    }

    static void Approach(const Monster &monster)
    {
        // Takes the first direction in which the monster itself could step, so the hero lands on a
        // free neighbouring cell.
        for (const Direction side : AllDirections) {
            if (DirOK(monster.index(), side)) {
                PlaceHero(monster.cell() + side);
                break;
            }
        }
        RunTicks(2);
    }

    // Returns what it said.
    static SpeechId TalkTo(const Monster &monster)
    {
        Approach(monster);
        EXPECT_TRUE(CanTalkToMonst(monster.index()));
        SendCommand(CommandId::CmdAttackMonster, {monster.index()}); // what a click on it sends
        EXPECT_TRUE(RunUntil([] { return speechActive; }, 20));
        // Read before the speech is stopped and the two ticks pass, because the monster may turn
        // to its next line in that time.
        const SpeechId said = monster.talkMessage;
        StopSpeech();
        RunTicks(2);
        return said;
    }

    void WalkAway() const
    {
        PlaceHero(entrance);
        RunTicks(3);
    }

    static void Give(ItemBase base)
    {
        ItemInstance item;
        FillItemFromBase(item, base);
        ASSERT_TRUE(StowInPack(myPlayerIndex, item));
    }

    // Waits for the hero to lose life, so he must be unhurt when this is called and near enough to
    // be found.
    static bool AttacksSoon() { return RunUntil(IsHurt, 1500); }

    Point entrance;
};

TEST_F(QuestMonsterTest, RuvizevPleadsPaysPromisesAndAttacks)
{
    Monster &ruvizev = Meet(QuestId::Ruvizev, UniqueMonster::Ruvizev);
    EXPECT_EQ(TalkTo(ruvizev), SpeechId::RuvizevPlea);
    EXPECT_EQ(TalkTo(ruvizev), SpeechId::RuvizevPlea) << "he only moves on unseen";
    EXPECT_TRUE(questStates[QuestId::Ruvizev].logged);
    WalkAway();
    const int itemsBefore = floorItemCount;
    EXPECT_EQ(TalkTo(ruvizev), SpeechId::RuvizevGift);
    // A second talk without walking away first: the count below, one more than before, shows that
    // the gift is not handed out twice.
    TalkTo(ruvizev);
    EXPECT_EQ(floorItemCount, itemsBefore + 1);
    WalkAway();
    EXPECT_EQ(TalkTo(ruvizev), SpeechId::RuvizevPromise);
    WalkAway();
    // Makes sure that the harm awaited below comes from the attack and not from an earlier blow.
    EXPECT_FALSE(IsHurt());
    EXPECT_EQ(TalkTo(ruvizev), SpeechId::RuvizevAttack);
    EXPECT_TRUE(AttacksSoon());

    M_StartKill(ruvizev.index(), myPlayerIndex);
    EXPECT_EQ(questStates[QuestId::Ruvizev].state, QuestStateDone);
    EXPECT_EQ(items[FloorItemIndices().back()].kind, ItemKind::Mace);
}

TEST_F(QuestMonsterTest, VozoGivesABookAndAttacksWhenDisturbedAgain)
{
    Monster &vozo = Meet(QuestId::Vozo, UniqueMonster::Vozo);
    EXPECT_EQ(TalkTo(vozo), SpeechId::VozoGreeting);
    EXPECT_EQ(items[FloorItemIndices().back()].useId, ItemUseId::Book);
    WalkAway();
    EXPECT_EQ(TalkTo(vozo), SpeechId::VozoAttack);
    EXPECT_TRUE(AttacksSoon());
}

TEST_F(QuestMonsterTest, VevaduvezFightsWhoeverGetsTheSign)
{
    for (const bool handedOver : {true, false}) {
        Monster &vevaduvez = Meet(QuestId::ZudersSign, UniqueMonster::Vevaduvez);
        Quest &quest = questStates[QuestId::ZudersSign];
        // A copy of the whole map from before the first talk, which is expected to change it.
        const Grid<int32_t> closed = pieceMap;
        EXPECT_EQ(TalkTo(vevaduvez), SpeechId::VevaduvezDemand);
        EXPECT_FALSE(pieceMap == closed);
        WalkAway();
        EXPECT_EQ(TalkTo(vevaduvez), SpeechId::VevaduvezReminder);
        if (handedOver) {
            Give(ItemBase::TavernSign);
            EXPECT_EQ(TalkTo(vevaduvez), SpeechId::VevaduvezBetrayal);
            EXPECT_EQ(FindInventoryItem(myPlayerIndex, ItemBase::TavernSign), -1);
            EXPECT_EQ(quest.state, QuestStateDone);
        } else {
            // Stands in for the hero keeping the sign: the stage is set directly, nothing is
            // handed over, and the monster must still attack.
            quest.var1 = SignStage::Fighting;
        }
        EXPECT_TRUE(AttacksSoon());
    }
}

TEST_F(QuestMonsterTest, RozivurerTradesHisVeilForTheElixirAndDies)
{
    Monster &rozivurer = Meet(QuestId::Rozivurer, UniqueMonster::Rozivurer);
    EXPECT_EQ(TalkTo(rozivurer), SpeechId::RozivurerPlea);
    WalkAway();
    EXPECT_EQ(TalkTo(rozivurer), SpeechId::RozivurerReminder);
    Give(ItemBase::GoldenElixir);
    EXPECT_EQ(TalkTo(rozivurer), SpeechId::RozivurerThanks);
    EXPECT_EQ(questStates[QuestId::Rozivurer].state, QuestStateDone);
    // Looks through all floor items, so the test does not depend on where in the list the veil was
    // added.
    EXPECT_TRUE(std::any_of(FloorItemIndices().begin(), FloorItemIndices().end(), [](int index) {
        return items[index].quality == ItemQuality::Unique && items[index].uniqueNumber == UniqueItemId::VeilOfSteel;
    }));

    TalktoMonster(rozivurer.index()); // A click on the falling body must not stand it up again.
    RunTicks(40);
    EXPECT_EQ(Find(UniqueMonster::Rozivurer), nullptr);
}

TEST_F(QuestMonsterTest, TheWarlordSpeaksUnaskedAndAttacks)
{
    Monster &warlord = Meet(QuestId::Warlord, UniqueMonster::Warlord);
    // No attack command is sent here. The two ticks beside him must be enough for the challenge.
    Approach(warlord);
    EXPECT_EQ(questStates[QuestId::Warlord].var1, WarlordStage::Challenged);
    EXPECT_TRUE(AttacksSoon());
}

TEST_F(QuestMonsterTest, RodivurAndHisWitchesWaitForTheHeroOnTheThreshold)
{
    StartGame();
    Quest &quest = questStates[QuestId::Archbishop];
    // The quest is put by hand into the state it has once the portal is open, so the altar level
    // can be entered directly.
    quest.state = QuestStateActive;
    quest.var1 = ArchbishopStage::PortalOpened;
    GoToSetLevel(SetLevel::UnholyAltar);
    LeaveOnlyTalkers();
    Approach(*Find(UniqueMonster::RorUru));
    // Standing next to one of them for 200 ticks must do no harm as long as the threshold has not
    // been crossed.
    EXPECT_FALSE(RunUntil(IsHurt, 200));

    // Emptied so that the list compared below holds only what crossing the threshold plays.
    port.cinematics.clear();
    PlaceHero({35, 46});
    EXPECT_TRUE(AttacksSoon());
    EXPECT_EQ(port.cinematics, std::vector<std::string>{"gendata\\fprst3.smk"});
    EXPECT_EQ(quest.var1, ArchbishopStage::ChamberOpened);
    for (const UniqueMonster unique : {UniqueMonster::Rodivur, UniqueMonster::RorUru, UniqueMonster::VavidArov}) {
        Approach(*Find(unique));
        EXPECT_TRUE(RunUntil([unique] { return !Find(unique)->hasSomethingToSay(); }, 100));
    }
}

TEST_F(QuestMonsterTest, InAMultiplayerGameRodivurSpeaksOnSightAndFightsAtOnce)
{
    StartGame({.level = ArchbishopLevel, .multiplayer = true});
    LeaveOnlyTalkers();
    const Monster *rodivur = Find(UniqueMonster::Rodivur);
    ASSERT_NE(rodivur, nullptr);
    ASSERT_TRUE(CanTalkToMonst(rodivur->index()));
    Approach(*rodivur);
    // Both this and the talk check held the other way round before the approach, so the two ticks
    // next to him used up his speech without a click.
    EXPECT_FALSE(rodivur->hasSomethingToSay());
    EXPECT_FALSE(CanTalkToMonst(rodivur->index()));
    EXPECT_EQ(questStates[QuestId::Archbishop].var1, ArchbishopStage::ChamberOpened);
    EXPECT_TRUE(AttacksSoon());
}

TEST_F(QuestMonsterTest, KillingKavrothFellsHisServantsAndEndsTheGame)
{
    StartGame({.level = FinalLevel});
    const auto boss = std::find_if(ActiveMonsters().begin(), ActiveMonsters().end(),
                                   [](int index) { return monsters[index].kind() == MonsterKind::DarkLord; });
    ASSERT_NE(boss, ActiveMonsters().end());
    // The index is copied out because killing and ticking may rearrange the active list that the
    // iterator points into.
    const int index = *boss;
    M_StartKill(index, myPlayerIndex);

    // Stops one tick short of the end: after 139 ticks the game still runs with the view on the
    // fallen boss, and the 140th ends it.
    RunTicks(139);
    EXPECT_TRUE(gameLoopRunning);
    EXPECT_EQ(ViewCell(), monsters[index].cell());
    for (const int other : ActiveMonsters())
        EXPECT_TRUE(other == index || monsters[other].isParked()) << monsters[other].name;
    RunTicks(1);
    EXPECT_FALSE(gameLoopRunning);
    EXPECT_TRUE(playEndingCinematic);
    EXPECT_EQ(hero().finalBossKillLevel, 1);
}

} // namespace
} // namespace vrk
