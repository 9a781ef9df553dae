// Two-dimensional arrays, indexed [x][y] or by a point.
#pragma once

#include <array>

#include "base/point.h"

namespace vrk {

// The level map is this many cells each way.
constexpr int MapSize = 112;
constexpr Rect WholeMap = {0, 0, MapSize, MapSize};

// The box around a cell's floor diamond, on the screen.
constexpr int CellPixelWidth = 64;
constexpr int CellPixelHeight = 32;

constexpr bool IsOnMap(Point cell)
{
    return WholeMap.contains(cell);
}

template <class T, int Width = MapSize, int Height = Width> struct Grid {
    using Column = std::array<T, Height>;

    std::array<Column, Width> columns;

    constexpr bool operator==(const Grid &) const = default;
    constexpr Column &operator[](int x) { return columns[x]; }
    constexpr const Column &operator[](int x) const { return columns[x]; }
    constexpr T &operator[](Point p) { return columns[p.x][p.y]; }
    constexpr const T &operator[](Point p) const { return columns[p.x][p.y]; }

    static constexpr Rect bounds() { return {0, 0, Width, Height}; }
    static constexpr bool contains(Point p) { return bounds().contains(p); }

    // The element at `p`, or `outside` for a point that the grid does not contain.
    constexpr T valueOr(Point p, T outside) const { return contains(p) ? (*this)[p] : outside; }

    constexpr void fill(const T &value)
    {
        for (Column &column : columns)
            column.fill(value);
    }
};

} // namespace vrk
