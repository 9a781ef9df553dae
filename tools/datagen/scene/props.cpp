/*
 * Builds small shared props out of simple solids. The functions just add to the pen they are
 * given, so place, size and mirroring come from the caller. Parts may sink into each other, since
 * the renderer keeps the nearest surface at each pixel.
 */
#include "scene/props.h"

namespace vrk::datagen {

using namespace material;

void SculptFlame(Pen pen, double height, double time)
{
    const Pen fire = pen.scaled(height / 10);
    // The phase shifts of 0.37 and 0.21 per tongue keep the five from swaying together.
    for (int tongue = 0; tongue < 5; tongue++) {
        const Vec root = Around(tongue * 72, 1.3, 1.6);
        const double flicker = Wave(time + tongue * 0.37);
        const Vec tip = root * 0.8 + Vec(Wave(time + tongue * 0.21), 0, 5.5 + 2 * flicker);
        fire.curve({root, Lerp(root, tip, 0.5) + Vec(flicker * 0.6, 0, 0), tip}, 1.7, 0.1, Fire);
    }
    fire.limb({0, 1.9, 2.4}, {0.6 * Wave(time), 1.9, 6.5 + Wave(time * 2)}, 1.5, 0.2, Spark);
}

void SculptSkull(Pen pen, Material bone, Material eyes)
{
    pen.egg({0, 0, 0.8}, {4.6, 5, 4.6}, bone);
    pen.egg({0, 2.2, -3.2}, {2.9, 2.7, 2.6}, bone.toned(0.9));
    pen.box({0, 4.2, -3.2}, {1.8, 0.7, 0.35}, Soot);
    // An eye reaches y 5.15 where the skull's surface lies near 4.53, so a shallow cap shows on
    // the +y face.
    for (const double side : Sides)
        pen.ball({side * 1.9, 3.8, 0.4}, 1.35, eyes);
}

void SculptGem(Pen pen, double radius, Material stone)
{
    // Repeating Around(0) closes the ring: six corners give four triangles for each half.
    for (const double end : Sides) {
        pen.fan({{0, 0, end * radius * 1.6},
                 Around(0, radius),
                 Around(90, radius),
                 Around(180, radius),
                 Around(270, radius),
                 Around(0, radius)},
                stone);
    }
}

void SculptPuddle(Pen pen, double radius, Material liquid)
{
    pen.disc({}, 0.3, radius * 0.75, liquid);
    // Steps of 83 degrees leave a last gap of 28, which makes the edge uneven. The largest lobe
    // reaches 0.62 + 0.46 = 1.08 radii out.
    for (int lobe = 0; lobe < 5; lobe++)
        pen.disc(Around(lobe * 83, radius * 0.62), 0.3, radius * (0.26 + 0.05 * lobe), liquid);
}

void SculptBook(Pen pen, Material cover, bool open)
{
    if (!open) {
        pen.box({0.3, 0, 2}, {6.4, 8.4, 1.4}, Parchment);
        pen.rod({-6.4, -7.4, 2}, {-6.4, 7.4, 2}, 2, cover);
        for (const double height : {0.4, 3.7})
            pen.box({0, 0, height}, {7, 9, 0.45}, cover);
        pen.turned(45).box({0, 0, 4.2}, {2.6, 2.6, 0.4}, Brass);
        pen.box({6, 0, 2.2}, {1.4, 1.2, 2.3}, Brass);
        return;
    }
    for (const double side : Sides) {
        // Mirroring comes before the roll, so the two halves tilt as mirror images.
        const Pen half = pen.mirrored(side).rolled(-8);
        half.box({5.8, 0, 0.4}, {5.8, 8, 0.45}, cover);
        half.box({5.3, 0, 1.4}, {5, 7.2, 0.7}, Parchment);
        for (const double line : {-4, 0, 4})
            half.box({5.3, line, 2.1}, {3.4, 0.6, 0.1}, Parchment.toned(0.55));
    }
}

} // namespace vrk::datagen
