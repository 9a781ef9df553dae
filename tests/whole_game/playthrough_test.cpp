// A strong hero plays a new game to its end, and is never moved or let through by hand.
#include "game/session_state.h"
#include "support/game_test.h"
#include "support/main_quest.h"
#include "whole_game/seeds.h"
#include "world/items/inventory.h"
#include "world/levels/map.h"
#include "world/levels/quests.h"

namespace vrk {
namespace {

class PlaythroughTest : public GameTest, public testing::WithParamInterface<HeroClass> {
protected:
    void play(uint32_t seed)
    {
        StartGame({.heroClass = GetParam(), .seed = seed});
        port.cinematics.clear();
        player = {};
        player.makeStrong();
        greetTheTown();
        for (int level = 1; level < FinalLevel && player.travelTo(level); level++) {
            plunder();
            if (level % 4 == static_cast<int>(seed % 4))
                saveAndReload();
            if (level == FirstCavesLevel)
                goHomeAndBack();
        }
        SlayRodivur(player);
        player.travelTo(FinalLevel);
        PullFinalLevers(player);
        if (FindLiveMonster(MonsterKind::DarkLord) != nullptr)
            saveAndReload();
        SlayKavroth(player);
    }

    void greetTheTown()
    {
        using enum TownNpcKind;
        for (const TownNpcKind npc : {Storyteller, Smith, Tavern, Healer})
            player.talkTo(npc);
    }

    void plunder()
    {
        player.killAll();
        player.operateAll(
            [](const DungeonObject &object) { return !object.isDoor && object.kind != ObjectKind::VileStand; });
        player.pickUpAll([](const ItemInstance &item) { return item.isGold() || CanGoInBelt(item); });
    }

    void saveAndReload()
    {
        if (!player.save())
            return;
        const Grid<int32_t> pieces = pieceMap;
        const Point cell = hero().cell();
        player.wait(20);
        player.load();
        EXPECT_TRUE(pieceMap == pieces) << "on level " << currentLevel;
        EXPECT_EQ(hero().cell(), cell);
    }

    void goHomeAndBack()
    {
        player.takeStairs(MessageId::TownShortcutUp);
        player.takeStairs(MessageId::TownShortcutDown, FirstCavesLevel);
    }

    ScriptedPlayer player;
};

TEST_P(PlaythroughTest, ANewGameCanBePlayedToItsEnding)
{
    const uint32_t usual = ToInt(GetParam()) + 1;
    const SeedRange seeds = SeedsToPlay({usual, usual});
    for (uint32_t seed = seeds.first; seed <= seeds.last; seed++) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        play(seed);
        EXPECT_EQ(player.trouble, "") << player.scene;
        std::printf("seed %u: level %d after %d ticks\n", seed, hero().charLevel, player.ticksPlayed);
        StopGame();
        EXPECT_EQ(std::count(port.cinematics.begin(), port.cinematics.end(), "gendata\\Kavrend.smk"),
                  player.trouble.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(EachClass, PlaythroughTest,
                         testing::Values(HeroClass::Warrior, HeroClass::Rogue, HeroClass::Sorcerer));

} // namespace
} // namespace vrk
