// The look of the interface: slate plates, brass edges, dark wells and inlaid letters, all in the common palette.
#pragma once

#include "core/image.h"
#include "core/palette.h"
#include "paint/font.h"

namespace vrk::datagen {

constexpr Rect Grown(Rect rect, int margin)
{
    return {rect.x - margin, rect.y - margin, rect.width + 2 * margin, rect.height + 2 * margin};
}

constexpr Rect Moved(Rect rect, Point offset)
{
    return {rect.x + offset.x, rect.y + offset.y, rect.width, rect.height};
}

inline Rect AreaOf(const Image &image)
{
    return {0, 0, image.width, image.height};
}

// A mottled surface.
void PaintSlate(Image &image, Rect rect, Ramp ramp = ramp::Grey, double tone = 0.23);
// The outermost pixels of the rectangle: one colour along the top and left, the other along the bottom and right.
void PaintBevel(Image &image, Rect rect, uint8_t topLeft, uint8_t bottomRight);
// A brass edge three pixels wide, just inside the rectangle.
void PaintTrim(Image &image, Rect rect);
// A dark hollow for text or items, with its lip just outside the rectangle.
void PaintWell(Image &image, Rect rect);
// Brass brackets with rivets, just inside the rectangle's corners.
void PaintCorners(Image &image, Rect rect);

// A slate plate with trim and corners.
Image Plate(int width, int height, Ramp ramp = ramp::Grey, double tone = 0.23);

struct Ink {
    Ramp ramp = ramp::Gold;
    double top = 0.97; // brightness
    double bottom = 0.8;
    double relief = 0; // how strongly the edges catch the light
    int outline = 0;   // pixels of black all round
};

constexpr Ink CastGold{ramp::Gold, 0.95, 0.58, 0.2, 1};
constexpr Ink CastSilver{ramp::Grey, 1, 0.68, 0.15, 1};

// With the mask's top left corner at `corner`, and a black shadow.
void PaintMask(Image &image, const Mask &mask, Point corner, const Ink &ink);
void PaintCentred(Image &image, const Mask &mask, Rect rect, const Ink &ink);

enum class Align { Centre, Right };
void PaintCaption(Image &image, Rect rect, std::string_view text, Align align = Align::Centre);

enum class ButtonState { Up, Pressed };
Image Button(int width, int height, const Mask &label, ButtonState state, Ramp ramp = ramp::Orange);
Mask ButtonLabel(std::string_view text);

} // namespace vrk::datagen
