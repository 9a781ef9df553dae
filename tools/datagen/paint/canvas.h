// A full-screen picture in true colour, and its reduction to a palette.
#pragma once

#include "core/image.h"
#include "core/palette.h"
#include "paint/mask.h"
#include "scene/space.h"

namespace vrk::datagen {

using Colour = Vec; // red, green and blue from 0 to 255

struct Picture {
    Image image;
    Palette palette;
};

class Canvas {
public:
    static constexpr Rect Area{0, 0, 640, 480};

    Colour &operator[](Point p) { return pixels_[p.y * Area.width + p.x]; }
    Colour operator[](Point p) const { return pixels_[p.y * Area.width + p.x]; }

    void blend(Point pixel, Colour colour, double amount);
    void stamp(const Mask &mask, Point corner, Colour colour, double amount = 1);
    void shine(Point centre, double radius, Colour light);
    // Scales the brightness within the rectangle, with edges `feather` pixels soft.
    void dim(Rect rect, double factor, double feather = 1);
    void vignette();

    // Picks the best colours for entries `first` to `last` of `palette`, and paints with those and black.
    Picture reduced(Palette palette, int first, int last) const;

private:
    std::vector<Colour> pixels_ = std::vector<Colour>(Area.width * Area.height);
};

} // namespace vrk::datagen
