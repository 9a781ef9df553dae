// Where the view looks, and whether the screen needs painting afresh.
#pragma once

#include <cstdint>

#include "base/point.h"

namespace vrk {

// The way the hero is walking across the screen while the view follows.
enum class ScrollDirection : uint8_t { None, North, NorthEast, East, SouthEast, South, SouthWest, West, NorthWest };

struct ViewScroll {
    Point offset;    // pixels by which the map is shifted
    Point cellDelta; // the hero's cell less the view's
    ScrollDirection direction = ScrollDirection::None;
};

// The cell at the centre of the view.
extern int viewCellX;
extern int viewCellY;
extern ViewScroll viewScroll;
// False while the view is enlarged two times.
extern bool unzoomedView;

// Asks the next frame to redraw and present the whole screen, control panel included.
extern bool fullRedraw;

inline void StopViewScroll()
{
    viewScroll.offset = {};
    viewScroll.direction = ScrollDirection::None;
}

inline Point ViewCell()
{
    return {viewCellX, viewCellY};
}

inline void SetViewCell(Point cell)
{
    viewCellX = cell.x;
    viewCellY = cell.y;
}

} // namespace vrk
