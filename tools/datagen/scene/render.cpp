/*
 * Draws a model into a palette image. Solids are traced one after another into a buffer that keeps
 * the nearest surface at each pixel; once it holds the whole model, colours, edge shading and
 * outlines are worked out from a pixel and its neighbours. A camera supplies the placement from
 * model to screen, and the entry points differ in how they choose scale, image size and origin.
 * Sprites may then get a shadow and a dither, in that order.
 */
#include "scene/render.h"

#include "core/noise.h"
#include "scene/raster.h"

namespace vrk::datagen {
namespace {

constexpr double FarAway = -1e9;
const Vec KeyLight = Vec(-0.5, -0.62, 0.6).unit();
const Vec RimLight = Vec(0.9, -0.2, -0.1).unit();
const Vec Highlight = (KeyLight + Vec(0, 0, 1)).unit();

// Flattens a model onto the ground, away from the light.
constexpr Placement ShadowCast{{}, {1.08, 0, 0}, {0, 1.08, 0}, {0.2, -0.16, 0.01}};

// material points into the model being drawn, which must outlive the buffer; null means that
// nothing was hit.
struct Sample {
    Hit hit{FarAway, {}, {}};
    const Material *material = nullptr;
};

// The nearest surface at each pixel of an area.
class Surfaces {
public:
    explicit Surfaces(Rect area) : area_(area), samples_(static_cast<size_t>(area.width * area.height)) {}

    Rect area() const { return area_; }
    Sample &operator[](Point p) { return samples_[(p.y - area_.y) * area_.width + p.x - area_.x]; }
    double depth(Point p) { return area_.contains(p) ? (*this)[p].hit.depth : FarAway; }

private:
    Rect area_;
    std::vector<Sample> samples_;
};

Bounds BoundsOf(const Model &model, const Placement &view, double scale)
{
    Bounds bounds;
    ForEachSolid(model, view, scale, [&](const auto &solid, const Material &) { Include(bounds, solid); });
    return bounds;
}

template <class Solid> PointsIn PixelsAround(const Solid &solid, Rect clip)
{
    Bounds bounds;
    Include(bounds, solid);
    return PointsIn(bounds.pixelsWithin(clip));
}

double GrainNoise(Vec grain)
{
    // Cutting to whole numbers gives one value per unit cell. grain.z goes to an unsigned type, so
    // it must not be negative.
    return WhiteNoise(static_cast<int>(grain.x), static_cast<int>(grain.y), static_cast<uint32_t>(grain.z)) - 0.5;
}

// A factor for the brightness of rows of blocks, each `length` long and `height` high, with dark joints.
double Courses(Vec grain, double length, double height)
{
    // Odd rows shift by half a block. For masonry, 17 by 9, a height of 9.5 is row 1 and 0.5 above
    // its start, and so a joint.
    const double row = std::floor(grain.z / height);
    const double along = (grain.x + grain.y) / length + row / 2;
    if (grain.z - row * height < 1 || Fraction(along) * length < 1)
        return 0.62;
    return 1 + 0.26 * GrainNoise({along, row, 0}) + 0.1 * GrainNoise(grain * 0.8);
}

double Texture(Finish finish, Vec grain, Point pixel)
{
    switch (finish) {
    case Finish::Rough:
        return 1 + 0.16 * GrainNoise(grain * 0.55) + 0.1 * GrainNoise(grain * 0.2);
    case Finish::Mail:
        return (pixel.x + pixel.y) % 2 == 0 ? 1.14 : 0.84;
    case Finish::Planks:
        // The axes are swapped: boards are 6 wide and run along z. The + 2 keeps z 0 clear of the
        // joint test, which darkens values below 1.
        return Courses({grain.z * 0.1 + 2, 0, grain.x + grain.y}, 400, 6);
    case Finish::Masonry:
        return Courses(grain, 17, 9);
    default:
        return 1;
    }
}

double Brightness(const Sample &sample, Point pixel, double scale)
{
    const Material &material = *sample.material;
    const Vec normal = sample.hit.normal.unit();
    // Glowing surfaces ignore the lights: apart from the noise they have full tone where they face
    // the viewer and 0.42 of it at the rim. Dividing grain by scale keeps the pattern the same
    // size on the model at any magnification.
    if (material.finish == Finish::Glowing)
        return material.tone
               * (0.42 + 0.58 * normal.z * normal.z + 0.14 * GrainNoise(sample.hit.grain * (0.4 / scale)));

    const double light =
        0.46 + 0.72 * std::max(normal.dot(KeyLight), -0.1) + 0.32 * std::max(normal.dot(RimLight), 0.0);
    double brightness = material.tone * light * Texture(material.finish, sample.hit.grain * (1 / scale), pixel);
    if (material.finish == Finish::Polished)
        brightness += 0.34 * Progress(normal.dot(Highlight), 0.88, 1);
    return brightness;
}

// Darkens what lies just behind an edge, which keeps an arm apart from the chest at this small size.
double EdgeShade(Surfaces &surfaces, Point pixel, double scale)
{
    const double nearer = surfaces.depth(pixel) + 2 + scale;
    for (const Point side : {Point{-1, 0}, Point{1, 0}, Point{0, -1}}) {
        if (surfaces.depth(pixel + side) > nearer)
            return 0.62;
    }
    // At scale 1 reach is 2: the pixel one left and two up, towards the key light, darkens this
    // one if it is more than 7 nearer.
    const int reach = static_cast<int>(1.5 + scale / 2);
    return surfaces.depth(pixel - Point{reach / 2, reach}) > nearer + 2 * reach ? 0.8 : 1;
}

// A dark line around everything that does not glow keeps figures readable on any floor.
uint8_t OutlineColour(Surfaces &surfaces, Point pixel)
{
    for (const Point side : {Point{0, -1}, Point{-1, 0}, Point{1, 0}, Point{0, 1}}) {
        // Must come before the lookup below, which does no range check: depth() also answers
        // FarAway outside the area.
        if (surfaces.depth(pixel + side) == FarAway)
            continue;
        const Material &material = *surfaces[pixel + side].material;
        if (material.finish != Finish::Glowing)
            return material.ramp.shade(0.08F);
    }
    return Transparent;
}

void DrawSolids(Image &image, const Model &model, const Placement &view, double scale)
{
    Bounds bounds = BoundsOf(model, view, scale);
    if (bounds.empty())
        return;
    // Leaves a border of one pixel for the outline.
    bounds.include(bounds.centre(), bounds.size() * 0.5 + Vec(1, 1, 0));
    Surfaces surfaces(bounds.pixelsWithin({0, 0, image.width, image.height}));
    ForEachSolid(model, view, scale, [&](const auto &solid, const Material &material) {
        const auto tracer = TracerFor(solid);
        for (const Point pixel : PixelsAround(solid, surfaces.area())) {
            const std::optional<Hit> hit = tracer.trace(pixel.x + 0.5, pixel.y + 0.5);
            // On equal depth the solid drawn first stays. The address kept is that of the model's
            // own material, not of the short-lived transformed solid.
            if (hit && hit->depth > surfaces[pixel].hit.depth)
                surfaces[pixel] = {*hit, &material};
        }
    });

    // Needs the finished buffer, as shading and outline look at neighbours. Pixels without a hit
    // are overwritten too, so nothing may be drawn here earlier.
    for (const Point pixel : PointsIn(surfaces.area())) {
        const Sample &sample = surfaces[pixel];
        uint8_t &colour = image.row(pixel.y)[pixel.x];
        if (sample.material == nullptr) {
            colour = OutlineColour(surfaces, pixel);
            continue;
        }
        const double shade = sample.material->finish == Finish::Glowing ? 1 : EdgeShade(surfaces, pixel, scale);
        colour = sample.material->ramp.shade(static_cast<float>(Brightness(sample, pixel, scale) * shade));
    }
}

// Every other pixel is black: the game has no other means of letting the floor show through.
void DrawShadow(Image &image, const Model &model, const Placement &view)
{
    ForEachSolid(model, view * ShadowCast, 0.9, [&](const auto &solid, const Material &material) {
        if (material.finish == Finish::Glowing)
            return;
        const auto tracer = TracerFor(solid);
        for (const Point pixel : PixelsAround(solid, {0, 0, image.width, image.height})) {
            uint8_t &colour = image.row(pixel.y)[pixel.x];
            // Filling transparent pixels alone keeps the figure intact, so this has to follow
            // DrawSolids. Rows count from the bottom edge, so extra height at the top does not
            // shift the pattern.
            if ((pixel.x + image.height - pixel.y) % 2 == 0 && colour == Transparent
                && tracer.trace(pixel.x + 0.5, pixel.y + 0.5))
                colour = Black;
        }
    });
}

void Dissolve(Image &image, double opacity)
{
    for (const Point pixel : PointsIn({0, 0, image.width, image.height})) {
        if (Dither(pixel.x, image.height - pixel.y) > opacity)
            image.set(pixel.x, pixel.y, Transparent);
    }
}

} // namespace

Placement Camera::view() const
{
    // With a sine of 1 the view is from straight above and height points at the viewer; with 0
    // height runs straight up the screen, where y counts down.
    const Placement tilted{{}, {1, 0, 0}, {0, Sin(pitch), Cos(pitch)}, {0, -Cos(pitch), Sin(pitch)}};
    return tilted.turned(turn).scaled({scale, scale, scale});
}

Image Render(const Model &model, const Camera &camera, int width, int height, Point origin)
{
    Image image(width, height);
    Placement view = camera.view();
    view.origin = Vec(origin.x, origin.y, 0);
    DrawSolids(image, model, view, camera.scale);
    return image;
}

Image RenderFitted(const Model &model, Camera camera, int width, int height)
{
    constexpr int Margins = 4;
    const Vec size = BoundsOf(model, camera.view(), camera.scale).size();
    // A model without solids has a size of -2e9 and gives a blank image.
    if (size.x <= 0)
        return Image(width, height);
    // The 1.0 stops small models from being enlarged. A size of 104 in a width of 56 gives 52 /
    // 104 = 0.5.
    camera.scale *= std::min({1.0, (width - Margins) / size.x, (height - Margins) / size.y});
    // Measured anew, because the least limb thickness can keep the bounds from shrinking in step
    // with the scale.
    const Vec centre = BoundsOf(model, camera.view(), camera.scale).centre();
    return Render(
        model, camera, width, height,
        {width / 2 - static_cast<int>(std::lround(centre.x)), height / 2 - static_cast<int>(std::lround(centre.y))});
}

Image RenderSprite(const Model &model, int width, double turn, Shadow shadow)
{
    constexpr double MostLift = 22;
    Placement view = Camera{turn, GamePitch}.view();
    const Bounds bounds = BoundsOf(model, view, 1);
    // A long blade or a wing that would leave the frame makes the whole a little narrower instead.
    const double squeeze = std::min((width / 2.0) / std::max({-bounds.low.x, bounds.high.x, 1.0}), 1.0);
    // The squeeze stands on the left, so it narrows the screen's x and not the model's. Width 96
    // with a reach of 60 gives 48 / 60 = 0.8.
    view = Placement{}.scaled({squeeze, 1, 1}) * view;
    // Nothing can be drawn below the cell's lowest corner, so what lies across it is moved up a little.
    const int below = CellCentreHeight + static_cast<int>(std::clamp(bounds.high.y - CellCentreHeight, 0.0, MostLift));
    // The 2 makes up for the dropped fraction and the outline: a top at -70.4 asks for 72 rows.
    const int above = std::max(static_cast<int>(-bounds.low.y) + 2, CellCentreHeight);
    view.origin = Vec(width / 2, above, 0);

    Image image(width, above + below);
    DrawSolids(image, model, view, 1);
    if (shadow == Shadow::With)
        DrawShadow(image, model, view);
    // Comes last so that the shadow thins out along with the figure.
    if (model.opacity < 1)
        Dissolve(image, model.opacity);
    return image;
}

} // namespace vrk::datagen
