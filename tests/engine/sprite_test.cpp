/*
 * Builds small sprite files by hand, parses them and compares what the drawers leave in backBuffer
 * with pictures. One pair of frames, the same image in two encodings, serves most tests; others
 * cover clipping, refusal of malformed files, recolouring and line drawing. Tests that draw
 * repeatedly clear the buffer or blank an area between pictures, since PixelsDrawn counts over all
 * of it. Random data comes from fixed seeds, so a failure can be repeated.
 */
#include <random>

#include "engine/canvas_test.h"
#include "engine/draw_line.h"
#include "engine/sprite_runs.h"

namespace vrk {
namespace {

using SpriteTest = CanvasTest;
using enum SpriteFormat;

constexpr int Width = 4;
// The bottom left pixel of the sprite; its three rows go up from there to 198, the top of Box.
constexpr Point At{100, 200};
constexpr Rect Box{100, 198, Width, 3};

// Both show, from the top: "g..." "..ff" "abc."
const ByteList CelFrame = {3, 'a', 'b', 'c', 0xFF, 0xFE, 2, 'f', 'f', 1, 'g', 0xFD};
// The first word, 4, is the header length including itself. 0xFD brings 256 - 253 = 3 pixels, 3
// skips to column 2 of the next row, 0xBD fills 0xBF - 0xBD = 2 pixels with 'f', and 0xFF brings
// one.
const ByteList Cl2Frame = {4, 0, 0xAA, 0xAA, 0xFD, 'a', 'b', 'c', 3, 0xBD, 'f', 0xFF, 'g'};

ByteList Headered(ByteList frame)
{
    // Three bytes of header: a length word that counts itself, and a filler byte that must not be
    // drawn.
    frame.insert(frame.begin(), {3, 0, 0x7F});
    return frame;
}

TEST_F(SpriteTest, EveryDrawerDecodesToExactPixels)
{
    const SpriteFile cel = Parse(FrameTable({{}, CelFrame}), Cel);
    const SpriteFile headered = Parse(FrameTable({{}, Headered(CelFrame)}), HeaderedCel);
    const SpriteFile cl2 = Parse(FrameTable({{}, Cl2Frame}), Cl2);
    const Rows plain = {"g...", "..ff", "abc."};
    const Rows lit = {"G...", "..FF", "ABC."};
    // Whether a drawer takes its colours from this row or from lightIndex, the result is capitals.
    lightTable[InfravisionRow] = lightTable[Capitals];
    lightIndex = Capitals;
    // Stays on for all cases, though only the last one expects a picture with pixels left out.
    seeThroughActive = true;

    const struct {
        void (*draw)(Point, Sprite, int, int);
        Sprite sprite;
        Rows expected;
    } cases[] = {
        {DrawCel, cel, plain},
        {DrawCel, headered, plain},
        {DrawCelLit, cel, lit},
        {DrawCelDiz, headered, lit},
        {DrawCl2Plain, cl2, plain},
        {DrawCl2, cl2, lit},
        {DrawCelLitTransparent, headered, {"....", "..F.", ".B.."}},
    };
    for (const auto &[draw, sprite, expected] : cases) {
        Clear();
        // Frame 1 is empty, -1 and 0 are below the first frame and 3 is past the last. None may
        // draw anything.
        for (const int emptyOrMissing : {-1, 0, 1, 3})
            draw(At, sprite, emptyOrMissing, Width);
        draw(At, sprite, 2, 0);
        EXPECT_EQ(PixelsDrawn(), 0);
        draw(At, sprite, 2, Width);
        EXPECT_EQ(Picture(Box), expected);
    }

    ByteList picture(3 * 5, '.');
    DecodeCelToBuffer(picture, 2, 5, cel, 2, Width);
    // Read as three rows of five, this is "g....", "..ff." and "abc..": the fifth byte of each row
    // is beyond the sprite's width and stays untouched.
    EXPECT_EQ(std::string(picture.begin(), picture.end()), "g......ff.abc..");
}

TEST_F(SpriteTest, OutlinesSurroundWhatIsNotBlack)
{
    const Rect around{99, 199, 6, 3};
    // The frame is black, 'a', black. Only 'a' gets an outline, on its four sides and not at the
    // corners.
    DrawCelOutline('#', At, Parse(FrameTable({{3, 0, 'a', 0, 0xFF}}), Cel), 1, Width);
    EXPECT_EQ(Picture(around), (Rows{"..#...", ".#.#..", "..#..."}));
    Clear();
    DrawCl2Outline('#', At, Parse(FrameTable({{2, 0, 0xBD, 0, 0xBD, 'a'}}), Cl2), 1, Width);
    EXPECT_EQ(Picture(around), (Rows{"...##.", "..#..#", "...##."}));
}

TEST_F(SpriteTest, NothingIsDrawnAboveOrBelowTheScreenOrWrapsRoundIt)
{
    const SpriteFile cel = Parse(FrameTable({CelFrame}), Cel);
    const SpriteFile cl2 = Parse(FrameTable({Cl2Frame}), Cl2);
    const int bottom = ScreenTop + ScreenHeight;
    // Each case is a position and the pixels left of 6: 3 in the bottom row, 2 in the middle, 1 on
    // top. At ScreenTop + 1 only the top row is cut off, which leaves 5; at bottom only the lowest
    // row is, which leaves 3.
    const std::pair<Point, int> cases[] = {
        {{100, ScreenTop + 1}, 5},
        {{100, ScreenTop}, 3},
        {{100, ScreenTop - 1}, 0},
        {{100, bottom}, 3},
        {{100, bottom + 2}, 0},
        {{0, ScreenTop}, 0}, // the run starts on the window's first address, which is outside
        {{-2, 200}, 3},
        {{BufferPitch - 2, 200}, 3},
        {{5000, 200}, 0},
        {{100, -9}, 0},
    };
    for (const auto &[at, pixels] : cases) {
        Clear();
        DrawCel(at, cel, 1, Width);
        EXPECT_EQ(PixelsDrawn(), pixels) << at.x << ", " << at.y;
        Clear();
        DrawCl2Plain(at, cl2, 1, Width);
        EXPECT_EQ(PixelsDrawn(), pixels) << at.x << ", " << at.y;
    }

    Clear();
    DrawCelOutline('#', {100, bottom - 1}, cel, 1, Width);
    DrawCl2Outline('#', {200, bottom - 1}, cl2, 1, Width);
    // An outline reaches one pixel below its sprite, here into the first row under the screen,
    // which must stay blank.
    EXPECT_EQ(Picture({0, bottom, BufferPitch, 1})[0], std::string(BufferPitch, '.'));
}

TEST_F(SpriteTest, MalformedFilesAreRefused)
{
    // The file comes by value, so the comma expression returns a changed copy and good stays
    // intact.
    const auto with = [](ByteList file, size_t position, uint8_t value) { return file[position] = value, file; };
    // The file is a count word, the start and end of the frame, 12 and 24, and then 12 bytes of
    // data. So byte 3 is the top of the count, byte 4 the low part of the start and byte 8 that of
    // the end.
    const ByteList good = FrameTable({CelFrame});
    const std::tuple<const char *, ByteList, SpriteFormat> cases[] = {
        {"no table", {1, 0, 0}, Cel},
        {"too many frames", with(good, 3, 0xFF), Cel},
        {"end beyond the file", with(good, 8, 99), Cel},
        {"start after the end", with(good, 4, 25), Cel},
        {"literal cut short", FrameTable({{5, 'a'}}), Cel},
        {"fill without its colour", FrameTable({{2, 0, 0xBD}}), Cl2},
        {"header longer than the frame", FrameTable({{9, 0, 0}}), HeaderedCel},
        {"header without its length", FrameTable({{2}}), Cl2},
        {"directions beyond the file", ByteList(32, 0x7F), Cl2Group},
    };
    for (const auto &[fault, file, format] : cases)
        EXPECT_FALSE(Parse(file, format)) << fault;
    // When loading from disk, a file that does not parse is fatal, and the message names it.
    EXPECT_FATAL(LoadSprite("PlrGFX\\Stone.TRN", Cl2), "Stone.TRN");
}

TEST_F(SpriteTest, DamagedFilesThatPassStayInsideTheirWidth)
{
    std::minstd_rand random(1);
    for (int round = 0; round < 400; ++round) {
        const SpriteFormat format = round % 2 == 0 ? Cel : Cl2;
        ByteList file = FrameTable({format == Cel ? CelFrame : Cl2Frame});
        file[random() % file.size()] = static_cast<uint8_t>(random());
        // Parse may refuse the damaged file. The result is drawn all the same, by the drawers of
        // both formats.
        const SpriteFile sprite = Parse(file, format);
        DrawCel(At, sprite, 1, Width);
        DrawCl2Plain(At, sprite, 1, Width);
    }
    // Blanks the sprite's own columns up to the top of the screen, since a damaged frame may be
    // taller than three rows. Whatever is left after all 400 rounds was drawn outside the width.
    for (int y = ScreenTop; y <= At.y; ++y)
        std::fill_n(backBuffer + BufferOffset({At.x, y}), Width, Blank);
    EXPECT_EQ(PixelsDrawn(), 0);
}

TEST_F(SpriteTest, RecolouringTranslatesSharedFramesOnce)
{
    ByteList file;
    for (int direction = 0; direction < 8; ++direction)
        AppendWord(file, 32);
    const ByteList table = FrameTable({Cl2Frame});
    file.insert(file.end(), table.begin(), table.end());
    SpriteFile group = Parse(file, Cl2Group);
    // Taken before the recolouring, to show that sprites already handed out see the new colours.
    const Sprite heldSinceBefore = group.sprite(Direction::East);

    ColourTable nextLetter;
    for (int colour = 0; colour < 256; ++colour)
        nextLetter[colour] = static_cast<uint8_t>(colour + 1);
    group.recolour(nextLetter);
    DrawCl2Plain(At, heldSinceBefore, 1, Width);
    // One step turns 'a' into 'b'. Translating once for each direction would give 'i'.
    EXPECT_EQ(Picture(Box), (Rows{"h...", "..gg", "bcd."}));
}

TEST_F(SpriteTest, RecolouringLeavesEachDirectionDrawable)
{
    // Eight tables of their own, each followed by a spare byte.
    const ByteList table = FrameTable({{}, Cl2Frame});
    ByteList file;
    // The 8 offsets take 32 bytes, and each table is followed by one spare byte, hence the size +
    // 1.
    for (int direction = 0; direction < 8; ++direction)
        AppendWord(file, 32 + direction * (table.size() + 1));
    for (int direction = 0; direction < 8; ++direction) {
        file.insert(file.end(), table.begin(), table.end());
        file.push_back(0xFF);
    }
    SpriteFile group = Parse(file, Cl2Group);

    ColourTable nextLetter;
    for (int colour = 0; colour < 256; ++colour)
        nextLetter[colour] = static_cast<uint8_t>(colour + 1);
    group.recolour(nextLetter);
    for (const Direction direction : AllDirections) {
        Clear();
        DrawCl2Plain(At, group.sprite(direction), 2, Width);
        EXPECT_EQ(Picture(Box), (Rows{"h...", "..gg", "bcd."})) << ToInt(direction);
    }
}

// Frames of every length that a walk through them could stop at: none, a header alone, a few runs, and hundreds of
// runs of every kind, beside ones that end sooner or later.
TEST_F(SpriteTest, RecolouringTranslatesEveryPixelAndNoCodeOrHeader)
{
    std::minstd_rand random(7);
    const auto frameOf = [&](int runs) {
        // A header of 6 bytes, its length word included. The other four hold values that a
        // translation would change.
        ByteList frame = {6, 0, 0xE1, 0xE2, 0xE3, 0xE4};
        for (int run = 0; run < runs; ++run) {
            const uint8_t code = static_cast<uint8_t>(random());
            frame.push_back(code);
            // The code's own size decides how many bytes follow, so random codes still make a
            // well-formed frame.
            for (int pixel = 0; pixel < Cl2Runs::Decode(code).dataSize(); ++pixel)
                frame.push_back(static_cast<uint8_t>(random()));
        }
        return frame;
    };
    std::vector<ByteList> frames;
    // -1 stands for a frame with no bytes at all, not even a header; 0 is a header alone.
    for (const int runs : {0, 700, 3, -1, 257, 256, 1000, 1, 255})
        frames.push_back(runs < 0 ? ByteList{} : frameOf(runs));
    SpriteFile file = Parse(FrameTable(frames), Cl2);
    ASSERT_TRUE(file);

    ColourTable reversed;
    for (int colour = 0; colour < 256; ++colour)
        reversed[colour] = static_cast<uint8_t>(255 - colour);
    file.recolour(reversed);
    const Sprite sprite = file;
    for (int frame = 1; frame <= sprite.frameCount(); ++frame) {
        const ByteList &original = frames[frame - 1];
        const std::span<const uint8_t> data = sprite.frameData(frame);
        ASSERT_EQ(data.size(), original.empty() ? 0 : original.size() - 6) << frame;
        if (original.empty())
            continue;
        // The header, which the frame's data leaves out, lies just before it.
        EXPECT_TRUE(std::equal(original.begin(), original.begin() + 6, data.data() - 6)) << frame;
        for (size_t position = 0; position < data.size();) {
            const uint8_t code = original[6 + position];
            // The codes must be unchanged. The walk takes its sizes from the original, so that a
            // damaged code is reported and does not lead it astray.
            ASSERT_EQ(data[position], code) << frame << " at " << position;
            const int size = Cl2Runs::Decode(code).dataSize();
            for (int pixel = 1; pixel <= size; ++pixel)
                ASSERT_EQ(data[position + pixel], 255 - original[6 + position + pixel]) << frame << " at " << position;
            position += 1 + size;
        }
    }
}

TEST_F(SpriteTest, LinesAreUnbrokenAndTheSameFromEitherEnd)
{
    for (const Point way : PointsAround({0, 0}, 13)) {
        const Rect area{At.x - 13, At.y - 13, 27, 27};
        const auto draw = [&](Point from, Point to) {
            // Blanking just this area is enough, since no line here leaves it.
            for (int y = area.y; y < area.y + area.height; ++y)
                std::fill_n(backBuffer + BufferOffset({area.x, y}), area.width, Blank);
            DrawLineClipped(from, to, '#');
            return Picture(area);
        };
        const Rows line = draw(At, At + way);
        EXPECT_EQ(draw(At + way, At), line);

        const int length = CellDistance({}, way);
        int pixels = 0;
        for (const Point pixel : PointsAround({0, 0}, 13)) {
            if (line[pixel.y + 13][pixel.x + 13] != '#')
                continue;
            ++pixels;
            // The cross product measures how far a pixel lies from the true line, scaled by
            // length, so this allows half a pixel. For way {4, 2}, pixel {1, 1} gives 2 * 2 = 4
            // and passes, while {2, 0} gives 8 and fails.
            EXPECT_LE(2 * std::abs(pixel.x * way.y - pixel.y * way.x), length)
                << "off the line to " << way.x << ", " << way.y;
        }
        // One pixel for each step along the longer axis plus the starting one, so a line has
        // neither gaps nor doubled pixels.
        EXPECT_EQ(pixels, length + 1);
    }

    Clear();
    DrawLineClipped({10, 200}, {ScreenLeft + 4, 200}, '#');
    DrawLineClipped({100, -50}, {100, ScreenTop + 1}, '#');
    // Columns ScreenLeft to ScreenLeft + 4 make 5 pixels, and rows ScreenTop and ScreenTop + 1
    // make 2.
    EXPECT_EQ(PixelsDrawn(), 5 + 2);
}

} // namespace
} // namespace vrk
