/*
 * Pins down three small services: the exact random number stream, the rounding of a way to one of
 * eight directions, and the size checks of the file loaders. The random tests set the seed before
 * each sequence, because the state and rngDrawCount are global.
 */
#include "engine/direction_to.h"
#include "engine/files.h"
#include "engine/random.h"
#include "support/game_test.h"

namespace vrk {
namespace {

TEST(RandomTest, TheStreamIsTheOneThatSavedSeedsRelyOn)
{
    SetSeed(0);
    EXPECT_EQ(RandomBelow(0), 0);
    EXPECT_EQ(RandomBelow(-5), 0);
    EXPECT_EQ(rngDrawCount, 0);
    // A limit of 1 has just one answer but still draws, unlike 0 and negative limits. With the two
    // NextSeed calls that makes 3 draws.
    EXPECT_EQ(RandomBelow(1), 0);
    EXPECT_EQ(NextSeed(), 22695478);
    EXPECT_EQ(NextSeed(), 2138921681); // the state is negative
    EXPECT_EQ(rngDrawCount, 3);

    SetSeed(1);
    // Limits below 65535 use the upper bits of the value, here 346; from 65535 on the whole value
    // is used.
    EXPECT_EQ(RandomBelow(65534), 22695478 >> 16);
    SetSeed(1);
    EXPECT_EQ(RandomBelow(65535), 22695478 % 65535);
}

TEST(RandomTest, TheStateWithoutAMagnitudeGivesZero)
{
    constexpr uint32_t StateBefore = 1457187811;
    SetSeed(StateBefore);
    // INT32_MIN has no positive counterpart in an int, so RandomBelow needs an answer of its own.
    // The two limits cover both ways of reducing the value.
    ASSERT_EQ(NextSeed(), INT32_MIN);
    for (const int limit : {3, 100000}) {
        SetSeed(StateBefore);
        EXPECT_EQ(RandomBelow(limit), 0);
        EXPECT_EQ(rngDrawCount, 1);
    }
}

TEST(DirectionToTest, AnAxisWinsOnlyBeyondTwoToOne)
{
    using enum Direction;
    for (const Direction direction : AllDirections)
        EXPECT_EQ(DirectionTo({5, 5}, Point{5, 5} + direction), direction);
    const std::pair<Point, Direction> cases[] = {
        {{0, 0}, South},      {{4, 2}, South}, {{5, 2}, SouthEast},  {{2, 5}, SouthWest}, {{-4, 2}, West},
        {{-5, 2}, NorthWest}, {{2, -4}, East}, {{2, -5}, NorthEast}, {{-2, -4}, North},
    };
    for (const auto &[way, direction] : cases)
        EXPECT_EQ(DirectionTo({}, way), direction) << way.x << ", " << way.y;
}

using FilesTest = GameTest;

TEST_F(FilesTest, AFileOfTheWrongSizeIsFatalAndNotAnOverrun)
{
    constexpr const char *Name = "PlrGFX\\Infra.TRN";
    std::array<uint8_t, 300> buffer{};
    EXPECT_EQ(LoadFileWithMem(Name, buffer), 256U);
    EXPECT_TRUE(std::ranges::equal(ReadFileAlloc(Name).bytes(), std::span(buffer).first(256)));
    EXPECT_FATAL(LoadFileWithMem(Name, std::span(buffer).first(255)), "Data File Error");
    // LoadFileWithMem accepts a larger buffer, but LoadFileOfSize wants the exact size, so 300 is
    // fatal for a file of 256.
    EXPECT_FATAL(LoadFileOfSize(Name, buffer), "Data File Error");
    EXPECT_FATAL(LoadFileWithMem(Name, {}), "LoadFileWithMem.NULL");
    EXPECT_FATAL(ReadFileAlloc("No\\Such.CEL"), "Such.CEL");
}

} // namespace
} // namespace vrk
