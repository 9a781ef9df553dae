/*
 * Casts a ray through each pixel of an area of cells and shares what it meets out into one picture
 * per cell, together with the light that is left on each cell's floor. RenderCells hands the
 * scenery to a Renderer, whose trace finds the nearest solid, lights it and gives the pixel to the
 * cell under the point. The floor is not in these pictures: PaintFloor draws it separately and
 * takes the floor light as its input. Pixel grid, rays and DrawnOver rest on the same projection
 * and must change together. A Renderer gives its views away when it is done, so it serves for one
 * render.
 */
#include "world/scenery.h"

#include "core/noise.h"

#include <optional>

namespace vrk::datagen::world {
namespace {

// The height of a unit on the screen, at which a ball looks round.
constexpr double PixelsPerUnit = 39.2;
// About 5.7 units, which fill the 224 rows above the diamond. Rays start at this height, so
// anything taller is cut off.
constexpr double TallestScenery = (PictureHeight - DiamondHeight) / PixelsPerUnit;
constexpr double DeepestPit = 2;
constexpr double BeyondEverything = 99;
constexpr double Touching = 0.003;

// On the screen a step of (1, 1) goes 32 pixels down and a rise of 32 / 39.2 goes 32 pixels up.
// They cancel, so all points along this direction fall on one pixel.
const Vec ToViewer = Vec{1, 1, DiamondHeight / PixelsPerUnit}.unit();
const Vec ToLight = Vec{0.1, 0.62, 0.78}.unit();
const Vec ToSun = Vec{-0.45, 0.35, 1}.unit();

// The ground under a pixel. Pixels count from the top corner of cell (0, 0).
Vec GroundAt(Point pixel)
{
    // Samples the middle of the pixel's width. Pixel (0, 16) gives 0.008 across and 0.5 down,
    // hence the ground at (0.508, 0.492), the middle of cell (0, 0).
    const double across = (pixel.x + 0.5) / PictureWidth;
    const double down = static_cast<double>(pixel.y) / DiamondHeight;
    return {down + across, down - across, 0};
}

// The pixel at the top left of a cell's picture.
Point PictureCorner(Point cell)
{
    // Cell (0, 0) gives (-32, -224): its diamond then starts at row 0, with its top corner in the
    // middle of the picture's width.
    return {(cell.x - cell.y - 1) * PictureWidth / 2, (cell.x + cell.y + 2) * DiamondHeight / 2 - PictureHeight};
}

Point CellUnder(Vec point)
{
    return {Floor(point.x), Floor(point.y)};
}

// Calls `visit` with each pixel of a cell's floor diamond, counted within the diamond's box, and the ground there.
template <class Visit> void ForEachFloorPixel(Point cell, Visit visit)
{
    const Point corner = PictureCorner(cell) + Point{0, PictureHeight - DiamondHeight};
    for (const Point pixel : PointsIn({0, 0, PictureWidth, DiamondHeight})) {
        const Vec ground = GroundAt(corner + pixel);
        // The corners of the box belong to neighbouring cells. This test gives each pixel to one
        // cell only, so floors meet without gap or overlap.
        if (CellUnder(ground) == cell)
            visit(pixel, ground);
    }
}

class Ray {
public:
    Ray(Vec origin, Vec direction)
        : origin_(origin), direction_(direction), inverse_(1 / direction.x, 1 / direction.y, 1 / direction.z)
    {
    }

    Vec at(double distance) const { return origin_ + direction_ * distance; }

    // How far along the ray the shape is met, if that is before `limit`.
    std::optional<double> meet(const Shape &shape, double limit) const
    {
        const Vec a = (shape.bounds.low - origin_) * inverse_;
        const Vec b = (shape.bounds.high - origin_) * inverse_;
        // The ray is inside the bounds from the last of the three entries to the first of the
        // three exits. If it misses them, `along` is not below `limit` and the loop does not run.
        limit = std::min({limit, std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)});
        double along = std::max({0.0, std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)});
        while (along < limit) {
            const double distance = shape.distance(at(along));
            if (distance < Touching)
                return along;
            // Going only three quarters of the way leaves room for shapes that overstate their
            // distance. The least step of 0.006 keeps a ray that grazes a surface from creeping.
            along += std::max(0.75 * distance, 2 * Touching);
        }
        return std::nullopt;
    }

private:
    Vec origin_;
    Vec direction_;
    Vec inverse_;
};

Vec NormalAt(const Shape &shape, Vec point)
{
    const auto slope = [&](Vec step) { return shape.distance(point + step) - shape.distance(point - step); };
    constexpr double Step = 0.008;
    return Vec{slope({Step, 0, 0}), slope({0, Step, 0}), slope({0, 0, Step})}.unit();
}

// 1 where nothing is within `reach` of the point, less the nearer something comes.
double Clearance(const Scenery &scenery, Vec point, double reach)
{
    // Starting from `reach` caps the result at 1, and a point inside a solid counts as 0. Solids
    // wholly below the ground are passed over.
    double nearest = reach;
    for (const Solid &solid : scenery.solids) {
        if (solid.shape.bounds.high.z > 0 && solid.shape.bounds.distance(point) < nearest)
            nearest = std::min(nearest, solid.shape.distance(point));
    }
    return std::max(nearest, 0.0) / reach;
}

// The point must stand a little off its surface, as both callers see to; otherwise the ray would
// meet that same surface at once.
bool IsInShadow(const Scenery &scenery, Vec point)
{
    const Ray ray(point, ToSun);
    return std::ranges::any_of(scenery.solids,
                               [&](const Solid &solid) { return ray.meet(solid.shape, BeyondEverything).has_value(); });
}

double LightOnSolid(const Scenery &scenery, Sky sky, const Spot &spot)
{
    constexpr double CreviceSize = 0.14;
    double light = 0.63 + 0.48 * std::max(spot.normal.dot(ToLight), -0.3);
    // Walls of a pit fade to black at a depth of 1.6, short of the 2 at which the rays end, so the
    // end of the rays does not show.
    if (spot.at.z < 0)
        return light * (1 - Progress(-spot.at.z, 0, 0.8 * DeepestPit));
    // The probe stands as far off the surface as it looks. Over an open flat face the nearest
    // thing is that face, at full reach, and nothing is dimmed; only another surface closer by
    // darkens the spot.
    light *= Lerp(0.68, 1.0, Clearance(scenery, spot.at + spot.normal * CreviceSize, CreviceSize));
    if (!spot.isLevel())
        light *= Lerp(0.85, 1.0, Progress(spot.at.z, 0, 0.6));
    if (sky == Sky::Sunny && spot.normal.dot(ToSun) > 0 && IsInShadow(scenery, spot.at + spot.normal * 0.06))
        light *= 0.8;
    return light;
}

FloorLight LightOnFloor(const Scenery &scenery, Sky sky, Point cell)
{
    constexpr double ContactShadow = 0.45;
    FloorLight light(PictureWidth * DiamondHeight, 1);
    ForEachFloorPixel(cell, [&](Point pixel, Vec ground) {
        const Vec above = ground + Vec{0, 0, 0.15};
        const double open = Lerp(0.62, 1.0, Ease(Clearance(scenery, above, ContactShadow), 0, 1));
        const bool shadowed = sky == Sky::Sunny && IsInShadow(scenery, ground + Vec{0, 0, 0.02});
        // Takes the darker of the two and does not multiply them, so a shadow adds nothing where
        // the contact is already below 0.7.
        light[pixel.y * PictureWidth + pixel.x] = static_cast<float>(std::min(open, shadowed ? 0.7 : 1));
    });
    // Entries outside the diamond were left at 1, so this holds only if no floor pixel was dimmed.
    // PaintFloor reads the empty list as full light.
    if (std::ranges::min(light) == 1)
        light.clear();
    return light;
}

// The rounding is noise and not a pattern, which would clash with that of see-through walls.
uint8_t ColourOf(const Paint &paint, double light, Sky sky, Point pixel)
{
    // What glows ignores both the light and the lift for dungeons below. The lift raises 0.25 to
    // 0.45, four fifths of the way to its root, and the clamp to 0 keeps that root defined.
    double brightness = paint.glows ? paint.tone : std::max(paint.tone * light, 0.0);
    // The game darkens a dungeon by stepping down the ramps: what starts high on them is seen from further away.
    if (sky == Sky::Roofed && !paint.glows)
        brightness = Lerp(brightness, std::sqrt(brightness), 0.8);
    return paint.ramp.shade(static_cast<float>(brightness), 0.2F + 0.6F * WhiteNoise(pixel.x, pixel.y));
}

class Renderer {
public:
    Renderer(const Scenery &scenery, Rect area, Sky sky, uint32_t seed)
        : scenery_(scenery), area_(area), sky_(sky), seed_(seed), views_(area.width * area.height)
    {
    }

    std::vector<CellView> render()
    {
        const Point last{area_.x + area_.width - 1, area_.y + area_.height - 1};
        const Point topLeft{PictureCorner({area_.x, last.y}).x, PictureCorner(area_.origin()).y};
        const Point bottomRight{PictureCorner({last.x, area_.y}).x + PictureWidth,
                                PictureCorner(last).y + PictureHeight};
        for (const Point pixel : PointsIn(Rect::Spanning(topLeft, bottomRight)))
            trace(pixel);
        for (const Point cell : PointsIn(area_))
            viewOf(cell).floorLight = LightOnFloor(scenery_, sky_, cell);
        return std::move(views_);
    }

private:
    CellView &viewOf(Point cell) { return views_[(cell.y - area_.y) * area_.width + cell.x - area_.x]; }

    void paint(Point cell, Point pixel, const Paint &paint, double light)
    {
        if (!area_.contains(cell))
            return;
        Image &picture = viewOf(cell).solids;
        // The picture is made at its first pixel, so a cell in which nothing is seen keeps an
        // image without pixels.
        if (picture.pixels.empty())
            picture = Image(PictureWidth, PictureHeight);
        const Point local = pixel - PictureCorner(cell);
        picture.set(local.x, local.y, ColourOf(paint, light, sky_, local));
    }

    void trace(Point pixel)
    {
        const Vec ground = GroundAt(pixel);
        const bool overPit =
            std::ranges::any_of(scenery_.pits, [&](const Box &pit) { return pit.distance(ground) <= 0; });
        const double toGround = TallestScenery / ToViewer.z;
        const Ray ray(ground + ToViewer * toGround, ToViewer * -1);
        // Over a pit the ray goes on to a depth of 2. Elsewhere it stops 0.006 above the ground,
        // so things flush with the floor or under it stay hidden.
        double nearest = overPit ? toGround + DeepestPit / ToViewer.z : toGround - 2 * Touching;
        const Solid *seen = nullptr;
        for (const Solid &solid : scenery_.solids) {
            // Each hit becomes the limit for the solids after it, so the last one to succeed is
            // the nearest.
            if (const std::optional<double> along = ray.meet(solid.shape, nearest)) {
                nearest = *along;
                seen = &solid;
            }
        }
        if (seen == nullptr) {
            if (overPit)
                paint(CellUnder(ground), pixel, Darkness()({}), 0);
            return;
        }

        const Vec point = ray.at(nearest);
        // Deep inside at its very bounds: the shape goes on in the next tile, which hides this cut through it.
        if (seen->shape.distance(point) < -20 * Touching)
            return;
        const Spot spot{point, NormalAt(seen->shape, point), seed_};
        // Pushes the point 0.009 into the solid, so that a face right on the border goes to the
        // cell that the solid fills, not to the one in front. The cap at the ground gives what is
        // seen in a pit to the cell of its opening.
        const Vec within = ray.at(std::min(nearest + 3 * Touching, toGround));
        paint(CellUnder(within), pixel, seen->surface(spot), LightOnSolid(scenery_, sky_, spot));
    }

    const Scenery &scenery_;
    Rect area_;
    Sky sky_;
    uint32_t seed_;
    std::vector<CellView> views_;
};

} // namespace

void Scenery::add(const Scenery &other, Vec offset)
{
    for (const Solid &solid : other.solids)
        add(solid.shape.moved(offset), solid.surface);
    for (const Box &pit : other.pits)
        pits.push_back({pit.low + offset, pit.high + offset});
}

Scenery Scenery::transposed() const
{
    Scenery mirror;
    for (const Solid &solid : solids)
        mirror.add(solid.shape.transposed(), solid.surface);
    for (const Box &pit : pits)
        mirror.pits.push_back(Block(pit.low, pit.high).transposed().bounds);
    return mirror;
}

Rect Scenery::reach() const
{
    // Needs at least one solid. RenderCells handles empty scenery by itself, but this does not.
    Box all = solids.front().shape.bounds;
    for (const Solid &solid : solids) {
        const Box &box = solid.shape.bounds;
        // Slides the top of the box down the sun's direction to the ground: a height of 2 moves it
        // by (0.9, -0.7). The margin of 0.5 below covers the contact shadow, which reaches 0.45.
        const Vec shadow = ToSun * (-std::max(box.high.z, 0.0) / ToSun.z);
        all = all.joined(box.grown(0.5)).joined({box.low + shadow, box.high + shadow});
    }
    return Rect::Spanning(CellUnder(all.low), CellUnder(all.high));
}

std::vector<CellView> RenderCells(const Scenery &scenery, Rect area, Sky sky, uint32_t seed)
{
    if (scenery.solids.empty())
        return std::vector<CellView>(area.width * area.height);
    return Renderer(scenery, area, sky, seed).render();
}

Vec DrawnOver(Vec point)
{
    // Goes back along the view to the ground: (3, 3, 0.816) is drawn over (2, 2).
    const double back = point.z / ToViewer.z;
    return {point.x - back * ToViewer.x, point.y - back * ToViewer.y, 0};
}

Image PaintFloor(Point cell, const Surface &surface, Sky sky, uint32_t seed, const FloorLight &light)
{
    Image picture(PictureWidth, PictureHeight);
    ForEachFloorPixel(cell, [&](Point pixel, Vec ground) {
        const double lit = light.empty() ? 1 : light[pixel.y * PictureWidth + pixel.x];
        picture.set(pixel.x, PictureHeight - DiamondHeight + pixel.y,
                    ColourOf(surface({ground, {0, 0, 1}, seed}), lit, sky, pixel));
    });
    return picture;
}

} // namespace vrk::datagen::world
