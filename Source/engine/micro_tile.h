// Micro tiles: the 32 x 32 squares from which floors and walls are drawn.
#pragma once

#include <cstdint>

#include "base/point.h"
#include "engine/sprite.h"

namespace vrk {

constexpr int MicroTileSize = 32;

// Right and left say at which edge the rows are aligned: the left half of a floor diamond is MicroTriangleRight.
enum class MicroEncoding : uint8_t {
    MicroRaw,
    MicroRuns,
    MicroTriangleRight,
    MicroTriangleLeft,
    MicroTrapezoidRight,
    MicroTrapezoidLeft,
};

// Where a row's pixels lie in the tile, and the padding that rounds its bytes up to a multiple of four.
struct MicroRow {
    int column;
    int width;
    int paddingBefore;
    int paddingAfter;

    constexpr int storedSize() const { return paddingBefore + width + paddingAfter; }
};

// For every encoding but MicroRuns. Rows count from the bottom; the top row of a triangle is empty.
constexpr MicroRow MicroRowOf(MicroEncoding encoding, int row)
{
    using enum MicroEncoding;
    const bool triangle = encoding == MicroTriangleRight || encoding == MicroTriangleLeft;
    const bool lowerHalf = row < MicroTileSize / 2;
    if (encoding == MicroRaw || (!triangle && !lowerHalf))
        return {0, MicroTileSize, 0, 0};
    const int width = lowerHalf ? 2 * (row + 1) : 2 * (MicroTileSize - 1 - row);
    if (encoding == MicroTriangleRight || encoding == MicroTrapezoidRight)
        return {MicroTileSize - width, width, width % 4, 0};
    return {0, width, 0, width % 4};
}

// A word of a .MIN file: a frame of the level's CEL and how it is encoded, or 0 for no tile.
struct MicroTile {
    static constexpr int FrameBits = 12;
    static constexpr int MaxFrame = (1 << FrameBits) - 1;

    uint16_t value = 0;

    constexpr explicit operator bool() const { return value != 0; }
    constexpr int frame() const { return value & MaxFrame; }
    constexpr MicroEncoding encoding() const { return static_cast<MicroEncoding>((value >> FrameBits) & 7); }
    constexpr bool operator==(const MicroTile &) const = default;
};

// Which pixels of a tile are drawn. All but Solid let what is behind a wall show.
enum class MicroMask : uint8_t { Solid, Left, Right, Checkerboard };

// Whether the tile's frame exists and holds what its encoding needs. Every word of a .MIN must pass this on loading.
bool IsDrawable(Sprite tiles, MicroTile tile);

// Draws a checked tile through light row lightIndex; `at` is the buffer position of its bottom-left pixel.
void DrawMicroTile(Point at, Sprite tiles, MicroTile tile, MicroMask mask = MicroMask::Solid);

// Paints the floor diamond of a cell black; `at` is the bottom-left corner of the 64 x 32 box around it.
void DrawBlackDiamond(Point at);

} // namespace vrk
