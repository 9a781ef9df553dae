// Drawing one cell of the map with everything that stands on it.
#pragma once

#include "base/grid.h"
#include "engine/sprite.h"

namespace vrk {

// How far apart two cells are drawn.
constexpr Point ScreenOffsetOf(Point cells)
{
    return {(cells.x - cells.y) * CellPixelWidth / 2, (cells.x + cells.y) * CellPixelHeight / 2};
}

// No animation is longer than this; what claims to be is not drawn.
inline bool IsValidAnimation(Sprite sprite, int frame)
{
    constexpr int LongestAnimation = 50;
    return sprite.hasFrame(frame) && sprite.frameCount() <= LongestAnimation;
}

// Whether the cell's walls let the room behind them show.
bool IsSeeThrough(Point cell);

// `at` is the buffer position of the bottom-left corner of the cell's box. With `redraw`, the walls that a figure
// has been drawn over are drawn again.
void DrawMapCell(Point cell, Point at, bool redraw);

} // namespace vrk
