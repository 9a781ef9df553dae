/*
 * Checks the PCX encoder and decoder on tiny pictures, and a screenshot taken through both. A byte
 * with its two top bits set is a run, with the length in the other six bits, and the next byte is
 * the colour. The tests compare or supply just these encoded rows, leaving header and palette to
 * helpers.
 */
#include "engine/pcx.h"

#include "base/text.h"
#include "engine/palette.h"
#include "game/screenshot.h"
#include "port/files.h"
#include "support/sdl/sdl_test.h"

namespace vrk {
namespace {

using PcxTest = SdlTest;

constexpr size_t HeaderSize = 128;
// A marker byte and 256 colours of three bytes.
constexpr size_t TrailerSize = 769;

Bytes Rows(const Bytes &file)
{
    return {file.begin() + HeaderSize, file.end() - TrailerSize};
}

// A picture of 4 x 2 with these encoded rows.
Bytes FileWithRows(const Bytes &rows)
{
    Bytes file = EncodePcx({4, 2, Bytes(8), {}});
    file.resize(HeaderSize);
    file.insert(file.end(), rows.begin(), rows.end());
    // Adds 768 zeros, so the palette has no marker byte before it; the decoder accepts this.
    file.resize(file.size() + TrailerSize - 1);
    return file;
}

TEST(Pcx, RunsAreWrittenAsOtherProgramsReadThem)
{
    // 0xC5 would itself look like a run and needs a run of one, while 0xBF stands alone. A run
    // holds at most 63 pixels, so 65 become 63 + 2.
    EXPECT_EQ(Rows(EncodePcx({2, 1, {0xC5, 0xBF}, {}})), (Bytes{0xC1, 0xC5, 0xBF}));
    EXPECT_EQ(Rows(EncodePcx({2, 2, Bytes(4, 7), {}})), (Bytes{0xC2, 7, 0xC2, 7}));
    EXPECT_EQ(Rows(EncodePcx({65, 1, Bytes(65, 7), {}})), (Bytes{0xFF, 7, 0xC2, 7}));
}

TEST(Pcx, ARunEndsWithItsRow)
{
    // The run of 63 twos is cut to the three pixels left in its row, and the run of length 0 adds
    // nothing.
    EXPECT_EQ(DecodePcx(FileWithRows({1, 0xFF, 2, 0xC0, 9, 0xFF, 3}))->pixels, (Bytes{1, 2, 2, 2, 3, 3, 3, 3}));
}

TEST(Pcx, DamagedPicturesAreRefused)
{
    const Bytes good = FileWithRows({0xC4, 1, 0xC4, 2});
    ASSERT_TRUE(DecodePcx(good));
    for (size_t size = 0; size < good.size(); size++)
        EXPECT_FALSE(DecodePcx(Bytes(good.begin(), good.begin() + size))) << size;

    // The depth, the first column and row past the last, and a size that the data cannot hold.
    for (const size_t offset : {3, 4, 6, 9, 11}) {
        Bytes file = good;
        file[offset] = 0xFF;
        EXPECT_FALSE(DecodePcx(file)) << offset;
    }
}

TEST_F(PcxTest, AScreenshotFillsTheFirstGapWithWhatIsOnScreen)
{
    OpenWindow();
    for (const int taken : {0, 1, 3})
        WriteTextFile(Format("%sscreen%02d.PCX", ScratchFolder().c_str(), taken), "");
    // This colour needs the run of one, here in a picture of full size.
    backBuffer[BufferOffset(ScreenToBuffer({0, 0}))] = 0xC7;
    backBuffer[BufferOffset(ScreenToBuffer({639, 479}))] = 9;
    outputPalette[9] = {1, 2, 3};
    SaveScreenshot();

    const std::optional<PcxImage> image = DecodePcx(AsBytes(ReadTextFile(ScratchFolder() + "screen02.PCX")));
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, 640);
    EXPECT_EQ(image->pixels.front(), 0xC7);
    EXPECT_EQ(image->pixels.back(), 9);
    EXPECT_EQ(image->palette, outputPalette);
}

} // namespace
} // namespace vrk
