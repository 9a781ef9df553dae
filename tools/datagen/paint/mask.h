// Shapes and letters as coverage from 0 to 1, before they are given any colour.
#pragma once

#include "base/point.h"

#include <string_view>
#include <vector>

namespace vrk::datagen {

struct Mask {
    int width = 0;
    int height = 0;
    std::vector<double> cover;

    Mask() = default;
    Mask(int width, int height) : width(width), height(height), cover(static_cast<size_t>(width * height)) {}

    Rect area() const { return {0, 0, width, height}; }
    double &operator[](Point p) { return cover[p.y * width + p.x]; }
    double get(Point p) const { return area().contains(p) ? cover[p.y * width + p.x] : 0; }
};

// Traces a drawing, written on a sheet of 100 by 100 as a list of commands with their numbers:
//   L x y x y ...   a line through the points      P x y x y ...   a filled polygon
//   O x y r         a circle                       D x y r         a filled disc
//   S x y r n       a filled star with n points    W w             the width of lines from here on
//   T x y size      puts the sheet of what follows at (x, y), `size` wide
//   E               changes between drawing and erasing
Mask Trace(std::string_view drawing, int size);

} // namespace vrk::datagen
