/*
 * Sums soft round spots of heat in a buffer the size of one frame, then turns the sums into
 * palette colours. Spots are projected from model space to pixels, and streaks are rows of spots,
 * so everything ends up in the same buffer and the order of painting hardly matters. Nothing
 * clears the heat, so each frame needs its own object, with its picture taken after the last spot.
 */
#include "things/glow.h"

#include "base/enum_array.h"
#include "scene/render.h"

namespace vrk::datagen {
namespace {

constexpr int Height = 150;
constexpr double SolidHeat = 0.3;

using namespace ramp;

// From the faint fringe to the core.
constexpr EnumArray<Element, std::array<uint8_t, 8>, ToInt(Element::Spirit) + 1> Gradients = {{{
    {Red.step(8), Red.step(6), Flame.step(3), Flame.step(2), Flame.step(1), Yellow.step(2), Yellow.step(1),
     Yellow.step(0)},
    {Blue.step(8), Blue.step(6), Blue.step(5), Blue.step(4), Blue.step(2), Blue.step(1), Blue.step(0), Grey.step(0)},
    {Gold.step(7), Gold.step(5), Gold.step(3), Gold.step(2), Gold.step(1), Gold.step(0), Yellow.step(0), Grey.step(0)},
    {Green.step(5), Green.step(4), Green.step(3), Green.step(2), Green.step(2), Green.step(1), Green.step(0),
     Yellow.step(0)},
    {Red.step(10), Red.step(8), Red.step(7), Red.step(5), Red.step(4), Red.step(2), Red.step(1), Beige.step(0)},
    {Violet.step(5), Violet.step(4), Violet.step(3), Violet.step(2), Violet.step(2), Violet.step(1), Violet.step(0),
     Grey.step(0)},
    {Blue.step(9), Grey.step(8), Grey.step(6), Grey.step(4), Grey.step(3), Grey.step(2), Grey.step(1), Grey.step(0)},
}}};

} // namespace

Glow::Glow(int width) : width_(width), heat_(static_cast<size_t>(width) * Height) {}

void Glow::spot(Vec centre, double radius, double heat)
{
    static const Placement view = Camera{0, GamePitch}.view();
    // The model's origin lands in the middle of the width, CellCentreHeight above the bottom edge.
    const Vec middle = view.point(centre) + Vec(width_ / 2, Height - CellCentreHeight, 0);
    const Rect frame{0, 0, width_, Height};
    for (const Point pixel :
         PointsAround({static_cast<int>(middle.x), static_cast<int>(middle.y)}, static_cast<int>(radius) + 1)) {
        const Vec offset(pixel.x + 0.5 - middle.x, pixel.y + 0.5 - middle.y, 0);
        // Falls from 1 at the centre to 0 at the radius. Half way out it is 0.75, which squared
        // gives 0.56 of the heat.
        const double nearness = 1 - offset.dot(offset) / (radius * radius);
        // Without the first test, squaring would turn negative values outside the circle into
        // heat; the second keeps the index inside the buffer.
        if (nearness > 0 && frame.contains(pixel))
            heat_[pixel.y * width_ + pixel.x] += heat * nearness * nearness;
    }
}

void Glow::streak(Vec from, Vec to, double radius, double heat)
{
    // Spots lie at most half a radius apart: length 10 and radius 4 give 6 spots. The end point
    // itself gets none, so streaks joined end to end do not heat the joint twice.
    const int steps = static_cast<int>((to - from).length() * 2 / radius) + 1;
    for (int step = 0; step < steps; step++)
        spot(Lerp(from, to, step / static_cast<double>(steps)), radius, heat / 2);
}

Image Glow::picture(Element element) const
{
    const std::array<uint8_t, 8> &gradient = Gradients[element];
    Image image(width_, Height);
    for (const Point pixel : PointsIn({0, 0, width_, Height})) {
        // Thinning out towards the frame's edges hides where they cut.
        const int margin = std::min({pixel.x, width_ - 1 - pixel.x, Height - 1 - pixel.y});
        const double heat = heat_[pixel.y * width_ + pixel.x] * Progress(margin, -1, 4);
        const double dither = Dither(pixel.x, pixel.y);
        // The dither moves the threshold between 0.07 and SolidHeat, so heat above 0.3 leaves no
        // holes. The colour index flattens out as heat grows: 0.8 gives 4.3 before dithering, and
        // the cap at 7 keeps it within the eight colours.
        if (heat > Lerp(0.07, SolidHeat, dither))
            image.set(pixel.x, pixel.y,
                      gradient[static_cast<size_t>(std::min(8.6 * heat / (heat + 0.8) + dither * 0.6, 7.0))]);
    }
    return image;
}

} // namespace vrk::datagen
