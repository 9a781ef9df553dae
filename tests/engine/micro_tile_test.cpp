/*
 * Draws single 32 by 32 tiles and compares them with pictures built beside their data. SampleOf
 * makes matching bytes and picture for an encoding, FileOf wraps the bytes as a one-frame file,
 * and DrawMicroTile output is read back with Picture. The tests cover light, clipping, masks and
 * the refusal of data that does not fit the encoding.
 */
#include "engine/micro_tile.h"

#include "engine/canvas_test.h"

namespace vrk {
namespace {

using MicroTileTest = CanvasTest;
using enum MicroEncoding;

// The tile is placed by its bottom left pixel: 300 - 31 gives 269, the top row of Square.
constexpr Point At{128, 300};
constexpr Rect Square{128, 269, 32, 32};

MicroTile TileOf(MicroEncoding encoding, int frame = 1)
{
    // The encoding sits above the low 12 bits, which hold the frame number.
    return {static_cast<uint16_t>(static_cast<int>(encoding) << 12 | frame)};
}

char LetterAt(int column, int row)
{
    // Neighbouring rows are shifted by three letters, so a row drawn too high or too low, or
    // starting at the wrong column, does not match.
    return static_cast<char>('a' + (column + 3 * row) % 26);
}

struct Sample {
    ByteList data;
    // Rows from the top, where '.' stands for a pixel that is not drawn.
    std::vector<std::string> picture = std::vector(32, std::string(32, '.'));
};

// Rows of the given widths from the bottom up, with '!' for padding.
Sample Shaped(const std::vector<int> &widths, bool rightAligned)
{
    Sample sample;
    for (int row = 0; row < std::ssize(widths); ++row) {
        const int width = widths[row];
        // Pads a row to a multiple of four bytes, before the pixels if right aligned and after
        // them if left aligned. This works for even widths only: 2 gets 2 more bytes, 6 gets 2,
        // and 4 none.
        sample.data.insert(sample.data.end(), rightAligned ? width % 4 : 0, '!');
        // Row 0 is the bottom one and lands in picture[31]. The same letter goes into the picture
        // and the data.
        for (int i = 0, column = rightAligned ? 32 - width : 0; i < width; ++i, ++column)
            sample.data.push_back(sample.picture[31 - row][column] = LetterAt(column, row));
        sample.data.insert(sample.data.end(), rightAligned ? 0 : width % 4, '!');
    }
    return sample;
}

Sample SampleOf(MicroEncoding encoding)
{
    std::vector<int> widths(32, 32);
    if (encoding == MicroRaw)
        return Shaped(widths, false);
    if (encoding == MicroRuns) {
        Sample sample;
        for (int row = 0; row < 32; ++row) {
            // 0xFD skips 3 pixels, 2 is followed by two pixels, 0 is an empty run, 0xE6 skips 26
            // and 1 brings the last pixel: 3 + 2 + 26 + 1 = 32.
            sample.data.insert(sample.data.end(), {0xFD, 2, 'a', 'b', 0, 0xE6, 1, 'c'});
            sample.picture[row] = "...ab..........................c";
        }
        return sample;
    }
    // Widths grow by two from 2 at the bottom to 32 in row 15. A trapezoid keeps its other 16 rows
    // at full width, which makes 288 + 512 = 800 bytes with padding.
    for (int row = 0; row < 16; ++row)
        widths[row] = 2 * row + 2;
    if (encoding == MicroTriangleRight || encoding == MicroTriangleLeft) {
        widths.resize(31);
        // A triangle has 31 rows, and the upper 15 mirror the lower: row 30 is 2 wide and row 16
        // is 30. Padded, that is 256 + 32 + 256 = 544 bytes.
        std::copy_n(widths.begin(), 15, widths.rbegin());
    }
    return Shaped(widths, encoding == MicroTriangleRight || encoding == MicroTrapezoidRight);
}

SpriteFile FileOf(const ByteList &data)
{
    return Parse(FrameTable({data}), SpriteFormat::MicroTiles);
}

TEST_F(MicroTileTest, EveryEncodingDecodesExactlyInEveryLightAndAtBothClipEdges)
{
    const std::pair<MicroEncoding, size_t> encodings[] = {
        {MicroRaw, 1024},         {MicroRuns, 256},           {MicroTriangleRight, 544},
        {MicroTriangleLeft, 544}, {MicroTrapezoidRight, 800}, {MicroTrapezoidLeft, 800},
    };
    for (const auto &[encoding, size] : encodings) {
        SCOPED_TRACE(static_cast<int>(encoding));
        Sample sample = SampleOf(encoding);
        ASSERT_EQ(sample.data.size(), size);
        const SpriteFile tiles = FileOf(sample.data);
        ASSERT_TRUE(IsDrawable(tiles, TileOf(encoding)));

        for (const int light : {0, Capitals, darkestLight}) {
            for (const int margin : {0, 5}) {
                Rows expected = sample.picture;
                for (const Point pixel : PointsIn({0, 0, 32, 32})) {
                    char &colour = expected[pixel.y][pixel.x];
                    // Clipped and transparent pixels stay blank in every light, even the darkest,
                    // which paints the others 0.
                    if (pixel.y < margin || pixel.y >= 32 - margin || colour == '.')
                        colour = '.';
                    else
                        colour = light == darkestLight ? 0 : static_cast<char>(lightTable[light][colour]);
                }
                Clear();
                lightIndex = light;
                // The lower bound is not included: margin 5 leaves the 22 rows from 274 to 295.
                SetClipRows(Square.y + margin, Square.y + 32 - margin);
                DrawMicroTile(At, tiles, TileOf(encoding));
                EXPECT_EQ(Picture(Square), expected) << "light " << light << ", margin " << margin;
            }
        }

        // The data is used to its last byte, so one byte fewer must be refused.
        sample.data.pop_back();
        EXPECT_FALSE(IsDrawable(FileOf(sample.data), TileOf(encoding)));
        EXPECT_FALSE(IsDrawable(tiles, TileOf(encoding, 2)));
    }
}

TEST_F(MicroTileTest, RunsMustEndWithTheirRows)
{
    ByteList overshooting(32, 0xE0);
    EXPECT_TRUE(IsDrawable(FileOf(overshooting), TileOf(MicroRuns)));
    // 0xE0 skips 32 pixels, a whole row. 0xDF skips 33 and would run on into the next row.
    overshooting[3] = 0xDF;
    EXPECT_FALSE(IsDrawable(FileOf(overshooting), TileOf(MicroRuns)));
}

TEST_F(MicroTileTest, UnknownEncodingsDrawNothing)
{
    DrawMicroTile(At, FileOf({1}), {0x6001});
    DrawMicroTile(At, FileOf({1}), {0x7001});
    EXPECT_EQ(PixelsDrawn(), 0);
}

TEST_F(MicroTileTest, MasksThinOutWallsButNotTheFloor)
{
    const SpriteFile tiles = FileOf(ByteList(1024, 'x'));
    const auto word = [](int rowFromTop) {
        uint32_t bits = 0;
        const Rows picture = Picture(Square);
        for (const char pixel : picture[rowFromTop])
            bits = bits << 1 | (pixel == 'x' ? 1 : 0);
        return bits;
    };
    // The words are for rows 0, 1, 14, 15 and 31 from the top. Left and Right are solid on one
    // side, and the solid part widens by two or so pixels a row until row 15 is full; the
    // checkerboard goes on to the bottom.
    const std::pair<MicroMask, std::array<uint32_t, 5>> cases[] = {
        {MicroMask::Left, {0xAAAAAAAB, 0x5555555F, 0xBFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF}},
        {MicroMask::Right, {0xEAAAAAAA, 0xF5555555, 0xFFFFFFFE, 0xFFFFFFFF, 0xFFFFFFFF}},
        {MicroMask::Checkerboard, {0xAAAAAAAA, 0x55555555, 0xAAAAAAAA, 0x55555555, 0x55555555}},
    };
    for (const auto &[mask, words] : cases) {
        Clear();
        DrawMicroTile(At, tiles, TileOf(MicroRaw), mask);
        EXPECT_EQ((std::array{word(0), word(1), word(14), word(15), word(31)}), words);
    }

    // Skipped pixels count: the pattern belongs to the tile, not to the run.
    Clear();
    DrawMicroTile(At, FileOf(SampleOf(MicroRuns).data), TileOf(MicroRuns), MicroMask::Checkerboard);
    // Row 31 keeps odd columns, so 'a' at 3 stays, and row 30 keeps even ones, so 'b' at 4 stays.
    // Counting only drawn pixels would shift the pattern by three.
    EXPECT_EQ(Picture({At.x, At.y - 1, 6, 2}), (Rows{"....b.", "...a.."}));
}

} // namespace
} // namespace vrk
