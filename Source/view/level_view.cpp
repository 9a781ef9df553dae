#include <algorithm>

#include "engine/draw_state.h"
#include "engine/micro_tile.h"
#include "engine/viewport.h"
#include "ui/panel_state.h"
#include "view/compose.h"
#include "view/map_cell.h"
#include "world/levels/tile_data.h"

namespace vrk {
namespace {

// The cells that can reach the view. They are drawn in screen rows, from the back to the front; every second row
// starts half a cell further left and is a cell longer.
struct CellRows {
    Point firstPosition; // in the back buffer
    Point firstCell;     // counted from the view cell
    int cellsPerRow;
    int rowPairs; // not counting those below the view whose walls reach into it

    constexpr CellRows operator+(const CellRows &other) const
    {
        return {firstPosition + other.firstPosition, firstCell + other.firstCell, cellsPerRow + other.cellsPerRow,
                rowPairs + other.rowPairs};
    }
};

constexpr CellRows WholeView{{64, 175}, {-10, -1}, 10, 11};
constexpr CellRows RightHalf{{352, 175}, {-8, -3}, 6, 11};
constexpr CellRows LeftHalf{{32, 175}, {-8, -3}, 6, 11};
constexpr CellRows BetweenPanels{{320, 175}, {-6, -5}, 2, 11};
constexpr CellRows ZoomedView{{64, 143}, {-6, -1}, 6, 5};

// What more is needed on the side that scrolls into view, by ScrollDirection.
// clang-format off
constexpr CellRows ScrollMargins[] = {
    {{  0,   0}, { 0,  0}, 0, 0}, // None
    {{  0, -32}, {-1, -1}, 0, 1}, // North
    {{  0, -32}, {-1, -1}, 1, 1}, // NorthEast
    {{  0,   0}, { 0,  0}, 1, 0}, // East
    {{  0,   0}, { 0,  0}, 1, 1}, // SouthEast
    {{  0,   0}, { 0,  0}, 0, 1}, // South
    {{-64,   0}, {-1,  1}, 1, 1}, // SouthWest
    {{-64,   0}, {-1,  1}, 1, 0}, // West
    {{-64, -32}, {-2,  0}, 1, 1}, // NorthWest
};
// clang-format on

// The zoomed view is drawn at its normal size into this part of the back buffer, and enlarged from there.
constexpr Rect ZoomSource{96, 144, ScreenWidth / 2, ViewHeight / 2};

CellRows RowsInView()
{
    CellRows rows = WholeView;
    if (!unzoomedView)
        rows = ZoomedView;
    else if (IsLeftPanelOpen())
        rows = IsRightPanelOpen() ? BetweenPanels : RightHalf;
    else if (IsRightPanelOpen())
        rows = LeftHalf;
    const auto scroll = static_cast<size_t>(viewScroll.direction);
    if (scroll < std::size(ScrollMargins))
        rows = rows + ScrollMargins[scroll];
    return rows + CellRows{viewScroll.offset, {}, 0, microsPerPiece / 2};
}

void DrawCellRow(Point cell, Point at, int count)
{
    // Past this, an empty cell is left as it is; the maps keep such cells out of view.
    constexpr Point LastBlackened{575, 447};
    for (int i = 0; i < count; ++i, cell += {1, -1}, at.x += CellPixelWidth) {
        if (pieceMap.valueOr(cell, 0) != 0)
            DrawMapCell(cell, at, true);
        else if (at.x <= LastBlackened.x && at.y <= LastBlackened.y)
            DrawBlackDiamond(at);
    }
}

void DrawCellRows(Point viewCell, const CellRows &rows)
{
    for (int pair = 0; pair < rows.rowPairs; ++pair) {
        const Point even{pair, pair};
        const Point odd{pair, pair + 1};
        DrawCellRow(viewCell + rows.firstCell + even, rows.firstPosition + ScreenOffsetOf(even), rows.cellsPerRow);
        DrawCellRow(viewCell + rows.firstCell + odd, rows.firstPosition + ScreenOffsetOf(odd), rows.cellsPerRow + 1);
    }
}

// From the bottom up, so that no row is overwritten before it has been read.
void EnlargeView()
{
    Rect source = ZoomSource;
    if (IsLeftPanelOpen() || IsRightPanelOpen())
        source = {source.x + source.width / 4, source.y, source.width / 2, source.height};
    const Point target = ScreenToBuffer({IsLeftPanelOpen() ? ScreenWidth / 2 : 0, 0});
    for (int row = source.height - 1; row >= 0; --row) {
        const uint8_t *from = backBuffer + BufferOffset({source.x, source.y + row});
        uint8_t *to = backBuffer + BufferOffset({target.x, target.y + 2 * row});
        for (int x = 0; x < source.width; ++x)
            to[2 * x] = to[2 * x + 1] = from[x];
        std::copy_n(to, 2 * source.width, to + BufferPitch);
    }
}

} // namespace

void DrawLevelView(Point viewCell)
{
    if (unzoomedView)
        SetClipRows(ScreenTop, ScreenTop + ViewHeight);
    else
        SetClipRows(ZoomSource.y - 1, ZoomSource.y + ZoomSource.height);
    DrawCellRows(viewCell, RowsInView());
    ResetClip();
    if (!unzoomedView)
        EnlargeView();
}

} // namespace vrk
