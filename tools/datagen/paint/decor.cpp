/*
 * Draws the parts of the interface straight into palette images. Surfaces are noise shaded through
 * a ramp, and edges are bevels one pixel wide, nested inside one another. Letters and ornaments
 * arrive as coverage masks, which PaintMask turns into inked pixels with relief, outline and
 * shadow. Plate and Button stack these steps from the surface up, each painting over the one
 * before.
 */
#include "paint/decor.h"

#include "core/noise.h"
#include "scene/space.h"

namespace vrk::datagen {
namespace {

constexpr double FaintestInk = 0.22;

// Looks for a well covered pixel within a circle of radius `reach`. The pixel itself may lie
// outside the mask, where the cover counts as 0.
bool IsNearInk(const Mask &mask, Point pixel, int reach)
{
    for (const Point offset : PointsAround({}, reach)) {
        if (offset.x * offset.x + offset.y * offset.y <= reach * reach && mask.get(pixel + offset) > 0.5)
            return true;
    }
    return false;
}

} // namespace

void PaintSlate(Image &image, Rect rect, Ramp ramp, double tone)
{
    for (const Point pixel : PointsIn(rect)) {
        const double mottle = FractalNoise(static_cast<float>(pixel.x) / 46, static_cast<float>(pixel.y) / 17, 4) - 0.5;
        // Runs from 0.5 at the top to nearly -0.5 at the bottom, which makes the slate 15%
        // brighter above and 15% darker below.
        const double fromAbove = 0.5 - Progress(pixel.y, rect.y, rect.y + rect.height);
        const double brightness = tone * (1 + 0.55 * mottle + 0.3 * fromAbove);
        image.set(pixel.x, pixel.y, ramp.shade(static_cast<float>(brightness), WhiteNoise(pixel.x, pixel.y)));
    }
}

void PaintBevel(Image &image, Rect rect, uint8_t topLeft, uint8_t bottomRight)
{
    image.fill(rect.x, rect.y + rect.height - 1, rect.width, 1, bottomRight);
    image.fill(rect.x + rect.width - 1, rect.y, 1, rect.height, bottomRight);
    // Painted after the other two edges, so the top right and bottom left corners take this
    // colour.
    image.fill(rect.x, rect.y, rect.width, 1, topLeft);
    image.fill(rect.x, rect.y, 1, rect.height, topLeft);
}

void PaintTrim(Image &image, Rect rect)
{
    PaintBevel(image, rect, ramp::Gold.step(4), ramp::Gold.step(11));
    PaintBevel(image, Grown(rect, -1), ramp::Gold.step(7), ramp::Gold.step(7));
    PaintBevel(image, Grown(rect, -2), ramp::Gold.step(13), ramp::Gold.step(9));
}

void PaintWell(Image &image, Rect rect)
{
    for (const Point pixel : PointsIn(rect))
        image.set(pixel.x, pixel.y, ramp::Grey.step(std::min(pixel.x - rect.x, pixel.y - rect.y) < 2 ? 14 : 13));
    PaintBevel(image, Grown(rect, 1), ramp::Gold.step(12), ramp::Gold.step(8));
}

void PaintCorners(Image &image, Rect rect)
{
    constexpr int Size = 14;
    const Mask bracket = Trace("P 0 0 100 0 72 26 44 44 26 72 0 100 E D 26 26 11", Size);
    for (const Point side : {Point{0, 0}, Point{1, 0}, Point{0, 1}, Point{1, 1}}) {
        Mask turned(Size, Size);
        // Turning the mask and not the finished picture keeps the relief lit from the same side in
        // all four corners.
        for (const Point p : PointsIn(turned.area()))
            turned[p] = bracket.get({side.x == 0 ? p.x : Size - 1 - p.x, side.y == 0 ? p.y : Size - 1 - p.y});
        PaintMask(image, turned, rect.origin() + Point{side.x * (rect.width - Size), side.y * (rect.height - Size)},
                  {ramp::Gold, 0.66, 0.56, 0.2});
    }
}

Image Plate(int width, int height, Ramp ramp, double tone)
{
    Image plate(width, height);
    PaintSlate(plate, AreaOf(plate), ramp, tone);
    PaintTrim(plate, AreaOf(plate));
    PaintCorners(plate, AreaOf(plate));
    return plate;
}

void PaintMask(Image &image, const Mask &mask, Point corner, const Ink &ink)
{
    for (const Point p : PointsIn(Grown(mask.area(), ink.outline + 1))) {
        const Point at = corner + p;
        if (const double cover = mask.get(p); cover > FaintestInk) {
            // Positive where the cover grows towards the bottom right, so upper left edges
            // brighten and lower right ones darken.
            const double slope = mask.get(p + Point{1, 1}) - mask.get(p - Point{1, 1});
            const double brightness = Lerp(ink.top, ink.bottom, Progress(p.y, 0, mask.height)) + ink.relief * slope;
            // Thin cover darkens the ink instead of mixing it with the image: half cover gives
            // 0.56 of the brightness.
            image.set(at.x, at.y, ink.ramp.shade(static_cast<float>(brightness * Lerp(0.12, 1.0, cover))));
        } else if (IsNearInk(mask, p, ink.outline) || IsNearInk(mask, p - Point{1, 1}, ink.outline / 2)) {
            // With an outline of 0 only the shifted test can succeed, which leaves a shadow of one
            // pixel.
            image.set(at.x, at.y, Black);
        }
    }
}

void PaintCentred(Image &image, const Mask &mask, Rect rect, const Ink &ink)
{
    PaintMask(image, mask, rect.centre() - mask.area().centre(), ink);
}

void PaintCaption(Image &image, Rect rect, std::string_view text, Align align)
{
    const Mask mask = Font(Typeface::Sans, 12).line(text);
    // Narrowing the rectangle to the text's width, against its right edge, turns the centring
    // below into right alignment.
    if (align == Align::Right)
        rect = {rect.x + rect.width - mask.width, rect.y, mask.width, rect.height};
    PaintCentred(image, mask, rect, {ramp::Gold, 0.92, 0.8});
}

Image Button(int width, int height, const Mask &label, ButtonState state, Ramp ramp)
{
    const bool pressed = state == ButtonState::Pressed;
    Image button(width, height);
    const Rect area = AreaOf(button);
    PaintSlate(button, area, ramp, pressed ? 0.17 : 0.29);
    PaintBevel(button, area, ramp::Gold.step(pressed ? 13 : 5), ramp::Gold.step(pressed ? 6 : 11));
    PaintBevel(button, Grown(area, -1), ramp.shade(pressed ? 0.05F : 0.46F), ramp.shade(0.12F));
    // The label moves one pixel down and right while pressed, so the button seems to sink.
    PaintCentred(button, label, pressed ? Moved(area, {1, 1}) : area, {ramp::Gold, 1, 0.85});
    return button;
}

Mask ButtonLabel(std::string_view text)
{
    return Font(Typeface::Sans, 11).line(text, 1);
}

} // namespace vrk::datagen
