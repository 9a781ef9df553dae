// How hard the game is for heroes who get no help.
#include <algorithm>
#include <array>
#include <vector>

#include "support/game_test.h"
#include "support/main_quest.h"
#include "whole_game/adventurer.h"
#include "whole_game/seeds.h"
#include "world/running_game.h"

namespace vrk {
namespace {

class BalanceTest : public GameTest, public testing::WithParamInterface<HeroClass> {};

TEST_P(BalanceTest, ANewHeroClearsTheFirstLevelInMostGames)
{
    const SeedRange seeds = SeedsToPlay({1, 5});
    int played = 0;
    int cleared = 0;
    for (uint32_t seed = seeds.first; seed <= seeds.last; seed++, played++) {
        StartGame({.heroClass = GetParam(), .seed = seed});
        Adventurer adventurer(Adventurer::Outfit::Plain);
        const bool survived = adventurer.goDownTo(1) && adventurer.clearLevel();
        cleared += survived;
        EXPECT_TRUE(survived || hero().isDead()) << "The hero " << adventurer.player.trouble << adventurer.player.scene;
        std::printf("seed %u: %d trips to town, level %d %s\n", seed, adventurer.tripsToTown, hero().charLevel,
                    adventurer.player.trouble.c_str());
    }
    std::printf("cleared %d of %d\n", cleared, played);
    EXPECT_GT(2 * cleared, played);
}

// Tries again from the saved game, as a player would, and returns how often it went wrong.
int RetryFromSave(Adventurer &adventurer, const std::function<bool()> &attempt)
{
    constexpr int MaxFailures = 6;
    ScriptedPlayer &player = adventurer.player;
    player.save();
    int failures = 0;
    while (!attempt() && ++failures < MaxFailures) {
        std::printf("! %s%s\n", player.trouble.c_str(), player.scene.c_str());
        player.trouble.clear();
        player.load();
        adventurer.hesitation = failures;
    }
    adventurer.hesitation = 0;
    return failures;
}

// What one level cost the heroes who got to it; the medians are of those who cleared it.
struct LevelCost {
    int reached = 0;
    int cleared = 0;
    int failedTries = 0;
    std::vector<int> potions;
    std::vector<int> trips;
};

int Median(std::vector<int> values)
{
    if (values.empty())
        return 0;
    const auto middle = values.begin() + values.size() / 2;
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

void PrintLevelCosts(const std::array<LevelCost, FinalLevel + 1> &costs, int firstLevel)
{
    std::printf("level  reached  cleared  failed tries  potions  trips\n");
    for (int level = firstLevel; level <= FinalLevel && costs[level].reached > 0; level++) {
        const LevelCost &cost = costs[level];
        std::printf("%5d  %7d  %7d  %12d  %7d  %5d\n", level, cost.reached, cost.cleared, cost.failedTries,
                    Median(cost.potions), Median(cost.trips));
    }
}

// With DUSKHOLLOW_DEPTH=16 this surveys what each level costs, for whoever changes the tables: a level is a fair step
// when most of the heroes who cleared the one above clear it too, at a cost that grows little by little. The hero
// walks into every pack in the open, so he gives out sooner than a player would. With DUSKHOLLOW_UNHELPED_FROM=N he
// is sheltered on the levels above N, which shows what level N asks of one who got there with what those gave him.
TEST_P(BalanceTest, AHeroWhoUsesLootAndShopsMakesHisWayDown)
{
    const auto levelAsked = [](const char *name, int usual) {
        const char *asked = std::getenv(name);
        return asked != nullptr ? std::clamp(std::atoi(asked), 1, FinalLevel) : usual;
    };
    const int depth = levelAsked("DUSKHOLLOW_DEPTH", 1);
    const int firstUnhelped = levelAsked("DUSKHOLLOW_UNHELPED_FROM", 1);
    const SeedRange seeds = SeedsToPlay({1, 1});
    std::array<LevelCost, FinalLevel + 1> costs;
    for (uint32_t seed = seeds.first; seed <= seeds.last; seed++) {
        StartGame({.heroClass = GetParam(), .seed = seed});
        Adventurer adventurer(Adventurer::Outfit::BestHeCanGet);
        ScriptedPlayer &player = adventurer.player;
        for (int level = 1; level <= depth && player.trouble.empty(); level++) {
            player.potionsDrunk = adventurer.tripsToTown = 0;
            player.sheltered = level < firstUnhelped;
            int deaths = 0;
            if (level == FinalLevel)
                deaths += RetryFromSave(adventurer,
                                        [&] { return adventurer.goDownTo(ArchbishopLevel) && SlayRodivur(player); });
            deaths += RetryFromSave(adventurer, [&] { return adventurer.goDownTo(level) && adventurer.clearLevel(); });
            if (level == FinalLevel && player.trouble.empty())
                player.waitUntil([] { return !gameLoopRunning; }, "the game end");
            LevelCost &cost = costs[level];
            cost.reached++;
            cost.failedTries += deaths;
            if (player.trouble.empty()) {
                cost.cleared++;
                cost.potions.push_back(player.potionsDrunk);
                cost.trips.push_back(adventurer.tripsToTown);
            }
            std::printf(
                "seed %u level %d: deaths %d trips %d potions %d, character level %d life %d armour %d gold %d %s\n",
                seed, level, deaths, adventurer.tripsToTown, player.potionsDrunk, hero().charLevel,
                hero().maxHitPoints / OnePoint, hero().armourClass(), hero().gold, player.trouble.c_str());
            if (level < FinalLevel && player.trouble.empty())
                RetryFromSave(adventurer, [&] { return IsInTown() || adventurer.goHome(); });
        }
        EXPECT_EQ(player.trouble, "") << "seed " << seed;
    }
    PrintLevelCosts(costs, firstUnhelped);
}

INSTANTIATE_TEST_SUITE_P(EachClass, BalanceTest, EachHeroClass(), HeroClassName);

} // namespace
} // namespace vrk
