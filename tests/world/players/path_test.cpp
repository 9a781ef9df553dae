/*
 * Checks the path search on small maps built in the global tables pieceMap, monsterMap and
 * pieceSolid. The fixture starts each test with walls everywhere, and Draw or Pave then opens the
 * cells a case needs. Search runs SearchPath from start to goal with IsFree as its test of a cell,
 * and returns the steps as a string of digits, empty when there is no path.
 */
#include "world/players/path.h"

#include <gtest/gtest.h>

#include <random>
#include <string_view>
#include <vector>

#include "world/levels/map.h"

namespace vrk {
namespace {

constexpr int Floor = 1;
constexpr int Wall = 2;

// The search passes an index along with the cell, which is ignored here. A monster blocks a cell
// as a wall does, so a goal marked M is not free.
bool IsFree(int, Point cell)
{
    return !IsCellSolid(cell) && monsterMap[cell] == 0;
}

class PathTest : public testing::Test {
protected:
    PathTest()
    {
        pieceMap.fill(Wall);
        monsterMap.fill(0);
        pieceSolid[Floor] = false;
        pieceSolid[Wall] = true;
    }

    static void Pave(Rect area)
    {
        for (const Point cell : PointsIn(area))
            pieceMap[cell] = Floor;
    }

    // S is the start, G the goal, M a goal with a monster on it, # a wall.
    void Draw(const std::vector<std::string_view> &rows)
    {
        // The first row sets the width, so the rows of a drawing must be equally long.
        for (const Point p : PointsIn({0, 0, static_cast<int>(rows[0].size()), static_cast<int>(rows.size())})) {
            const char mark = rows[p.y][p.x];
            pieceMap[p] = mark == '#' ? Wall : Floor;
            monsterMap[p] = mark == 'M';
            if (mark == 'S')
                start = p;
            if (mark == 'G' || mark == 'M')
                goal = p;
        }
    }

    // The step codes as digits.
    std::string Search() const
    {
        WalkPath steps{};
        // The search fills steps and returns their number, which becomes the length of the string
        // before the loop replaces the blanks.
        std::string codes(SearchPath(IsFree, 0, start, goal, steps), ' ');
        for (size_t i = 0; i < codes.size(); i++)
            codes[i] = static_cast<char>('0' + ToInt(steps[i]));
        return codes;
    }

    Point start;
    Point goal;
};

TEST_F(PathTest, CornersAreWalkedRoundExceptOntoAnOccupiedGoal)
{
    // Code 7 is the diagonal from S to G. A wall beside it forces the two straight steps 4 and 3,
    // and walls on both sides leave no way at all, unless a monster stands on the goal.
    const std::pair<std::vector<std::string_view>, const char *> cases[] = {
        {{"S.", ".G"}, "7"}, {{"S#", ".G"}, "43"}, {{"S#", "#G"}, ""}, {{"S#", "#M"}, "7"}, {{"S#G", "..."}, "4331"},
    };
    for (const auto &[rows, expected] : cases) {
        // The drawings differ in width, so cells of the one before would otherwise stay open
        // beside the next.
        pieceMap.fill(Wall);
        Draw(rows);
        EXPECT_EQ(Search(), expected) << rows[0] << '/' << rows[1];
    }
}

TEST_F(PathTest, OfTwoEqualWaysTheOneFoundLastIsTaken)
{
    Draw({"...", "S#G", "..."});
    // The way through the upper row would read 1334 and is just as long.
    EXPECT_EQ(Search(), "4331");
}

TEST_F(PathTest, APathHoldsTwentyFourSteps)
{
    Pave({10, 10, 100, 1});
    start = {10, 10};
    // One step beyond 24 gives no path at all, not the first 24 steps of one.
    for (const auto &[distance, length] : {std::pair{0, 0}, {24, 24}, {25, 0}, {80, 0}}) {
        goal = start + Point{distance, 0};
        EXPECT_EQ(Search().size(), length) << distance;
    }
}

TEST_F(PathTest, ADetourLongEnoughToWrapTheCostsEndsWithoutWriting)
{
    // Two corridors joined only at their far end: 89 steps out, 2 across and 89 back make 180,
    // though the goal lies two cells from the start.
    Pave({10, 10, 90, 1});
    Pave({99, 11, 1, 1});
    Pave({10, 12, 90, 1});
    WalkPath steps;
    steps.fill(PathStep::West);
    const WalkPath before = steps;
    EXPECT_EQ(SearchPath(IsFree, 0, {10, 10}, {10, 12}, steps), 0);
    EXPECT_EQ(steps, before);
}

TEST_F(PathTest, EveryPathThroughRubbleIsWalkableAndArrives)
{
    // The fixed seed gives the same 500 maps on each run.
    std::minstd_rand random(1);
    int found = 0;
    for (int round = 0; round < 500; round++) {
        for (const Point cell : PointsIn({0, 0, 24, 24}))
            pieceMap[cell] = random() % 4 == 0 ? Wall : Floor;
        // The start may itself be a wall, since only the cells stepped onto are tested.
        Point cell = start = {0, static_cast<int>(random() % 24)};
        goal = {static_cast<int>(random() % 24), 12};
        pieceMap[goal] = Floor;

        const std::string codes = Search();
        for (const char code : codes) {
            const Point next = cell + PathStepDirection(static_cast<PathStep>(code - '0'));
            ASSERT_TRUE(IsFree(0, next) && PathDiagonalOK(cell, next));
            cell = next;
        }
        ASSERT_TRUE(codes.empty() || cell == goal);
        found += !codes.empty();
    }
    // An empty path passes the checks above, so this makes sure that more than half the rounds had
    // one to walk.
    EXPECT_GT(found, 250);
}

} // namespace
} // namespace vrk
