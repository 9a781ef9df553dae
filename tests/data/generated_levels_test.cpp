// The tile sets and set pieces, as the real generators put them together.
#include "data/flood.h"
#include "engine/random.h"
#include "engine/viewport.h"
#include "support/game_test.h"
#include "world/levels/quests.h"
#include "world/levels/tile_data.h"
#include "world/levels/triggers.h"
#include "world/objects/map_changes.h"
#include "world/town/npc_table.h"

namespace vrk {
namespace {

// Builds dungeon levels from a run of seeds, floods each from the hero's arrival cell and checks
// what the flood can and can't reach. PrepareLevel sets the globals that hold for a whole batch of
// seeds, RollGame then draws one game's level seeds and quests, and CreateLevel builds the map
// from those globals. The quest cells are checked twice, before and after the set piece is rebuilt
// in its opened form. Town gets one flood of its own, checked in both directions.
constexpr uint32_t SinglePlayerSeeds = 100;
constexpr uint32_t Seeds = SinglePlayerSeeds + 10; // the rest are multiplayer games

// The level's number and type go in before the two loaders, which take no arguments. Nothing here
// depends on a seed, so one call serves a whole batch.
void PrepareLevel(int level, int players)
{
    maxPlayers = players;
    setLevelActive = false;
    currentLevel = level;
    levelType = TypeOfLevel(level);
    LoadLvlGFX();
    FillSolidBlockTbls();
}

// Seeding first makes the level seeds depend on the argument alone. A test that wants its own
// quest state or level seed has to set it after this call, which fills them anew.
void RollGame(uint32_t seed)
{
    SetSeed(seed);
    for (uint32_t &levelSeed : levelSeeds)
        levelSeed = static_cast<uint32_t>(NextSeed());
    InitQuests();
}

// Cells that the game counts on, from the corner of the set piece.
struct QuestCells {
    // A quest may have cells in both lists: those in atOnce must be reached before and after the
    // opening, those in onceOpened must be shut off before it and reached after it.
    QuestId quest;
    std::vector<Point> atOnce;
    std::vector<Point> onceOpened;
};

const QuestCells QuestTargets[] = {
    {QuestId::Butcher, {{4, 4}, {5, 5}}, {}},
    {QuestId::KingVadidi, {{12, 7}, {13, 7}}, {}},
    {QuestId::ZudersSign, {{4, 12}, {8, 12}}, {{10, 3}}},
    {QuestId::HallsOfTheBlind, {}, {{5, 5}}},
    {QuestId::Valor, {{9, 24}, {9, 16}, {9, 17}}, {{3, 10}, {15, 10}, {9, 3}}},
    {QuestId::ChamberOfBone, {}, {{6, 7}, {7, 7}}},
    {QuestId::AnvilOfFury, {{11, 11}}, {}},
    {QuestId::Warlord, {}, {{6, 6}, {6, 7}}},
};

// The second list is compared with the flag rather than just expected to be reached, so a room
// that stands open too early fails as surely as one that stays shut.
void ExpectQuestCells(const Flood &flood, bool opened)
{
    for (const QuestCells &targets : QuestTargets) {
        if (!IsQuestOnLevel(targets.quest) || (!IsSinglePlayer() && targets.quest == QuestId::KingVadidi))
            continue;
        for (const Point cell : targets.atOnce)
            EXPECT_TRUE(flood.reaches(SetPieceCell(cell)))
                << "quest " << ToInt(targets.quest) << " at " << cell.x << ", " << cell.y;
        for (const Point cell : targets.onceOpened)
            EXPECT_EQ(flood.reaches(SetPieceCell(cell)), opened)
                << "quest " << ToInt(targets.quest) << " at " << cell.x << ", " << cell.y;
    }
    // The level is tested in the loop's condition, so other levels skip the loop. Quarter 0 is
    // open from the start; the others count as reached only once opened.
    for (size_t quarter = 0; currentLevel == FinalLevel && quarter < finalLevelPiecePositions.size(); ++quarter) {
        const Point inside = CellOfMegaTile(finalLevelPiecePositions[quarter]) + Point{5, 5};
        EXPECT_EQ(flood.reaches(inside), opened || quarter == 0) << "quarter " << quarter;
    }
    if (IsQuestOnLevel(QuestId::PoisonedWater)) {
        EXPECT_TRUE(flood.reaches(questStates[QuestId::PoisonedWater].entrance()));
    }
}

class GeneratedLevelTest : public GameTest, public testing::WithParamInterface<int> {};

TEST_P(GeneratedLevelTest, EveryArrivalStaircaseAndQuestTargetCanBeReached)
{
    const int level = GetParam();
    // True for levels 5, 9 and 13: 5 % 4 is 1, while level 1 is left out by name.
    const bool hasWarp = level % 4 == 1 && level != 1;
    // The first seed that fails ends the loop, so the output names one seed instead of repeating
    // the same fault for many.
    for (uint32_t seed = 1; seed <= Seeds && !HasFailure(); ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        // Seed 1 prepares the single-player batch and seed 101 the multiplayer one; the seeds
        // between reuse what was loaded.
        if (seed == 1 || seed == SinglePlayerSeeds + 1)
            PrepareLevel(level, seed == 1 ? 1 : MaxPlayers);
        RollGame(seed);
        questStates[QuestId::Archbishop].state = QuestStateDone;
        questStates[QuestId::Kavroth].state = QuestStateActive;

        // The map is the same by any entry, so the seeds take turns with the other two.
        const bool byWarp = hasWarp && seed % 2 == 0;
        // Both calls build from the same level seed. The first arrival must be read before the
        // second call moves the view, and the main entry comes last because the floods start from
        // there.
        CreateLevel(byWarp ? EntryTownWarpDown : EntryPrevious);
        const Point otherArrival = ViewCell();
        CreateLevel(EntryMain);
        const Point arrival = ViewCell();

        ExpectQuestCells(Flood(arrival), false);
        // This puts the opened map in place, over the whole plan on the last level and over the
        // set piece elsewhere. The flood above is a temporary made beforehand, and a new one is
        // needed to see the change.
        RebuildMapRect(level == FinalLevel ? WholePlan : SetPieceRect());
        const Flood flood(arrival);
        ExpectQuestCells(flood, true);
        EXPECT_TRUE(level == FinalLevel || flood.reaches(otherArrival)) << "arrival from below or by the warp";
        // The last level is asked about first and has one trigger; levels 5, 9 and 13 have three,
        // and the rest two.
        EXPECT_EQ(triggerCount, level == FinalLevel ? 1 : hasWarp ? 3 : 2);
        for (const Trigger &trigger : ActiveTriggers())
            EXPECT_TRUE(flood.reaches(trigger.cell())) << "trigger " << ToInt(trigger.message);
        // This cell lies near the map's corner, so a flood that gets there has slipped through a
        // gap in the outer walls.
        EXPECT_FALSE(flood.reaches({2, 2})) << "the level leaks";
    }
}

// Range leaves out its end, so the levels run from 1 to LevelCount - 1.
INSTANTIATE_TEST_SUITE_P(Dungeon, GeneratedLevelTest, testing::Range(1, LevelCount));

using CatacombsSeedTest = GameTest;

TEST_F(CatacombsSeedTest, AHallThatNeverArrivesStartsTheLevelAfresh)
{
    PrepareLevel(8, 1);
    RollGame(1);
    // Replaces the seed that RollGame has just drawn, so it has to stand between that call and
    // CreateLevel.
    levelSeeds[currentLevel] = 217310033;
    CreateLevel(EntryMain);
    EXPECT_EQ(triggerCount, 2);
}

using TownTest = GameTest;

TEST_F(TownTest, EveryoneAndEveryWayDownCanBeReached)
{
    StartGame({.multiplayer = true}); // all ways are open
    const Flood flood(hero().cell());
    for (const TownNpcDef &npc : townNpcDefs)
        EXPECT_TRUE(flood.reaches(npc.cell) && flood.reachesBeside(npc.cell)) << npc.name;
    std::vector<Point> cells = {{75, 68}, {77, 70}, {75, 70}, {77, 68},      {25, 31},
                                {55, 63}, {62, 64}, {55, 80}, TownStairsCell};
    for (const CowPlace &cow : cowPlaces)
        cells.push_back(cow.cell);
    for (const TownWarp &warp : TownWarps)
        cells.insert(cells.end(), {warp.cell, warp.arrival});
    // Each portal has two cells, two columns on from the last portal's: portal 1 gives 59, 40 and
    // 60, 41.
    for (int portal = 0; portal < MaxPlayers; ++portal)
        cells.insert(cells.end(), {{57 + 2 * portal, 40}, {58 + 2 * portal, 41}});
    for (const Point cell : cells)
        EXPECT_TRUE(flood.reaches(cell)) << cell.x << ", " << cell.y;
    // The reverse check: nothing outside the rectangle may be reached. ASSERT stops at the first
    // stray cell, where EXPECT could print thousands.
    for (const Point cell : PointsIn(WholeMap))
        ASSERT_TRUE(Rect::Spanning({10, 10}, {85, 85}).contains(cell) || !flood.reaches(cell))
            << cell.x << ", " << cell.y;
}

} // namespace
} // namespace vrk
