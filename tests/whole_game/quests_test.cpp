// Each side quest from its start to its reward, played by a strong hero who is helped only from level to level.
// The archbishop's quest and Kavroth's are the way through the game, and are left to the playthrough.
#include "support/game_test.h"
#include "support/scripted_player.h"
#include "ui/shops/shops.h"
#include "whole_game/seeds.h"
#include "world/items/floor_items.h"
#include "world/items/inventory.h"
#include "world/levels/map.h"
#include "world/levels/quests.h"
#include "world/levels/triggers.h"

namespace vrk {
namespace {

using enum TownNpcKind;

// The floor list holds indices into items, so the test is put to the items behind them.
int CountOnFloor(const std::function<bool(const ItemInstance &)> &wanted)
{
    const std::span<const int> floor = FloorItemIndices();
    return static_cast<int>(std::count_if(floor.begin(), floor.end(), [&](int i) { return wanted(items[i]); }));
}

bool LiesOnFloor(ItemBase base)
{
    return CountOnFloor([base](const ItemInstance &item) { return item.baseIndex == base; }) > 0;
}

// play looks for a game that has the quest, prepares the hero and runs the test's script, then
// checks that the quest is done and the player met no trouble. The scripts are built from the
// helpers below, which note trouble in player rather than throw, so a script runs on after a
// failed step unless it looks.
class SideQuestTest : public GameTest {
protected:
    // Plays the script in the first game that has the quest, or in each such game of the seeds asked for.
    void play(QuestId id, const std::function<void()> &script)
    {
        // The open end doubles as a sign that no seeds were asked for: play compares against it
        // below and stops after the first game that has the quest.
        constexpr SeedRange UntilOneHasIt{1, UINT32_MAX};
        const SeedRange seeds = SeedsToPlay(UntilOneHasIt);
        // Points at the entry in the global table, so it shows the state of whichever game is
        // running and needs no renewal after StartGame.
        quest = &questStates[id];
        for (uint32_t seed = seeds.first; seed <= seeds.last; seed++) {
            SCOPED_TRACE(testing::Message() << "seed " << seed);
            // The class varies with both seed and quest, so that the quests are not all played by
            // the same one. With three classes, seed 5 and quest number 4 give 9 % 3 = 0, the
            // first class.
            StartGame(
                {.heroClass = static_cast<HeroClass>((seed + ToInt(id)) % ToInt(HeroClass::Count)), .seed = seed});
            // Quests are drawn for each game, so this seed has nothing to play.
            if (quest->state == QuestStateAbsent)
                continue;
            player = {};
            hero().charLevel = VeteranLevel;
            player.makeStrong();
            script();
            // Checked after the script, so the first trouble noted by any step fails the test
            // together with the scene it happened in.
            EXPECT_EQ(player.trouble, "") << player.scene;
            EXPECT_EQ(quest->state, QuestStateDone);
            if (seeds.last == UntilOneHasIt.last)
                return;
        }
    }

    // Goes straight to the quest's level, whereas travelTo makes the hero walk there.
    void goDown() const { GoToLevel(quest->level); }

    // He may have other news first, and only then greets the hero as a customer.
    void callOn(TownNpcKind townsman)
    {
        constexpr int MostSpeeches = 3;
        if (!IsInTown())
            GoToLevel(TownLevel);
        // Each round takes leave of one speech and calls again, until a shop opens or the visit
        // fails. A townsman who opens no shop is called on three times, which does no harm to the
        // quest.
        for (int speeches = 0; speeches < MostSpeeches && player.visit(townsman) && !IsShopOpen(); speeches++)
            player.takeLeave();
        // Closes the shop, or whatever is still open, so that the script can go on walking.
        player.takeLeave();
    }

    // The townsfolk speak of their trouble only to one who has been deep enough.
    void hearOfQuest(TownNpcKind townsman, int afterLevel)
    {
        // Visiting the level is what counts as having been deep enough; callOn then brings him
        // back to town.
        GoToLevel(afterLevel);
        callOn(townsman);
        expectInLog();
    }

    void expectInLog() const { EXPECT_TRUE(quest->state == QuestStateActive && quest->logged); }

    void collect(ItemBase item)
    {
        // Items may appear some ticks after the deed that earns them, so he waits before reaching
        // for them.
        player.waitUntil([item] { return LiesOnFloor(item); }, "an item appear");
        player.pickUp(item);
    }

    void collectReward(ItemBase reward)
    {
        collect(reward);
        // Looked for after the first has been picked up, so any copy still lying there is one too
        // many.
        EXPECT_FALSE(LiesOnFloor(reward)) << "a second reward";
    }

    // A talker moves on to his next speech only when the hero has been away.
    void stepOutOfSight(const Monster &talker)
    {
        const std::span<const Trigger> stairs = ActiveTriggers();
        const auto farthest = std::max_element(stairs.begin(), stairs.end(), [&](Trigger a, Trigger b) {
            // A cell that cannot be reached counts as distance 0, so it loses to any reachable one
            // that is farther from the talker.
            const auto remoteness = [&](Point p) { return player.canReach(p) ? CellDistance(p, talker.cell()) : 0; };
            return remoteness(a.cell()) < remoteness(b.cell());
        });
        // Ends the walk as soon as the talker is ready again, often long before the stairs. It
        // must be cleared afterwards, or it would cut short later walks too and refer to a talker
        // that is gone.
        player.breaksOff = [&] { return talker.goal == MonsterGoal::WaitingToTalk; };
        // Beside and not onto the stairs, which would take him off the level.
        player.walkBeside(farthest->cell());
        player.breaksOff = {};
    }

    // Null, with trouble, if he is not on this level.
    const Monster *meet(UniqueMonster who)
    {
        const Monster *talker = FindLiveMonster(who);
        return player.talkTo(talker) ? talker : nullptr;
    }

    // The common start of both sign tests. It ends with the sign in the hero's pack, and the tests
    // differ in whom he takes it to.
    void fetchSign()
    {
        hearOfQuest(Tavern, 3);
        goDown();
        meet(UniqueMonster::Vevaduvez);
        player.operate(ObjectKind::SignChest);
        collect(ItemBase::TavernSign);
    }

    void slay(UniqueMonster who) { player.kill(FindLiveMonster(who)); }

    static constexpr int VeteranLevel = 30; // A novice reels from every scratch, and a crowd would hold him for ever.

    ScriptedPlayer player;
    // Set by play before the script runs, which reads the level and the stage from it.
    const Quest *quest = nullptr;
};

TEST_F(SideQuestTest, TheButcher)
{
    play(QuestId::Butcher, [&] {
        callOn(DeadGuy);
        expectInLog();
        goDown();
        slay(UniqueMonster::Butcher);
        collectReward(ItemBase::Cleaver);
    });
}

TEST_F(SideQuestTest, PoisonedWater)
{
    play(QuestId::PoisonedWater, [&] {
        hearOfQuest(Healer, 1);
        goDown();
        player.enterSetLevel(QuestId::PoisonedWater);
        player.killAll();
        // The quest is finished by the killing, but not necessarily in the same tick.
        player.waitUntil([&] { return quest->state == QuestStateDone; }, "the water clear");
        // Walks out through the set level's own exit, which is part of what is tested.
        player.travelTo(quest->level);
        callOn(Healer);
        collectReward(ItemBase::RingOfTruth);
    });
}

TEST_F(SideQuestTest, KingVadidi)
{
    play(QuestId::KingVadidi, [&] {
        hearOfQuest(Tavern, 2);
        goDown();
        player.enterSetLevel(QuestId::KingVadidi);
        // Found before the levers are pulled and fought last, when the way to him and his crowd
        // has been opened.
        const Monster *king = FindLiveMonster(UniqueMonster::SkeletonKing);
        player.operateAll([](const DungeonObject &o) { return o.kind == ObjectKind::Lever || o.isCrucified(); });
        // Each lever must have been used up; one that can still be operated means that operateAll
        // could not get to it.
        EXPECT_EQ(FindUsableObject(ObjectKind::Lever), nullptr);
        player.kill(king);
        collectReward(ItemBase::UndeadCrown);
        player.travelTo(quest->level);
        callOn(Tavern);
        // The quest itself was done with the king's death; this shows that the innkeeper has been
        // told as well.
        EXPECT_EQ(quest->var2, ErrandStage::Rewarded);
    });
}

TEST_F(SideQuestTest, Ruvizev)
{
    play(QuestId::Ruvizev, [&] {
        goDown();
        const Monster *ruvizev = meet(UniqueMonster::Ruvizev);
        expectInLog();
        // Trouble is tested first, as meet gives null along with it and the pointer must not be
        // followed then. Otherwise each round goes away and comes back for one more speech, until
        // he reaches his last or turns hostile.
        while (player.trouble.empty() && ruvizev->talkMessage != SpeechId::RuvizevAttack && !IsFoe(*ruvizev)) {
            stepOutOfSight(*ruvizev);
            // If he did not become ready even at the farthest stairs, another round would not
            // help, and giving up ends the loop.
            if (ruvizev->goal != MonsterGoal::WaitingToTalk)
                player.giveUp("was never out of sight");
            player.talkTo(ruvizev);
        }
        player.kill(ruvizev);
        EXPECT_GT(CountOnFloor([](const ItemInstance &item) { return item.kind == ItemKind::Mace; }), 0);
    });
}

TEST_F(SideQuestTest, TheSignGoesBackToTheInnkeeper)
{
    play(QuestId::ZudersSign, [&] {
        fetchSign();
        callOn(Tavern);
        collectReward(ItemBase::HarlequinCrest);
        goDown();
        slay(UniqueMonster::Vevaduvez);
        // Getting to the stairs proves that the way past him is open.
        player.takeStairs(MessageId::NextLevel);
    });
}

TEST_F(SideQuestTest, TheSignGoesToVevaduvez)
{
    play(QuestId::ZudersSign, [&] {
        fetchSign();
        // The same meeting as in fetchSign, but now with the sign in the pack, which makes it the
        // handing over.
        const Monster *vevaduvez = meet(UniqueMonster::Vevaduvez);
        player.kill(vevaduvez);
        player.takeStairs(MessageId::NextLevel);
    });
}

TEST_F(SideQuestTest, TheMagicRock)
{
    play(QuestId::MagicRock, [&] {
        hearOfQuest(Smith, 4);
        goDown();
        collect(ItemBase::MagicRock);
        callOn(Smith);
        collectReward(ItemBase::EmpyreanBand);
    });
}

TEST_F(SideQuestTest, Valor)
{
    play(QuestId::Valor, [&] {
        goDown();
        player.operate(ObjectKind::BookOfBlood);
        expectInLog();
        // Stones are gathered anew in each round, since using the pedestal may open the way to the
        // next. Rounds that find none to pick up still use a stone already carried.
        for (int stone = 0; stone < 3; stone++) {
            player.pickUpAll([](const ItemInstance &item) { return item.baseIndex == ItemBase::BloodStone; });
            player.operate(ObjectKind::Pedestal);
        }
        collectReward(ItemBase::ZuzezidsValor);
    });
}

TEST_F(SideQuestTest, TheChamberOfBone)
{
    play(QuestId::ChamberOfBone, [&] {
        goDown();
        player.operate(ObjectKind::MythicalBook);
        expectInLog();
        player.enterSetLevel(QuestId::ChamberOfBone);
        player.operateAll([](const DungeonObject &object) { return object.kind == ObjectKind::Lever; });
        player.operate(ObjectKind::AncientTome);
        // The tome gives no item, so the reward is looked for among the spells he has learnt.
        EXPECT_TRUE(HasSpell(hero().memorisedSpells, SpellId::Guardian));
        player.travelTo(quest->level);
    });
}

TEST_F(SideQuestTest, TheHallsOfTheBlind)
{
    play(QuestId::HallsOfTheBlind, [&] {
        goDown();
        player.operate(ObjectKind::BookOfTheBlind);
        expectInLog();
        collectReward(ItemBase::OpticAmulet);
    });
}

TEST_F(SideQuestTest, Vozo)
{
    play(QuestId::Vozo, [&] {
        goDown();
        const Monster *vozo = meet(UniqueMonster::Vozo);
        // The script needs him further down, so it stops here; play reports the trouble that meet
        // has noted.
        if (vozo == nullptr)
            return;
        expectInLog();
        EXPECT_GT(CountOnFloor([](const ItemInstance &item) { return item.useId == ItemUseId::Book; }), 0);
        player.operateAll([&](const DungeonObject &object) {
            // Compares region numbers, so that only the bookcases in his own room are opened.
            return (object.kind == ObjectKind::BookcaseLeft || object.kind == ObjectKind::BookcaseRight)
                   && transMap[object.cell()] == transMap[vozo->cell()];
        });
        player.kill(vozo);
    });
}

TEST_F(SideQuestTest, TheBlackMushroom)
{
    play(QuestId::BlackMushroom, [&] {
        goDown();
        collect(ItemBase::FungalTome);
        callOn(Witch);
        expectInLog();
        goDown();
        player.operate(ObjectKind::MushroomPatch);
        collect(ItemBase::BlackMushroom);
        callOn(Witch);

        GoToLevel(quest->level + 1);
        // Stops the killing once the brain has dropped, as the rest of the level adds nothing to
        // the quest.
        player.breaksOff = [] { return LiesOnFloor(ItemBase::Brain); };
        player.killAll();
        // Cleared before collect, whose walk to the brain would otherwise break off at once, the
        // brain still lying there.
        player.breaksOff = {};
        collect(ItemBase::Brain);
        callOn(Healer);
        collectReward(ItemBase::SpectralElixir);
        callOn(Witch);

        // Remembered before drinking, because the exact gain is not of interest, just that there
        // is one.
        const int vitality = hero().baseVitality;
        EXPECT_TRUE(player.use(ItemUseId::SpectralElixir));
        EXPECT_GT(hero().baseVitality, vitality);
    });
}

TEST_F(SideQuestTest, TheAnvilOfFury)
{
    play(QuestId::AnvilOfFury, [&] {
        GoToLevel(4); // The smith asks for the magic rock first.
        hearOfQuest(Smith, FirstCavesLevel);
        goDown();
        collect(ItemBase::AnvilOfFury);
        callOn(Smith);
        collectReward(ItemBase::VudirozesEdge);
    });
}

TEST_F(SideQuestTest, TheWarlordOfBlood)
{
    play(QuestId::Warlord, [&] {
        goDown();
        player.operate(ObjectKind::SteelTome);
        expectInLog();
        slay(UniqueMonster::Warlord);
        player.operate(ObjectKind::WarlordArmourStand);
        player.operate(ObjectKind::WarlordWeaponRack);
        player.takeStairs(MessageId::NextLevel);
    });
}

TEST_F(SideQuestTest, Rozivurer)
{
    play(QuestId::Rozivurer, [&] {
        goDown();
        meet(UniqueMonster::Rozivurer);
        expectInLog();
        // The elixir lies one level below the quest, so he is met once before it is fetched and
        // once after.
        GoToLevel(quest->level + 1);
        collect(ItemBase::GoldenElixir);
        goDown();
        meet(UniqueMonster::Rozivurer);
        player.waitUntil([&] { return quest->state == QuestStateDone; }, "him laid to rest");
        collectReward(ItemBase::VeilOfSteel);
    });
}

} // namespace
} // namespace vrk
