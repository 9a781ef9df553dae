/*
 * Paints a valley in layers, from the sky at the back to the nearest ridge. A Light holds the
 * colours for one kind of sky, and the ridges, ruin and cottages mix their dark tones from it.
 * RidgeTop gives the same height whenever it is asked about a place, which lets trees and
 * buildings stand on ridges painted in another step.
 */
#include "base/enum_array.h"
#include "core/noise.h"
#include "paint/vistas.h"

namespace vrk::datagen {
namespace {

struct Light {
    Colour zenith;
    Colour middle;
    Colour horizon;
    Colour sun;
    Point sunPosition;
    double sunRadius;
    double stars;
};

constexpr EnumArray<Sky, Light, 3> Lights = {{{
    {{14, 12, 44}, {104, 48, 98}, {250, 138, 66}, {255, 224, 150}, {300, 345}, 34, 0.8},
    {{4, 6, 20}, {16, 24, 58}, {62, 72, 118}, {220, 228, 245}, {72, 62}, 17, 1},
    {{54, 98, 168}, {170, 170, 196}, {255, 214, 140}, {255, 250, 220}, {214, 240}, 32, 0},
}}};

constexpr int Horizon = 310;
constexpr Colour Land{7, 6, 16};
constexpr Colour Lamplight{255, 186, 84};

constexpr std::string_view Ruin =
    "P 8 100 10 68 15 66 17 72 22 70 22 56 38 40 "
    "54 56 54 26 52 26 63 0 74 26 72 26 72 62 78 58 80 66 85 63 88 74 93 100 "
    "E W 5 L 63 32 63 40 L 63 52 63 60 D 38 58 5 W 9 L 38 78 38 90 W 3 L 28 74 28 82 L 48 74 48 82 L 80 74 80 82";
constexpr std::string_view Cottage = "P 14 100 14 58 2 58 28 22 62 22 62 8 72 8 72 22 98 58 86 58 86 100";
constexpr std::string_view CottageWindows = "P 28 66 40 66 40 80 28 80 P 58 66 70 66 70 80 58 80";
constexpr std::string_view Pine =
    "P 50 0 60 26 55 25 67 52 60 50 74 82 53 79 53 100 47 100 47 79 26 82 40 50 33 52 45 25 40 26";

double Noise(double x, double y, int octaves, uint32_t seed)
{
    return FractalNoise(static_cast<float>(x), static_cast<float>(y), octaves, seed);
}

void PaintSky(Canvas &canvas, const Light &light)
{
    for (const Point pixel : PointsIn(Canvas::Area)) {
        const double down = Progress(pixel.y, 0, Horizon);
        canvas[pixel] =
            Lerp(Lerp(light.zenith, light.middle, Progress(down, 0, 0.62)), light.horizon, Ease(down, 0.5, 1.05));
        // Only noise above 0.9975 shows, about one pixel in 400. The stars fade out at 0.6 of the
        // way to the horizon, row 186.
        const double twinkle = Progress(WhiteNoise(pixel.x, pixel.y, 5), 0.9975, 1);
        canvas.blend(pixel, {235, 235, 255}, twinkle * light.stars * Progress(down, 0.6, 0));
        const Point offset = pixel - light.sunPosition;
        canvas.blend(pixel, light.sun,
                     Progress(Vec(offset.x, offset.y, 0).length(), light.sunRadius + 1, light.sunRadius - 1));

        const double cloud = Noise(pixel.x / 190.0, pixel.y / 24.0, 4, 1);
        // Compares the cloud with itself four pixels lower. Where it thins out downwards lies its
        // lower edge, which takes on the horizon's colour.
        const double underside = Progress(cloud - Noise(pixel.x / 190.0, (pixel.y + 4) / 24.0, 4, 1), 0, 0.12);
        canvas.blend(pixel, Lerp(light.middle * 0.6, light.horizon, underside * down),
                     0.8 * Ease(cloud, 0.52, 0.72) * Ease(down, 0.1, 0.5));
    }
    canvas.shine(light.sunPosition, light.sunRadius * 3.4, light.sun * 0.35);
}

// The top of a ridge of hills, counted from the farthest.
int RidgeTop(int ridge, int x)
{
    const double rough = (Noise(x / (110.0 + 25 * ridge), 0, 5, 20 + ridge) - 0.5) * (86 - 17 * ridge);
    // The hill is full within 30 pixels of x 490 and gone beyond 190. It also cuts the roughness
    // there to about a fifth, so the ruin gets fairly even ground, near row 342 - 74 = 268.
    const double ruinHill = ridge == 1 ? 74 * Ease(std::abs(x - 490), 190, 30) : 0;
    // Raises the front ridge by up to 70 towards the sides and leaves it low around x 300, where
    // the village stands behind it.
    const double hollow = ridge == 3 ? 70 * Ease(std::abs(x - 300), 120, 380) : 0;
    return static_cast<int>(292 + 50 * ridge + rough * (1 - ruinHill / 90) - ruinHill - hollow);
}

Colour RidgeColour(const Light &light, int ridge)
{
    constexpr double Haze[] = {0.62, 0.27, 0.13, 0};
    return Lerp(Land, light.middle, Haze[ridge]);
}

void PaintRidge(Canvas &canvas, const Light &light, int ridge)
{
    const Colour colour = RidgeColour(light, ridge);
    for (int x = 0; x < Canvas::Area.width; x++) {
        const int top = RidgeTop(ridge, x);
        for (int y = top; y < Canvas::Area.height; y++) {
            // Mist is absent at the crest, thickens downwards and never reaches ridge 3. The
            // product runs from left to right in doubles, so the division by 4 loses no fraction.
            const double mist = Progress(y, top, 380 + 50 * ridge) * Noise(x / 130.0, y / 16.0, 3, 9) * (3 - ridge) / 4;
            canvas[{x, y}] = Lerp(colour, Lerp(light.middle, light.horizon, 0.3), mist);
        }
    }
    Dice dice(ridge);
    for (int tree = 0; tree < 46 && ridge > 0; tree++) {
        // Place and size are thrown before the test, so a tree left out does not move the others.
        // Ridge 2 stays clear for 180 pixels to each side of x 300, which leaves room for the
        // cottages.
        const int x = dice.below(Canvas::Area.width);
        const int size = static_cast<int>(dice.between(0.6F, 1.1F) * static_cast<float>(ridge * ridge * 13 + 6));
        if (ridge == 1 ? std::abs(x - 490) > 80 : std::abs(x - 300) > 90 + 45 * ridge)
            canvas.stamp(Trace(Pine, size), {x - size / 2, RidgeTop(ridge, x) - size * 5 / 6}, colour);
    }
}

void PaintRuin(Canvas &canvas, const Light &light)
{
    constexpr int Size = 150;
    const Point corner{490 - Size / 2, RidgeTop(1, 490) - Size + 14};
    // Painted before the ruin, so that this red shines through the openings erased from it.
    // Without stars the sky shows there instead.
    if (light.stars > 0)
        canvas.stamp(Trace("P 24 54 76 54 84 92 24 96 P 58 28 68 28 68 56 58 56 E P 72 40 99 40 99 70 72 66", Size),
                     corner, {226, 70, 52});
    canvas.stamp(Trace(Ruin, Size), corner, RidgeColour(light, 1));
}

void PaintVillage(Canvas &canvas, const Light &light)
{
    for (const int x : {168, 214, 252, 318, 356, 410}) {
        const int size = 28 + x % 13;
        const Point corner{x - size / 2, RidgeTop(2, x) - size + 6};
        canvas.stamp(Trace(Cottage, size), corner, RidgeColour(light, 2));
        canvas.stamp(Trace(CottageWindows, size), corner, Lamplight);
        canvas.shine(corner + Point{size / 2, size * 3 / 4}, 20, Lamplight * 0.14);
    }
}

} // namespace

Canvas Valley(Sky sky)
{
    const Light &light = Lights[sky];
    Canvas canvas;
    // Each ridge fills the canvas down to its bottom, so the order matters: ridge 1 buries the
    // foot of the ruin, the village needs ridge 2 behind it, and ridge 3 passes in front of both.
    PaintSky(canvas, light);
    PaintRidge(canvas, light, 0);
    PaintRuin(canvas, light);
    PaintRidge(canvas, light, 1);
    PaintRidge(canvas, light, 2);
    PaintVillage(canvas, light);
    PaintRidge(canvas, light, 3);
    canvas.vignette();
    return canvas;
}

} // namespace vrk::datagen
