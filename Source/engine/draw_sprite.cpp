/*
 * Draws run-encoded sprite frames into the back buffer or a caller's picture. Each public function
 * picks a run format, a canvas and a painter; DrawFrame() checks the placement and the format, and
 * WalkRuns() then decodes the runs, clips them and hands the visible ones to the painter. The
 * painter alone decides what is written: copied or translated pixels, every other pixel, or an
 * outline. The light, clip and see-through settings are shared state, read at the time of the
 * call.
 */
#include "engine/draw_sprite.h"

#include <algorithm>

#include "engine/pixel_ops.h"
#include "engine/sprite_runs.h"
#include "port/video.h"

namespace vrk {
namespace {

// Where a frame goes. A run is drawn if it starts strictly between the two offsets.
struct Canvas {
    uint8_t *pixels;
    int pitch;
    int clipStart;
    int clipEnd;
};

Canvas ClippedBackBuffer()
{
    return {backBuffer, BufferPitch, drawClipStart, drawClipEnd};
}

// Painters are given each visible run. `parity` is that of its first pixel's column plus row within the frame.
template <class Op> struct SolidPainter {
    Op op;

    void literal(uint8_t *target, const uint8_t *source, int count, int) const { op.run(target, source, count); }
    void fill(uint8_t *target, uint8_t colour, int count) const { std::memset(target, op(colour), count); }
};

struct SeeThroughPainter {
    TranslatePixels op;

    void literal(uint8_t *target, const uint8_t *source, int count, int parity) const
    {
        // The start follows column plus row, so the pattern shifts by one from row to row and
        // stays put when a run is cut at the side.
        PaintEveryOther(target, source, 1 - parity, count, op);
    }
};

struct OutlinePainter {
    uint8_t colour;
    const uint8_t *lastRow; // from here on nothing may be written below a run

    void literal(uint8_t *target, const uint8_t *source, int count, int) const
    {
        // On the last row the write below is turned into a second write above, which keeps it
        // inside the clip window.
        const int below = target < lastRow ? BufferPitch : -BufferPitch;
        for (int i = 0; i < count; ++i) {
            if (source[i] != 0)
                target[i - 1] = target[i + 1] = target[i - BufferPitch] = target[i + below] = colour;
        }
    }

    void fill(uint8_t *target, uint8_t source, int count) const
    {
        // Colour 0 gets no outline, just as in literal().
        if (source == 0)
            return;
        // Unlike literal(), this leaves the pixels within the run alone. It also writes the row
        // below without a test, so the canvas must end a row early, as DrawCl2Outline() arranges.
        target[-1] = target[count] = colour;
        std::memset(target - BufferPitch, colour, count);
        std::memset(target + BufferPitch, colour, count);
    }
};

// Walks the runs of a frame from its bottom row up. With CutAtSides, what would wrap round to the other side of the
// canvas is cut off.
template <class Runs, bool CutAtSides, class Painter>
void WalkRuns(const Canvas canvas, const Point at, std::span<const uint8_t> runs, const int width,
              const Painter painter)
{
    const uint8_t *source = runs.data();
    const uint8_t *const end = source + runs.size();
    // `at` is the left end of the frame's bottom row; rowStart then moves up one pitch per row.
    int rowStart = at.y * canvas.pitch + at.x;
    int row = 0;
    int column = 0;
    while (source != end) {
        const PixelRun run = Runs::Decode(*source++);
        if (run.kind != PixelRun::Kind::Skip) {
            // Only a skip may run on into further rows; pixels must end within their own.
            if (run.length > width - column)
                return; // The frame was not made for this width.
            int first = column;
            int last = column + run.length;
            if constexpr (CutAtSides) {
                // With at.x = -10, a run over columns 4 to 19 starts at column 10, and the
                // painter's source moves on by the same 6 bytes.
                first = std::max(first, -at.x);
                last = std::min(last, canvas.pitch - at.x);
            }
            const int offset = rowStart + first;
            if (offset > canvas.clipStart && offset < canvas.clipEnd && first < last) {
                if (run.kind == PixelRun::Kind::Literal)
                    painter.literal(canvas.pixels + offset, source + (first - column), last - first, (first + row) & 1);
                else if constexpr (Runs::HasFills)
                    painter.fill(canvas.pixels + offset, *source, last - first);
            }
            // The data is passed over even when the run was hidden, or the next control byte would
            // be misread.
            source += run.dataSize();
        }
        // A skip may cross several rows: at width 32, a skip of 50 from column 20 ends at column
        // 6, two rows up.
        for (column += run.length; column >= width; column -= width) {
            rowStart -= canvas.pitch;
            ++row;
            // Rows only go up from here, so nothing that follows can be visible.
            if (rowStart + width <= canvas.clipStart)
                return;
        }
    }
}

template <class Runs> bool HoldsRuns(Sprite sprite)
{
    // The decoder must match the sprite's format, since the same control byte means different runs
    // in each.
    return sprite.format() != SpriteFormat::MicroTiles && IsCl2(sprite.format()) == Runs::HasFills;
}

template <class Runs, class Painter>
void DrawFrame(const Canvas &canvas, Point at, Sprite sprite, int frame, int width, Painter painter)
{
    // Far beyond any screen, and small enough that no offset overflows.
    constexpr int Limit = 1 << 14;
    // A frame whose bottom row lies above row 0 is dropped here too, as its other rows are higher
    // still.
    if (width <= 0 || width > Limit || !Rect{-Limit, 0, 2 * Limit, Limit}.contains(at) || !HoldsRuns<Runs>(sprite))
        return;
    // The choice is made once per frame, so that one lying wholly between the sides pays nothing
    // for the cutting.
    if (at.x >= 0 && at.x + width <= canvas.pitch)
        WalkRuns<Runs, false>(canvas, at, sprite.frameData(frame), width, painter);
    else
        WalkRuns<Runs, true>(canvas, at, sprite.frameData(frame), width, painter);
}

template <class Runs, class Op> void DrawSolid(Point at, Sprite sprite, int frame, int width, Op op)
{
    DrawFrame<Runs>(ClippedBackBuffer(), at, sprite, frame, width, SolidPainter<Op>{op});
}

} // namespace

void DrawCel(Point at, Sprite sprite, int frame, int width)
{
    DrawSolid<CelRuns>(at, sprite, frame, width, CopyPixels{});
}

void DrawCelLit(Point at, Sprite sprite, int frame, int width)
{
    if (lightIndex == 0)
        DrawCel(at, sprite, frame, width);
    else
        DrawCelLit(at, sprite, frame, width, lightTable[lightIndex]);
}

void DrawCelLit(Point at, Sprite sprite, int frame, int width, const ColourTable &table)
{
    DrawSolid<CelRuns>(at, sprite, frame, width, TranslatePixels(table));
}

void DrawCelLitTransparent(Point at, Sprite sprite, int frame, int width)
{
    // The setting covers whatever is drawn while it is on; otherwise the frame is drawn solid with
    // the current light.
    if (!seeThroughActive)
        return DrawCelLit(at, sprite, frame, width);
    const SeeThroughPainter painter{TranslatePixels(lightTable[lightIndex])};
    DrawFrame<CelRuns>(ClippedBackBuffer(), at, sprite, frame, width, painter);
}

void DrawCelDiz(Point at, Sprite sprite, int frame, int width)
{
    // The start is -1 because the clip test is strict and offset 0 must pass. The clip window is
    // not applied here.
    const Canvas wholeBuffer{backBuffer, BufferPitch, -1, BufferRows * BufferPitch};
    const SolidPainter<TranslatePixels> painter{TranslatePixels(lightTable[InfravisionRow])};
    DrawFrame<CelRuns>(wholeBuffer, at, sprite, frame, width, painter);
}

void DrawCelOutline(uint8_t colour, Point at, Sprite sprite, int frame, int width)
{
    // The outline's last row begins one pitch before the clip end; runs there are still outlined,
    // but not below.
    const OutlinePainter painter{colour, backBuffer + (drawClipEnd - BufferPitch)};
    DrawFrame<CelRuns>(ClippedBackBuffer(), at, sprite, frame, width, painter);
}

void DecodeCelToBuffer(std::span<uint8_t> picture, int bottomRow, int pitch, Sprite sprite, int frame, int width)
{
    // A partial row at the end is left out: 1000 bytes at a pitch of 64 give 15 rows.
    const int wholeRows = static_cast<int>(picture.size()) / pitch;
    const Canvas canvas{picture.data(), pitch, -1, wholeRows * pitch};
    DrawFrame<CelRuns>(canvas, {0, bottomRow}, sprite, frame, width, SolidPainter<CopyPixels>{});
}

void DrawCl2(Point at, Sprite sprite, int frame, int width)
{
    if (lightIndex == 0)
        DrawCl2Plain(at, sprite, frame, width);
    else
        DrawCl2Translated(at, sprite, frame, width, lightTable[lightIndex]);
}

void DrawCl2Plain(Point at, Sprite sprite, int frame, int width)
{
    DrawSolid<Cl2Runs>(at, sprite, frame, width, CopyPixels{});
}

void DrawCl2Translated(Point at, Sprite sprite, int frame, int width, const ColourTable &table)
{
    DrawSolid<Cl2Runs>(at, sprite, frame, width, TranslatePixels(table));
}

void DrawCl2Outline(uint8_t colour, Point at, Sprite sprite, int frame, int width)
{
    Canvas canvas = ClippedBackBuffer();
    // Runs in the last row of the clip window are left out altogether, which leaves that row free
    // for the outline below the others. The painter's lastRow equals this end, so its turn upwards
    // never takes effect here.
    canvas.clipEnd -= BufferPitch;
    DrawFrame<Cl2Runs>(canvas, at, sprite, frame, width, OutlinePainter{colour, backBuffer + canvas.clipEnd});
}

} // namespace vrk
