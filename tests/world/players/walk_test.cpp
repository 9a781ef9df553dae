/*
 * Walks the hero about the stage tick by tick and checks that his animation, the view, his light
 * and his marks on the map agree. MarkedCells gathers the cells that claim a player, through
 * playerMap or through the flag for a player drawn there, so a leftover of either kind shows up as
 * an extra cell. DrawnPosition works out where he appears on the screen. Other tests break a walk
 * off by a blow or an obstacle, take it to the corners of the map, or clear one player's marks
 * among another's.
 */
#include "base/text.h"
#include "engine/viewport.h"
#include "net/send.h"
#include "support/game_test.h"
#include "support/stage.h"
#include "world/levels/lighting.h"
#include "world/levels/map.h"
#include "world/objects/object.h"
#include "world/players/player_grid.h"
#include "world/players/player_modes.h"

namespace vrk {
namespace {

class WalkTest : public GameTest {
protected:
    static std::vector<Point> MarkedCells()
    {
        std::vector<Point> cells;
        for (const Point cell : PointsIn(WholeMap)) {
            if (playerMap[cell] != 0 || cellFlags[cell].has(CellFlag::PlayerDrawnHere))
                cells.push_back(cell);
        }
        return cells;
    }

    // Where the hero is drawn, in pixels from the middle of the view.
    static Point DrawnPosition()
    {
        // During Walk3 the hero is drawn from his side cell, so his offset counts from there and
        // not from the cell he holds.
        const Point cell = (hero().mode == PlayerMode::Walk3 ? hero().sideCell() : hero().cell()) - ViewCell();
        // A cell further along x lies 32 pixels right and 16 down, one further along y 32 left and
        // 16 down. The hero's offset and the scroll of the view are added, and while the view
        // follows him the sum is zero.
        return Point{32 * (cell.x - cell.y), 16 * (cell.x + cell.y)} + hero().offset() + viewScroll.offset;
    }
};

TEST_F(WalkTest, EachClassWalksEveryWayWithViewAndLightAndLeavesNoMarks)
{
    for (const HeroClass heroClass : EnumValues<HeroClass>()) {
        StartGame({.heroClass = heroClass, .level = 1, .name = Format("Walker%d", ToInt(heroClass))});
        ClearStage();
        for (const Direction direction : AllDirections) {
            SCOPED_TRACE(Format("class %d, direction %d", ToInt(heroClass), ToInt(direction)));
            const Point goal = hero().cell() + Step(direction) * 2;
            SendCellCommand(CommandId::CmdWalkTo, goal);
            // Two steps of eight ticks each and one tick more: after each of these 17 he is still
            // walking, and the eighteenth finds him standing.
            for (int tick = 0; tick < 1 + 2 * 8; tick++) {
                RunTicks(1);
                ASSERT_TRUE(hero().isWalking());
                ASSERT_EQ(hero().direction, direction);
                ASSERT_EQ(hero().animData, hero().walkAnim[direction]);
                ASSERT_EQ(DrawnPosition(), Point{});
            }
            RunTicks(1);
            EXPECT_EQ(hero().mode, PlayerMode::Stand);
            EXPECT_EQ(hero().direction, direction);
            EXPECT_EQ(ViewCell(), goal);
            EXPECT_EQ(lightSources[hero().lightId].cell(), goal);
            EXPECT_EQ(lightMap[goal], 0);
            // The cells claimed on the way must have been given up, leaving the goal alone.
            EXPECT_EQ(MarkedCells(), std::vector{goal});
        }
    }
}

TEST_F(WalkTest, ABlowInMidStepGivesUpEveryClaim)
{
    StartGame({.level = 1});
    ClearStage();
    for (const Direction direction : AllDirections) {
        SendCellCommand(CommandId::CmdWalkTo, hero().cell() + direction);
        // Four ticks are about half of a step, so the blow falls while the hero is between two
        // cells.
        RunTicks(4);
        StartPlrHit(myPlayerIndex, 0, true);
        // Looked at before another tick runs, so the marks must be gone as soon as StartPlrHit
        // returns.
        EXPECT_EQ(MarkedCells(), std::vector{hero().cell()}) << ToInt(direction);
        ASSERT_TRUE(RunUntil([] { return hero().mode == PlayerMode::Stand; }, 20));
    }
}

TEST_F(WalkTest, AWayThatClosesStopsTheHeroAndForgetsWhatHeCameFor)
{
    StartGame({.level = 1});
    ClearStage();
    const DungeonObject *chest = CreateObject(ObjectKind::SmallChest, StageCentre + Point{5, 0});
    SendCellCommand(CommandId::CmdOperateObject, chest->cell(), {ObjIndex(chest->cell())});
    RunTicks(2);
    // The barrel lands on the straight way to the chest once the walk has begun. The remaining
    // ticks let the step under way finish, and the next one finds its cell taken.
    CreateObject(ObjectKind::Barrel, StageCentre + Point{2, 0});
    RunTicks(8);
    EXPECT_EQ(hero().mode, PlayerMode::Stand);
    // Were the action kept, the hero would still mean to open a chest he never reached.
    EXPECT_EQ(hero().destAction, DestinationAction::None);
}

TEST_F(WalkTest, TheEdgeOfTheMapRefusesAStepAndTakesABlow)
{
    StartGame({.level = 1});
    ClearStage();
    for (const Point corner :
         {Point{0, 0}, Point{0, MapSize - 1}, Point{MapSize - 1, 0}, Point{MapSize - 1, MapSize - 1}}) {
        // The corner gets the floor of the stage's centre, so that the hero can stand there
        // whatever the level had in that place.
        pieceMap[corner] = pieceMap[StageCentre];
        PlaceHero(corner);
        for (const Direction direction : AllDirections) {
            if (IsOnMap(corner + direction))
                continue;
            EXPECT_FALSE(PlrDirOK(myPlayerIndex, direction));
            // The blow is aimed at a cell outside the map, and has to run its course and end in
            // standing all the same.
            StartAttack(myPlayerIndex, direction);
            ASSERT_TRUE(RunUntil([] { return hero().mode == PlayerMode::Stand; }, 30));
        }
    }
}

TEST_F(WalkTest, ClearingAPlayerTakesItsMarksFromTheWholeMapAndLeavesTheOthers)
{
    StartGame({.level = 1});
    ClearStage();
    // A negative entry is a sideways step, drawn from one of the cells below.
    const auto mark = [](int pnum, Point cell, bool sideways) {
        // The entry is the player's number plus one, as 0 means nobody: player 1 is 2 when
        // standing and -2 when stepping sideways.
        playerMap[cell] = static_cast<int8_t>(sideways ? -(pnum + 1) : pnum + 1);
        for (const Direction below : {Direction::SouthEast, Direction::SouthWest}) {
            if (sideways && IsOnMap(cell + below))
                cellFlags[cell + below].set(CellFlag::PlayerDrawnHere);
        }
    };
    mark(2, {0, 1}, false);
    mark(2, {MapSize - 1, 40}, true);
    // Taken before player 1 leaves any mark, so it is exactly what must remain after the clearing.
    const std::vector<Point> others = MarkedCells();
    for (const Point cell : {Point{0, 0}, Point{MapSize - 1, MapSize - 1}, Point{60, 0}})
        mark(1, cell, true);
    mark(1, {0, MapSize - 1}, false);

    ClearPlrFromGrid(1);
    EXPECT_EQ(MarkedCells(), others);
}

} // namespace
} // namespace vrk
