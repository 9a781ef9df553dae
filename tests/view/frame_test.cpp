/*
 * Draws the level view and the whole screen, then compares the pixels. The buffer is filled with a
 * colour that no picture uses before a view is drawn, so a spot that was missed can be counted,
 * and two such views are equal only if the same things were painted. Tests put figures, items and
 * flags straight into the maps and draw again without running the game, so a difference comes from
 * that one change. Many of these values are globals and are put back by the test or the fixture.
 */
#include "view/frame.h"

#include <algorithm>
#include <numeric>
#include <vector>

#include "engine/draw_state.h"
#include "engine/light_table.h"
#include "support/game_test.h"
#include "ui/cursor.h"
#include "ui/panel_state.h"
#include "view/compose.h"
#include "view/map_cell.h"
#include "world/items/floor_items.h"
#include "world/levels/map.h"
#include "world/monsters/monster.h"
#include "world/players/player_walk.h"
#include "world/running_game.h"

namespace vrk {
namespace {

// No art uses this colour, and no light table gives it.
constexpr uint8_t Unpainted = 255;
constexpr Rect View{0, 0, ScreenWidth, ViewHeight};

class FrameTest : public GameTest {
protected:
    using Pixels = std::vector<uint8_t>;

    // The zoom setting is global. Resetting it here also covers a test that a fatal assertion
    // ended early.
    ~FrameTest() override { unzoomedView = true; }

    // Copies whole rows, so an area must lie within the width of the screen.
    static Pixels Copy(Rect area)
    {
        Pixels pixels;
        for (int y = area.y; y < area.y + area.height; ++y) {
            const uint8_t *row = backBuffer + BufferOffset(ScreenToBuffer({area.x, y}));
            pixels.insert(pixels.end(), row, row + area.width);
        }
        return pixels;
    }

    static Pixels DrawnView(Rect area = View)
    {
        // Fills the entire buffer and not just the view, so nothing of an earlier frame can pass
        // for a painted pixel.
        std::fill_n(backBuffer, BufferPitch * BufferRows, Unpainted);
        DrawLevelView(ViewCell());
        return Copy(area);
    }

    static int Count(const Pixels &pixels, uint8_t colour)
    {
        return static_cast<int>(std::ranges::count(pixels, colour));
    }

    // The middle of an open stretch of floor, which the hero can leave in every direction.
    static Point OpenGround()
    {
        for (const Point cell : PointsIn({20, 20, 72, 72})) {
            bool open = true;
            // Solid cells, objects and monsters within two cells rule a place out, which leaves
            // room for the two steps walked from it.
            for (const Point near : PointsAround(cell, 2))
                open = open && !IsCellSolid(near) && objectMap[near] == 0 && monsterMap[near] == 0;
            if (open)
                return cell;
        }
        // No open place was found; the hero's own cell is returned without having been tested.
        return hero().cell();
    }
};

// The view is never cleared, so a pixel that a frame misses is a trail.
TEST_F(FrameTest, EveryPixelOfTheViewIsPaintedWhileWalkingAnyWay)
{
    StartGame();
    for (const int level : {0, 1, 5, 9, 13}) {
        if (level != 0)
            GoToLevel(level);
        const Point start = OpenGround();
        // Keeps only the slots reserved for golems, so no monster gets in the way of the walk or
        // ends it.
        activeMonsterCount = std::min(activeMonsterCount, GolemSlots);
        for (const Direction direction : AllDirections) {
            PlaceHero(start);
            MakePlrPath(myPlayerIndex, start + Step(direction) * 2, PathEnd::OnTarget);
            for (int tick = 0; tick < 18; ++tick) {
                RunTicks(1);
                // The six layouts combine two zoom settings with no panel, the quest log or the
                // spell book. Level 5 at tick 2 gives 7 % 6 = 1: unzoomed with the quest log, so
                // only the right half, from x 320, is checked.
                const int layout = (tick + level) % 6;
                unzoomedView = layout < 3;
                questLogOpen = layout % 3 == 1;
                spellBookOpen = layout % 3 == 2;
                const Rect free{questLogOpen ? 320 : 0, 0, layout % 3 == 0 ? 640 : 320, ViewHeight};
                ASSERT_EQ(Count(DrawnView(free), Unpainted), 0)
                    << "level " << level << ", direction " << ToInt(direction) << ", tick " << tick << ", layout "
                    << layout;
                // Closed before the next tick, so that the panels are open while drawing but not
                // while the hero walks.
                questLogOpen = spellBookOpen = false;
            }
            // Without this check a blocked hero would pass, having never been drawn between two
            // cells.
            ASSERT_NE(hero().cell(), start);
        }
    }
}

TEST_F(FrameTest, TheTownsEdgeNeverComesIntoView)
{
    StartGame();
    for (const Point cell : PointsIn(WholeMap)) {
        // Cells that have something solid next to them towards larger x or y are the last ones on
        // that side where the hero can stand.
        const bool outermost = IsCellSolid(cell + Point{1, 0}) || IsCellSolid(cell + Point{0, 1});
        if (pieceMap[cell] == 0 || IsCellSolid(cell) || !outermost || std::max(cell.x, cell.y) < 83)
            continue;
        SetViewCell(cell);
        ASSERT_EQ(Count(DrawnView(), Unpainted), 0) << cell.x << ", " << cell.y;
    }
}

TEST_F(FrameTest, TheCursorReachesTheScreenButLeavesTheBackBuffer)
{
    StartGame();
    RunFrames(1);
    const Rect screen{0, 0, ScreenWidth, ScreenHeight};
    const Pixels bare = Copy(screen);
    // The second cursor is the picture of a held item, so the hero has to hold one.
    hero().heldItem = hero().bodyItems[BodySlot::LeftHand];
    for (const CursorId cursor : {CursorId::Hand, CursorOfItem(hero().heldItem.graphic)}) {
        for (const Point pointer : {Point{0, 0}, Point{300, 400}, Point{610, 430}}) {
            SetCursorGraphic(cursor);
            pointerX = pointer.x;
            pointerY = pointer.y;
            PresentGameScreen();
            // The cursor must appear on the presented screen while the buffer stays as it was;
            // otherwise the next frame would show its old place.
            EXPECT_FALSE(std::ranges::equal(port.screen, bare));
            EXPECT_TRUE(Copy(screen) == bare);
        }
    }
    SetCursorGraphic(CursorId::None);
    PresentGameScreen();
    EXPECT_TRUE(std::ranges::equal(port.screen, bare)) << "the cursor left a trail";
}

TEST_F(FrameTest, AMonsterOutOfSightShowsOnlyToInfravision)
{
    StartGame({.level = 1});
    PlaceHero(OpenGround());
    const Point cell = hero().cell() + Point{2, -2};
    const Pixels empty = DrawnView();
    // Borrows the type of the level's first ordinary monster, because that type is already loaded.
    const int index = AddMonster(Direction::South, monsters[activeMonsterList[GolemSlots]].typeIndex, cell);
    const Pixels seen = DrawnView();
    EXPECT_NE(seen, empty);

    constexpr uint8_t Outline = 233;
    hoverMonster = index;
    // The colour of the outline may also occur in the scene, so the count is compared with that of
    // the view without hovering.
    EXPECT_GT(Count(DrawnView(), Outline), Count(seen, Outline) + 50);
    monsters[index].animFrame = 99;
    EXPECT_EQ(DrawnView(), empty) << "a frame that does not exist was outlined";
    monsters[index].animFrame = 1;
    hoverMonster = NoHover;

    // The monster stays where it is; only the light on its cell is taken away.
    cellFlags[cell].clear(CellFlag::Lit);
    EXPECT_EQ(DrawnView(), empty);
    hero().infravision = true;
    const Pixels sensed = DrawnView();
    EXPECT_NE(sensed, empty);
    // Infravision shows the monster in other colours than light does.
    EXPECT_NE(sensed, seen);
}

TEST_F(FrameTest, AnotherPlayerShowsOnlyInSightAndLiesThereWhileDead)
{
    StartGame({.level = 1});
    PlaceHero(OpenGround());
    const Point cell = hero().cell() + Point{2, -2};
    const Pixels empty = DrawnView();
    // The second player is set up by hand and borrows the hero's animation, so there is a picture
    // to draw.
    Player &other = players[1];
    other.active = true;
    other.dungeonLevel = currentLevel;
    other.setCell(cell);
    other.setOffset({});
    other.animData = hero().animData;
    other.animFrame = 1;
    other.animWidth = hero().animWidth;
    other.animXOffset = hero().animXOffset;
    other.manaShieldActive = false;
    // The map stores the player's index plus one, since 0 means that nobody is there.
    playerMap[cell] = 2;
    const Pixels standing = DrawnView();
    EXPECT_NE(standing, empty);
    other.manaShieldActive = true;
    EXPECT_NE(DrawnView(), standing);
    other.manaShieldActive = false;

    cellFlags[cell].clear(CellFlag::Lit);
    EXPECT_EQ(DrawnView(), empty);
    // A dead player is no longer in playerMap; the flag on the cell is what gets them drawn. Their
    // animation was not changed, so the picture must equal the one of them standing.
    cellFlags[cell].set({CellFlag::Lit, CellFlag::DeadPlayer});
    playerMap[cell] = 0;
    other.hitPoints = 0;
    EXPECT_EQ(DrawnView(), standing);
    // Drawing may remove the flag, as it does below for a player who has left, so a second view is
    // needed.
    EXPECT_EQ(DrawnView(), standing) << "drawing the dead took their mark away";
    other.active = false;
    EXPECT_EQ(DrawnView(), empty);
    EXPECT_FALSE(cellFlags[cell].has(CellFlag::DeadPlayer));
}

// The sanitizers are the judge: a figure looks at the cells behind it and to its left.
TEST_F(FrameTest, FiguresInTheMapsCornersReadNothingBeyondIt)
{
    StartGame({.level = 1});
    hero().overlapFlag = 2;
    for (const Point cell : {Point{0, 0}, Point{0, MapSize - 1}}) {
        playerMap[cell] = 1;
        cellFlags[cell].set({CellFlag::Lit, CellFlag::PlayerDrawnHere, CellFlag::MonsterDrawnHere});
        // The cell is drawn directly, without a view around it. Fewer than 64 * 60 unpainted
        // pixels show that a figure was drawn at all; without that, the test would pass and check
        // nothing.
        std::fill_n(backBuffer, BufferPitch * BufferRows, Unpainted);
        DrawMapCell(cell, ScreenToBuffer({288, 192}), true);
        EXPECT_LT(Count(Copy({288, 100, 64, 60}), Unpainted), 64 * 60) << "the hero was not drawn";
    }
}

TEST_F(FrameTest, OrdinaryItemsLieUnderFiguresAndQuestItemsStandOverThem)
{
    StartGame();
    const Pixels heroAlone = DrawnView();
    // Any large picture will do.
    items[0] = {.animCel = cursorCel,
                .animFrame = ToInt(CursorOfItem(hero().bodyItems[BodySlot::LeftHand].graphic)),
                .animWidth = 28,
                .animXOffset = -18};
    // Holds the index plus one, so 1 stands for items[0].
    itemMap[hero().cell()] = 1;
    const auto changedPixels = [&] {
        const Pixels now = DrawnView();
        // Counts the places where the two views differ.
        return std::inner_product(now.begin(), now.end(), heroAlone.begin(), 0, std::plus(), std::not_equal_to());
    };
    // The hero covers part of the item here, so fewer pixels change than when it is drawn over
    // him.
    const int under = changedPixels();
    items[0].drawPass = 1;
    EXPECT_GT(changedPixels(), under + 20);
    itemMap[hero().cell()] = 0;
}

TEST_F(FrameTest, APauseTintsTheDungeonButNotTheTown)
{
    StartGame();
    const Rect floor{300, 230, 40, 20};
    const auto composed = [&](PauseMode mode) {
        pauseMode = mode;
        ComposeFrame(ViewCell());
        return Copy(floor);
    };
    const Pixels paused = composed(PauseMode::Paused);
    EXPECT_EQ(composed(PauseMode::Running), paused);

    GoToLevel(1);
    // The expected picture is the running one with each pixel sent through the red row, so it has
    // to be composed before the pause.
    Pixels tinted = composed(PauseMode::Running);
    for (uint8_t &pixel : tinted)
        pixel = lightTable[RedTintRow][pixel];
    EXPECT_EQ(composed(PauseMode::Paused), tinted);
    // The mode is global and would carry over into the next test.
    pauseMode = PauseMode::Running;
}

} // namespace
} // namespace vrk
