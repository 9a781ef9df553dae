/*
 * Checks the colour tables and palette effects through the globals they fill: exact light table
 * entries for two build modes, then fades, blends and cycles as they reach port.palette. Each test
 * first builds or fills the state it needs. The random palette test watches only how many random
 * numbers a load takes.
 */
#include "engine/light_table.h"
#include "engine/palette.h"
#include "engine/random.h"
#include "port/clock.h"
#include "support/game_test.h"

namespace vrk {
namespace {

class ColoursTest : public GameTest {
protected:
    // gammaPercent is global, so the value the fade test sets would otherwise carry over into
    // later tests.
    ~ColoursTest() override { gammaPercent = NeutralGamma; }

    static std::vector<int> Entries(int row, int first, int count)
    {
        return {&lightTable[row][first], &lightTable[row][first] + count};
    }
};

TEST_F(ColoursTest, DarknessStepsAlongEachRampAndThenToBlack)
{
    BuildLightTables(false);
    // Each case is row, colour, expected entry. Row 14 adds 14 steps, so 1 becomes 15, while 2
    // would pass the end of its ramp and turns black. The ramp at 128 moves half as far: 128 + 7
    // is 135, and 129 goes to 0.
    const int cases[][3] = {
        {0, 254, 254}, {0, 255, 0},    {14, 1, 15},    {14, 2, 0},     {14, 16, 30}, {14, 128, 135}, {14, 129, 0},
        {5, 249, 254}, {5, 250, 0},    {15, 16, 0},    {3, 0, 0},      {18, 0, 0},   {18, 1, 227},   {18, 13, 0},
        {18, 16, 226}, {18, 135, 238}, {18, 160, 224}, {18, 174, 238}, {18, 175, 0},
    };
    for (const auto &[row, colour, expected] : cases)
        EXPECT_EQ(lightTable[row][colour], expected) << "row " << row << ", colour " << colour;
    EXPECT_EQ(lightFalloffTable[0][4], 8);
    EXPECT_EQ(lightFalloffTable[0][9], 15);
    EXPECT_EQ(lightDistanceTable[7][7][1][1], 1);
    // Comparing addresses shows that a translation is a row of lightTable itself and not a copy.
    EXPECT_EQ(&TranslationTable(3), &lightTable[InfravisionRow]);
    EXPECT_EQ(&TranslationTable(2), &lightTable[StoneRow]);
    EXPECT_EQ(&TranslationTable(6), &lightTable[21]);
}

TEST_F(ColoursTest, HellsBloodDimsButNeverGoesBlack)
{
    BuildLightTables(true);
    EXPECT_EQ(Entries(2, 1, 15), (std::vector{1, 1, 2, 3, 4, 5, 6, 7, 7, 8, 9, 10, 11, 12, 13}));
    EXPECT_EQ(Entries(8, 1, 15), (std::vector{1, 1, 1, 2, 2, 3, 3, 4, 4, 4, 5, 5, 6, 6, 7}));
    EXPECT_EQ(Entries(11, 1, 15), (std::vector{1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 3, 3, 3, 3}));
    EXPECT_EQ(Entries(13, 1, 15), (std::vector{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2}));
    EXPECT_EQ(Entries(15, 1, 31), std::vector(31, 1));
    // Colours 16 and 17 give 15 and 14: the second half of the ramp runs backwards.
    EXPECT_EQ(Entries(0, 14, 4), (std::vector{14, 15, 15, 14}));
    CycleHellColours();
    // Each entry takes its neighbour's value, so 1 now reads 2 and 2 reads 3. Entries 0 and 32 lie
    // outside the cycle.
    EXPECT_EQ(Entries(0, 0, 3), (std::vector{0, 2, 3}));
    EXPECT_EQ(Entries(0, 29, 4), (std::vector{1, 1, 1, 32}));
}

TEST_F(ColoursTest, FadesTakeHalfASecondAndSpareTheLastEntry)
{
    loadedPalette.fill({128, 0, 255});
    outputPalette.fill({9, 9, 9});
    gammaPercent = BrightestGamma;
    const uint32_t start = GetTicks();
    FadeScreenIn();
    EXPECT_NEAR(GetTicks() - start, 560, 40);
    // Gamma lifts the middle value 128 to 207 but leaves 0 and 255 alone.
    EXPECT_EQ(port.palette[7], (PaletteEntry{207, 0, 255}));
    EXPECT_EQ(gammaPalette, loadedPalette);

    FadeScreenOut();
    EXPECT_EQ(port.palette[254], PaletteEntry{});
    EXPECT_EQ(port.palette[255], (PaletteEntry{9, 9, 9}));
    const uint32_t dark = GetTicks();
    FadeScreenOut();
    // Fading out a screen that is already dark must take no time at all.
    EXPECT_EQ(GetTicks(), dark);
}

TEST_F(ColoursTest, NewWaterSpreadsOneColourAtATimeAndCycles)
{
    gammaPalette.fill({1, 1, 1});
    outputPalette = gammaPalette;
    loadedPalette.fill({2, 2, 2});
    BlendQuestPalette(31);
    EXPECT_EQ(port.palette[1].red, 2);
    EXPECT_EQ(port.palette[2].red, 1);
    CycleCaveColours();
    // Entry 1 takes the old colour from entry 2, and its new colour goes round to entry 31. Entry
    // 32 does not take part.
    EXPECT_EQ((std::array{port.palette[0].red, port.palette[1].red, port.palette[31].red, port.palette[32].red}),
              (std::array<uint8_t, 4>{2, 1, 2, 1}));
}

TEST_F(ColoursTest, EveryLevelPaletteLoadsForOneDraw)
{
    for (int type = 1; type <= 4; ++type) {
        SetSeed(7);
        for (int draws = 1; draws <= 20; ++draws) {
            LoadRandomLevelPalette(type);
            // The count starts again with each SetSeed, so after n loads it must be exactly n,
            // whichever palette was picked.
            ASSERT_EQ(rngDrawCount, draws);
        }
    }
}

} // namespace
} // namespace vrk
