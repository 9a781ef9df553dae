/*
 * Runs light and vision sources on an empty floor map and compares the global grids with results
 * worked out independently. Adding, moving or deleting a source only records the change; the tests
 * call ProcessLightSources or ProcessVisionSources before they look at lightMap, cellFlags or
 * transRegionOpen. The fixture resets all of that shared state for each test.
 */
#include "world/levels/lighting.h"

#include <cmath>

#include "support/game_test.h"
#include "world/levels/map.h"

namespace vrk {
namespace {

constexpr Point Centre{50, 60};

class LightingTest : public GameTest {
protected:
    static constexpr int Floor = 1;
    static constexpr int Wall = 2;

    LightingTest()
    {
        BuildLightTables(false);
        ClearLevelGrids();
        ResetTransparency();
        ResetLightsAndVision();
        // Saved after the reset, so that lights are undone to a clean map and not to one left by
        // an earlier test.
        SaveStaticLight();
        pieceMap.fill(Floor);
        pieceBlocksLight[Floor] = false;
        pieceBlocksLight[Wall] = true;
    }

    static bool IsVisible(Point offset) { return cellFlags[Centre + offset].has(CellFlag::Visible); }
};

TEST_F(LightingTest, LightFallsOffWithTheTrueDistanceFromAnOffsetSource)
{
    // Offsets are in eighths of a cell, and the negative ones put the source in a neighbouring
    // cell.
    for (const Point offset : {Point{0, 0}, Point{3, 5}, Point{-3, 4}, Point{7, -8}}) {
        const int light = AddLightSource(Centre, 5);
        SetLightOffset(light, offset);
        ProcessLightSources();
        // A negative offset moves the source's own cell one back on that axis: for {-3, 4} it is
        // the cell at {-1, 0} from Centre. That cell gets full light, 0, whatever the distance.
        const Point home = Centre - Point{offset.x < 0, offset.y < 0};
        for (const Point cell : PointsAround(Centre, 9)) {
            // For offset {3, 5} and the cell at {1, 1} the way is {5, 3}, whose length 5.83 is cut
            // to column 5.
            const Point way = (cell - Centre) * 8 - offset;
            const int expected = cell == home ? 0 : lightFalloffTable[5][static_cast<int>(std::hypot(way.x, way.y))];
            ASSERT_EQ(lightMap[cell], expected) << offset.x << ", " << offset.y << " at " << cell.x << ", " << cell.y;
        }
        DeleteLightSource(light);
    }
}

TEST_F(LightingTest, ALightThatMovesAndGoesOutLeavesNoTrace)
{
    LightCellRadius7(Centre + Point{4, 4});
    SaveStaticLight();
    const auto before = lightMap;
    // The last two starts lie in corners, from where the moves below lead to places such as {3,
    // -3} and {141, 126}.
    for (const Point start : {Centre, Point{0, 0}, Point{111, 111}}) {
        const int light = AddLightSource(start, 9);
        for (int tick = 0; tick < 16; ++tick) {
            // Several changes in one tick: the place to undo is the one last lit.
            MoveLightSource(light, start + Point{tick, -tick});
            // Over the 16 ticks both parts of the offset pass through every value from -8 to 7.
            SetLightOffset(light, {7 - tick, tick - 8});
            MoveLightSource(light, start + Point{2 * tick, tick}, 15 - tick);
            ProcessLightSources();
        }
        SetLightOffset(light, {7, 7});
        ProcessLightSources();
        DeleteLightSource(light);
        ProcessLightSources();
        // Compared as a bool, so that a failure does not print the whole map.
        EXPECT_TRUE(lightMap == before);
        EXPECT_EQ(lightCount, 0);
    }
}

TEST_F(LightingTest, FullListsRefuseMoreAndFreedNumbersReturn)
{
    for (int i = 0; i < MaxLights; ++i) {
        // Light numbers start at 0 but vision numbers at 1.
        EXPECT_EQ(AddLightSource(Centre, 1), i);
        EXPECT_EQ(AddVisionSource(Centre, 1, false), i + 1);
    }
    EXPECT_EQ(AddLightSource(Centre, 1), NoLight);
    EXPECT_EQ(AddVisionSource(Centre, 1, false), NoVision);
    // Callers may hold NoLight after a refusal, so moving or deleting it must do nothing.
    MoveLightSource(NoLight, Centre, 3);
    DeleteLightSource(NoLight);
    DeleteLightSource(7);
    ProcessLightSources();
    EXPECT_EQ(AddLightSource(Centre, 1), 7);
}

TEST_F(LightingTest, SightStopsAtWallsAndOpensTheRegionsItReaches)
{
    // The wall is longer than the sight radius of 8, so nothing can be seen round its ends.
    for (int y = -9; y <= 9; ++y)
        pieceMap[Centre + Point{3, y}] = Wall;
    // The first region taken is 1, on the near side, and the second is 2, behind the wall.
    transMap[Centre + Point{2, 0}] = static_cast<int8_t>(TakeTransRegion());
    transMap[Centre + Point{4, 0}] = static_cast<int8_t>(TakeTransRegion());
    const int vision = AddVisionSource(Centre, 8, false);
    ProcessVisionSources();

    EXPECT_TRUE(IsVisible({-8, 0}));
    EXPECT_FALSE(IsVisible({-9, 0}));
    // The wall itself is seen; only what lies behind it is hidden.
    EXPECT_TRUE(IsVisible({3, 1}));
    for (int y = -9; y <= 9; ++y)
        EXPECT_FALSE(IsVisible({4, y}));
    EXPECT_FALSE(cellFlags[Centre].hasAny({CellFlag::Lit, CellFlag::Explored}));
    EXPECT_TRUE(transRegionOpen[1]);
    EXPECT_FALSE(transRegionOpen[2]);

    // With radius 2 and 20 cells away, the new view cannot overlap the old one, so every old flag
    // must go.
    MoveVisionSource(vision, Centre + Point{20, 0});
    SetVisionRadius(vision, 2);
    ProcessVisionSources();
    for (const Point offset : PointsAround({}, 9))
        EXPECT_FALSE(IsVisible(offset));
    EXPECT_FALSE(transRegionOpen[1]);
}

TEST_F(LightingTest, SightDoesNotSlipBetweenDiagonalWalls)
{
    pieceMap[Centre + Point{1, 0}] = Wall;
    pieceMap[Centre + Point{0, 1}] = Wall;
    RevealFromPoint(Centre, 8, false, true);
    // The two walls touch only at a corner, and sight must not pass through it.
    EXPECT_FALSE(IsVisible({1, 1}));
    EXPECT_TRUE(cellFlags[Centre + Direction::West].has({CellFlag::Visible, CellFlag::Lit}));
}

} // namespace
} // namespace vrk
