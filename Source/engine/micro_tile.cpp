/*
 * Checks and draws square tiles, bottom row first. DrawMicroTile picks a pixel operation from
 * lightIndex, DrawTile picks a painter, and WalkTile hands that painter the rows or runs of the
 * tile's encoding. One painter writes without any tests, while the other checks each run against
 * the clip window and the mask. The walkers do not know where the data ends, so a tile must have
 * passed IsDrawable first.
 */
#include "engine/micro_tile.h"

#include <algorithm>
#include <array>
#include <bit>

#include "engine/draw_state.h"
#include "engine/light_table.h"
#include "engine/pixel_ops.h"
#include "engine/sprite_runs.h"
#include "port/video.h"

namespace vrk {
namespace {

using enum MicroEncoding;

// One word for each row, from the bottom up. The highest bit goes with the first pixel that the row draws.
using RowMasks = std::array<uint32_t, MicroTileSize>;

constexpr uint32_t AllPixels = 0xFFFFFFFF;
// The highest bit stands for pixel 0, so binary 1010 keeps pixels 0, 2, 4 and so on.
constexpr uint32_t EvenPixels = 0xAAAAAAAA;
constexpr uint32_t OddPixels = 0x55555555;

// Left and Right thin out only what lies above the floor diamond.
constexpr RowMasks MakeRowMasks(MicroMask mask)
{
    RowMasks masks{};
    for (int row = 0; row < MicroTileSize; ++row) {
        const int floorWidth = 2 * (MicroTileSize - row);
        masks[row] = row % 2 == 0 ? OddPixels : EvenPixels;
        if (mask == MicroMask::Checkerboard)
            continue;
        // Rows 0 .. 16 have a floorWidth of 32 or more and stay solid. They must be caught here,
        // since shifting a 32-bit word by 32 or more is undefined. In row 24 floorWidth is 16, so
        // Left keeps the right 16 pixels solid and thins the left 16.
        if (mask == MicroMask::Solid || floorWidth >= MicroTileSize)
            masks[row] = AllPixels;
        else
            masks[row] |= mask == MicroMask::Left ? ~(AllPixels << floorWidth) : ~(AllPixels >> floorWidth);
    }
    return masks;
}

// DrawTile indexes this by the value of MicroMask, so the order must match the enum.
constexpr RowMasks microMasks[] = {MakeRowMasks(MicroMask::Solid), MakeRowMasks(MicroMask::Left),
                                   MakeRowMasks(MicroMask::Right), MakeRowMasks(MicroMask::Checkerboard)};

// A tile that is neither masked nor cut by the clip window.
template <class Op> struct WholeTilePainter {
    uint8_t *origin;
    Op op;

    void operator()(int row, int column, const uint8_t *source, int count, int) const
    {
        op.run(origin - row * BufferPitch + column, source, count);
    }
};

template <class Op> struct PartialTilePainter {
    int origin;
    const RowMasks &masks;
    Op op;

    void operator()(int row, int column, const uint8_t *source, int count, int firstMaskBit) const
    {
        const int offset = origin - row * BufferPitch + column;
        if (offset < drawClipStart || offset > drawClipEnd)
            return;
        uint8_t *target = backBuffer + offset;
        // Brings the bit of the run's first pixel to the top. A run at column 5 turns EvenPixels
        // into OddPixels, as its own first pixel lies in an odd column. Rotating, unlike shifting,
        // brings in no zeros, so the comparisons below still recognise the regular masks.
        uint32_t mask = std::rotl(masks[row], firstMaskBit);
        if (mask == AllPixels)
            return op.run(target, source, count);
        if (mask == EvenPixels || mask == OddPixels)
            return PaintEveryOther(target, source, mask == OddPixels ? 1 : 0, count, op);
        for (int i = 0; i < count; ++i, mask <<= 1) {
            if ((mask >> 31) != 0)
                target[i] = op(source[i]);
        }
    }
};

template <MicroEncoding Encoding, class Painter> void WalkShape(const uint8_t *source, Painter paint)
{
    // Unrolled, every row is a copy of known length.
#pragma GCC unroll 32
    for (int row = 0; row < MicroTileSize; ++row) {
        const MicroRow shape = MicroRowOf(Encoding, row);
        paint(row, shape.column, source + shape.paddingBefore, shape.width, 0);
        source += shape.storedSize();
    }
}

// A row ends when its runs have covered 32 columns. Runs that are not literal only move the column
// on. A run that crossed the row's end would be painted past the tile, which is why RunsFillTile
// accepts only rows that end at exactly 32.
template <class Painter> void WalkRuns(const uint8_t *source, Painter paint)
{
    for (int row = 0; row < MicroTileSize; ++row) {
        for (int column = 0; column < MicroTileSize;) {
            const PixelRun run = CelRuns::Decode(*source++);
            if (run.kind == PixelRun::Kind::Literal) {
                paint(row, column, source, run.length, column);
                source += run.length;
            }
            column += run.length;
        }
    }
}

template <class Painter> void WalkTile(MicroEncoding encoding, const uint8_t *source, Painter paint)
{
    switch (encoding) {
    case MicroRaw:
        return WalkShape<MicroRaw>(source, paint);
    case MicroRuns:
        return WalkRuns(source, paint);
    case MicroTriangleRight:
        return WalkShape<MicroTriangleRight>(source, paint);
    case MicroTriangleLeft:
        return WalkShape<MicroTriangleLeft>(source, paint);
    case MicroTrapezoidRight:
        return WalkShape<MicroTrapezoidRight>(source, paint);
    case MicroTrapezoidLeft:
        return WalkShape<MicroTrapezoidLeft>(source, paint);
    }
}

template <class Op> void DrawTile(int origin, MicroEncoding encoding, const uint8_t *source, MicroMask mask, Op op)
{
    // Offsets grow downward, so the start of the top row, 31 rows above origin, is the lowest
    // offset of the tile, and the end of the bottom row is the highest. Testing these two covers
    // every row between them.
    const bool inside =
        origin - (MicroTileSize - 1) * BufferPitch >= drawClipStart && origin + MicroTileSize <= drawClipEnd;
    if (inside && mask == MicroMask::Solid)
        WalkTile(encoding, source, WholeTilePainter<Op>{backBuffer + origin, op});
    else
        WalkTile(encoding, source, PartialTilePainter<Op>{origin, microMasks[static_cast<int>(mask)], op});
}

bool RunsFillTile(std::span<const uint8_t> data)
{
    size_t position = 0;
    for (int row = 0; row < MicroTileSize; ++row) {
        int column = 0;
        while (column < MicroTileSize && position < data.size()) {
            const PixelRun run = CelRuns::Decode(data[position]);
            position += 1 + run.dataSize();
            column += run.length;
        }
        if (column != MicroTileSize)
            return false;
    }
    // The last literal run may claim more bytes than are left, which puts position past the end.
    return position <= data.size();
}

} // namespace

bool IsDrawable(Sprite tiles, MicroTile tile)
{
    if (!tile || tile.encoding() > MicroTrapezoidLeft)
        return true; // Nothing is drawn for these.
    const std::span<const uint8_t> data = tiles.frameData(tile.frame());
    if (tile.encoding() == MicroRuns)
        return RunsFillTile(data);
    // With padding, a raw tile needs 1024 bytes, a trapezoid 800 and a triangle 544. Extra bytes
    // at the end are accepted.
    size_t size = 0;
    for (int row = 0; row < MicroTileSize; ++row)
        size += MicroRowOf(tile.encoding(), row).storedSize();
    return data.size() >= size;
}

void DrawMicroTile(Point at, Sprite tiles, MicroTile tile, MicroMask mask)
{
    const int origin = BufferOffset(at);
    // Drops only tiles that lie wholly outside; those cut by an edge go on to PartialTilePainter.
    if (origin + MicroTileSize < drawClipStart || origin - (MicroTileSize - 1) * BufferPitch > drawClipEnd)
        return;
    const uint8_t *source = tiles.frameData(tile.frame()).data();
    if (source == nullptr)
        return;
    // Only the levels in between look colours up in lightTable, so changes to its first row or its
    // darkestLight row do not show in tiles.
    if (lightIndex == 0)
        DrawTile(origin, tile.encoding(), source, mask, CopyPixels{});
    else if (lightIndex == darkestLight)
        DrawTile(origin, tile.encoding(), source, mask, BlackenPixels{});
    else
        DrawTile(origin, tile.encoding(), source, mask, TranslatePixels(lightTable[lightIndex]));
}

void DrawBlackDiamond(Point at)
{
    for (int row = 0; row < MicroTileSize; ++row) {
        // The right half mirrors the left, so one run of twice the width covers both. Row 0 paints
        // 4 pixels from column 30, row 15 all 64, and row 31 none.
        const MicroRow leftHalf = MicroRowOf(MicroTriangleRight, row);
        const int offset = BufferOffset({at.x + leftHalf.column, at.y - row});
        if (offset >= drawClipStart && offset <= drawClipEnd)
            std::fill_n(backBuffer + offset, 2 * leftHalf.width, 0);
    }
}

} // namespace vrk
