/*
 * Draws the three marks as images, from traced outlines, lettering or a sculpted model, coloured
 * with palette ramps. The functions share no state: Title gives one moment of its shimmer, so an
 * animation takes a call for each frame, while TurningGem returns its whole loop at once. Outlines
 * are written on a grid of 100 and scaled to the size asked for.
 */
#include "interface/emblems.h"

#include "base/text.h"
#include "paint/decor.h"
#include "scene/props.h"
#include "scene/render.h"

namespace vrk::datagen {

Image Title(int width, int height, double time)
{
    const Mask name = Font(Typeface::Serif, width * 2 / 17).line("DUSKHOLLOW", width / 200);
    const int nameTop = height - name.height;
    // The sun's square is twice as tall as the room above the name, so its horizon, at 49 of 100,
    // falls just above the letters.
    const int sunSize = 2 * nameTop;

    std::string rays = "W 1.6";
    for (int ray = 1; ray < 12; ray++) {
        const Vec heading = Around(-15 * ray, 1);
        const double reach = (ray % 2 == 0 ? 45 : 38) + 2 * Wave(time + ray * 0.29);
        rays += Format(" L %f %f %f %f", 50 + 29 * heading.x, 49 + 29 * heading.y, 50 + reach * heading.x,
                       49 + reach * heading.y);
    }
    const std::string_view sun = "D 50 49 24 E P 0 49 100 49 100 100 0 100 W 1.6 L 0 44 100 44 W 1 L 0 38.5 100 38.5";

    Image title(width, height);
    const Point sunCorner{(width - sunSize) / 2, 0};
    PaintMask(title, Trace(rays, sunSize), sunCorner, {ramp::Gold, 1, 0.4, 0, 1});
    PaintMask(title, Trace(sun, sunSize), sunCorner, {ramp::Flame, 1.45, -0.3});
    for (const int row : {nameTop, height - 3}) {
        title.fill(width / 24, row, width - width / 12, 1, ramp::Gold.step(5));
        title.fill(width / 24, row + 1, width - width / 12, 1, ramp::Gold.step(12));
    }
    PaintCentred(title, name, {0, nameTop, width, name.height}, {ramp::Gold, 1.1, 0.5, 0.22, 2});
    return title;
}

Frames TurningGem(int size)
{
    // Eight steps of 11.25 degrees make a quarter turn, so the loop closes only for a gem that
    // looks the same every 90 degrees.
    constexpr int FrameCount = 8;
    Frames frames;
    for (int frame = 0; frame < FrameCount; frame++) {
        const Model gem = Sculpted([&](Pen pen) { SculptGem(pen, 1, {ramp::Flame, 0.92, Finish::Polished}); });
        frames.push_back(
            Render(gem, {90.0 * frame / FrameCount, 12, std::min(size * 0.3, 9.0)}, size, size, {size / 2, size / 2}));
    }
    return frames;
}

Image Pointer(int width, int height)
{
    Image pointer(width, height);
    PaintMask(pointer, Trace("P 2 2 74 44 46 50 62 82 49 88 34 57 12 78", height), {0, 0},
              {ramp::Gold, 1, 0.62, 0.2, 1});
    std::ranges::replace(pointer.pixels, Black, ramp::Gold.shade(0)); // The front end takes black for a hole.
    return pointer;
}

} // namespace vrk::datagen
