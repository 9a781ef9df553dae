/*
 * Checks the arithmetic under every flight without starting a game. Crawl rings give the order in
 * which cells around a point are searched, headings turn two cells into one of 8 or 16 directions,
 * and velocity and travel are fixed-point pixels from which a missile's cell and offset follow.
 */
#include <set>

#include <gtest/gtest.h>

#include "world/missiles/toolkit.h"

namespace vrk {
namespace {

TEST(Crawl, RingsKeepTheirOrderAndNameNoCellTwice)
{
    // The order is pinned, not just the set. Rings 0 to 2 hold 21 cells, a square of 5 by 5
    // without its corners.
    const std::vector<Point> firstRings = {
        {0, 0},  {0, 1}, {0, -1},  {-1, 0}, {1, 0},  {0, 2}, {0, -2},  {-1, 2}, {1, 2},  {-1, -2}, {1, -2},
        {-1, 1}, {1, 1}, {-1, -1}, {1, -1}, {-2, 1}, {2, 1}, {-2, -1}, {2, -1}, {-2, 0}, {2, 0},
    };
    EXPECT_EQ(std::vector(CrawlRings(0, 2).begin(), CrawlRings(0, 2).end()), firstRings);

    std::set<std::pair<int, int>> cells;
    for (const auto [x, y] : CrawlRings(0, CrawlRingCount - 1))
        cells.emplace(x, y);
    EXPECT_EQ(cells.size(), 37U * 37 - 4);
}

TEST(Flight, HeadingsGoRoundClockwise)
{
    for (const Direction direction : AllDirections) {
        // With 16 headings the numbers double, and the odd ones lie between two neighbours:
        // direction 3 is heading 6, and halfway to direction 4 is heading 7.
        EXPECT_EQ(Direction8({5, 5}, Point{5, 5} + Step(direction) * 4), ToInt(direction));
        EXPECT_EQ(Direction16({5, 5}, Point{5, 5} + Step(direction) * 4), 2 * ToInt(direction));
        const Point between = Step(direction) + Step(Rotate(direction, 1));
        EXPECT_EQ(Direction16({}, between * 3), 2 * ToInt(direction) + 1);
    }
    EXPECT_EQ(Direction16({5, 5}, {5, 5}), 0);
    EXPECT_EQ(Direction8({5, 5}, {5, 5}), 0);
}

TEST(Flight, TravelRoundsTowardTheStartCell)
{
    struct Case {
        Point pixels, cell, offset;
    };
    // A pixel is 65536 units. One cell along x is (32, 16) pixels, so (40, 20) is cell (1, 0) with
    // (8, 4) left over, while 63 pixels to the left do not yet leave the start cell.
    for (const Case &c : {Case{{-63, 0}, {0, 0}, {-63, 0}}, {{-64, 0}, {-1, 1}, {0, 0}}, {{40, 20}, {1, 0}, {8, 4}}}) {
        Missile missile;
        missile.xTravel = c.pixels.x * 65536;
        missile.yTravel = c.pixels.y * 65536;
        StepMissile(missile);
        EXPECT_EQ(missile.cell(), c.cell);
        EXPECT_EQ((Point{missile.xOffset, missile.yOffset}), c.offset);
    }
}

TEST(Flight, SpeedIsHalvedDownTheScreen)
{
    Missile missile;
    // Three cells along x and three back along y run level to the right at the full 16; three back
    // along both run straight up at 8.
    SetMissileVelocity(missile, {5, 5}, {8, 2}, 16);
    EXPECT_EQ((Point{missile.xVelocity, missile.yVelocity}), (Point{16 << 16, 0}));
    SetMissileVelocity(missile, {5, 5}, {2, 2}, 16);
    EXPECT_EQ((Point{missile.xVelocity, missile.yVelocity}), (Point{0, -8 * 65536}));
}

} // namespace
} // namespace vrk
