/*
 * Plays out talks in town and checks the shops, speeches, quests and rewards that come of them.
 * TalkTo puts the hero on a free cell beside somebody, sends the same command as a click would and
 * runs two ticks, after which a test reads the global state. Begin and Carry prepare a quest and
 * the item it asks for. The last test also saves and restarts, because gossip and the usable item
 * bases live in tables shared by one hero and the next.
 */
#include <algorithm>

#include "net/send.h"
#include "port/audio.h"
#include "saves/saved_game.h"
#include "support/game_test.h"
#include "support/stage.h"
#include "ui/cursor.h"
#include "ui/shops/shop_page.h"
#include "ui/speech.h"
#include "world/items/floor_items.h"
#include "world/items/inventory.h"
#include "world/levels/map.h"
#include "world/levels/quests.h"
#include "world/players/player_grid.h"
#include "world/sounds/sounds.h"
#include "world/town/npc_talk.h"
#include "world/town/town_npc.h"

namespace vrk {
namespace {

class TownTest : public GameTest {
protected:
    void SetUp() override { StartGame(); }

    // The kind must be in the table, as a miss gives the index just past its end. Slots are looked
    // up at each use and not kept, since the people in town can change when it is loaded.
    static int SlotOf(TownNpcKind kind)
    {
        return static_cast<int>(std::ranges::find(townNpcs, kind, &TownNpc::kind) - townNpcs.begin());
    }

    static void StandBeside(TownNpcKind kind)
    {
        // Speech and page are reset first, so that what a test sees afterwards comes from the new
        // talk.
        StopSpeech();
        shopPage = ShopPage::None;
        for (const Direction side : AllDirections) {
            if (PlrPosOK(myPlayerIndex, townNpcs[SlotOf(kind)].cell() + side))
                return PlaceHero(townNpcs[SlotOf(kind)].cell() + side);
        }
        FAIL() << "walled in";
    }

    static void TalkTo(TownNpcKind kind)
    {
        StandBeside(kind);
        SendCellCommand(CommandId::CmdTalkTo, townNpcs[SlotOf(kind)].cell(), {SlotOf(kind)});
        RunTicks(2);
    }

    // Returns the entry in the table itself, so a test can go on reading the state through it
    // while talks and loaded games change it.
    static Quest &Begin(QuestId id)
    {
        Quest &quest = questStates[id];
        quest.state = QuestStateWaiting;
        quest.var2 = 0;
        return quest;
    }

    static void Carry(ItemBase base) { ASSERT_TRUE(StowInPack(myPlayerIndex, PlainItem(base))); }
    static SpeechId MushroomGossip(TownNpcKind kind) { return townNpcGossip[kind][QuestId::BlackMushroom]; }
};

TEST_F(TownTest, EveryoneWithAShopGreetsAndOpensIt)
{
    hero().levelsVisited[TownLevel] = true;
    const std::pair<TownNpcKind, ShopPage> pages[] = {
        {TownNpcKind::Smith, ShopPage::Smith},     {TownNpcKind::Healer, ShopPage::Healer},
        {TownNpcKind::Tavern, ShopPage::Tavern},   {TownNpcKind::Storyteller, ShopPage::Storyteller},
        {TownNpcKind::Drunk, ShopPage::Drunk},     {TownNpcKind::Witch, ShopPage::Witch},
        {TownNpcKind::Barmaid, ShopPage::Barmaid}, {TownNpcKind::Boy, ShopPage::Boy},
        {TownNpcKind::Cow, ShopPage::None},
    };
    for (const auto &[kind, page] : pages) {
        TalkTo(kind);
        // For the cow, None is a real result: StandBeside has already closed the page the boy
        // opened.
        EXPECT_EQ(shopPage, page);
    }
}

TEST_F(TownTest, NobodyShowsAFrameThatHisFileLacks)
{
    for (int tick = 0; tick < 900; tick++) {
        UpdateTownNpcs();
        // Only the first townNpcCount entries are in use, and the rest of the table need not hold
        // frames.
        for (const TownNpc &npc : std::span(townNpcs).first(townNpcCount))
            ASSERT_TRUE(npc.animFrames.hasFrame(npc.frame)) << npc.name;
    }
}

TEST_F(TownTest, TheEighthClickOnACowMakesTheHeroRemarkOnIt)
{
    audioOpened = true;
    TalkTo(TownNpcKind::Barmaid); // A greeting starts the count afresh.
    const Sfx remark = HeroSound(HeroLine::CowRemark1, hero().heroClass);
    for (int click = 1; click <= 8; click++) {
        RunTicks(30);
        TalkTo(TownNpcKind::Cow);
        // Checked at each click, so a remark that comes early fails as well as one that does not
        // come.
        EXPECT_EQ(IsSoundEffectPlaying(remark), click == 8) << click;
    }
}

TEST_F(TownTest, TheTownsmanTellsHisTaleDiesAndIsGoneOnceAvenged)
{
    Quest &quest = Begin(QuestId::Butcher);
    // The town is loaded again after the quest has been set, because that is when it is decided
    // whether the townsman lies there. With him there are 12 people, without him 11.
    GoToLevel(TownLevel);
    ASSERT_EQ(townNpcCount, 12);
    const TownNpc &townsman = townNpcs[SlotOf(TownNpcKind::DeadGuy)];
    TalkTo(TownNpcKind::DeadGuy);
    EXPECT_TRUE(quest.logged && speechActive);
    EXPECT_STREQ(townsman.name, "Wounded Townsman");

    // Stepping two cells away ends the speech on the next tick, and with it the townsman's life.
    PlaceHero(townsman.cell() + Point{2, 0});
    RunTicks(1);
    EXPECT_FALSE(speechActive);
    EXPECT_STREQ(townsman.name, "Slain Townsman");

    quest.state = QuestStateDone;
    GoToLevel(TownLevel);
    EXPECT_EQ(townNpcCount, 11);
}

TEST_F(TownTest, AnErrandIsToldFirstAndPaidOnlyWhenTheRewardHasRoom)
{
    const Quest &quest = Begin(QuestId::MagicRock);
    hero().levelsVisited[4] = true;
    Carry(ItemBase::MagicRock);
    TalkTo(TownNpcKind::Smith);
    // The rock is in the pack already, yet the first talk only sets the errand going and takes
    // nothing.
    EXPECT_EQ(quest.state, QuestStateActive);

    // The one free place goes to the item in the hand.
    LitterFloor(1);
    Hold(PlainItem(ItemBase::Cap));
    // The cap drops into the last free place, which leaves none for the reward. The smith must
    // then keep from taking the rock, or the hero would lose it for nothing.
    TalkTo(TownNpcKind::Smith);
    EXPECT_EQ(CountOnFloor(ItemBase::Cap), 1);
    EXPECT_EQ(CountCarried(ItemBase::MagicRock), 1);

    // Frees one place on the floor, and the same talk now goes through.
    RemoveFloorItem(floorItemList[0]);
    TalkTo(TownNpcKind::Smith);
    EXPECT_EQ(quest.state, QuestStateDone);
    EXPECT_EQ(CountCarried(ItemBase::MagicRock), 0);
    EXPECT_EQ(CountOnFloor(ItemBase::EmpyreanBand), 1);
}

TEST_F(TownTest, TwoGiftsOfOneTalkLieOnCellsOfTheirOwn)
{
    // Both quests are set so that the healer owes something for each: the water is cured, and the
    // brain is in the pack.
    Begin(QuestId::PoisonedWater).state = QuestStateDone;
    Begin(QuestId::BlackMushroom).state = QuestStateActive;
    questStates[QuestId::BlackMushroom].speech = SpeechId::MushroomReceived;
    hero().levelsVisited[1] = true;
    Carry(ItemBase::Brain);
    TalkTo(TownNpcKind::Healer);
    ASSERT_EQ(floorItemCount, 2);
    // The map holds one item to a cell. Had both gifts landed on the same one, its entry would
    // name only one of them and the other would fail here.
    for (const int index : FloorItemIndices())
        EXPECT_EQ(OccupantIndex(itemMap[items[index].cell()]), index);
}

TEST_F(TownTest, TheMushroomQuestOutlivesARestartAndDoesNotReachTheNextHero)
{
    const Quest &quest = Begin(QuestId::BlackMushroom);
    Carry(ItemBase::FungalTome);
    TalkTo(TownNpcKind::Witch);
    EXPECT_EQ(quest.var1, MushroomStage::TomeGiven);
    Carry(ItemBase::BlackMushroom);
    TalkTo(TownNpcKind::Witch);
    SaveCurrentGame();

    // Another hero begins in the same run of the program, so what the first one changed in the
    // shared tables must be back at its starting values.
    StartGame({.name = "Next"});
    EXPECT_EQ(MushroomGossip(TownNpcKind::Witch), SpeechId::WitchOnMushroom);
    EXPECT_EQ(MushroomGossip(TownNpcKind::Healer), SpeechId::None);

    ContinueSavedGame();
    // After loading, the gossip has to match the stage the saved quest had reached: the witch has
    // had her mushroom, and the healer now speaks of it.
    EXPECT_EQ(MushroomGossip(TownNpcKind::Witch), SpeechId::None);
    EXPECT_EQ(MushroomGossip(TownNpcKind::Healer), SpeechId::HealerOnMushroom);
    Carry(ItemBase::Brain);
    TalkTo(TownNpcKind::Healer);
    ASSERT_EQ(CountOnFloor(ItemBase::SpectralElixir), 1);
    SendItemCommand(CommandId::CmdRequestAutoTake, 0, 0, floorItemList[0]);
    RunTicks(1);
    // Having the elixir in the pack is not enough. Its base becomes usable only through the talk
    // with the witch that ends the quest.
    EXPECT_FALSE(IsUsableBase(ItemBase::SpectralElixir));
    TalkTo(TownNpcKind::Witch);
    EXPECT_EQ(quest.state, QuestStateDone);
    SaveCurrentGame();

    StartGame({.name = "Next"});
    EXPECT_FALSE(IsUsableBase(ItemBase::SpectralElixir));
    ContinueSavedGame();
    // Whether a base is usable holds for the base and not for the one item, so it must be set
    // again from the saved game, just as it was cleared for the new hero.
    EXPECT_TRUE(IsUsableBase(ItemBase::SpectralElixir));
    EXPECT_EQ(CountCarried(ItemBase::SpectralElixir), 1);
}

} // namespace
} // namespace vrk
