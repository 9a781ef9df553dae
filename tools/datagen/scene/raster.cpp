/*
 * Meets lines of sight, which run along z, with blocks, limbs and sheets. Transformed brings a
 * solid into view space, Include grows a box round it that limits the pixels to try, and a tracer
 * built for it then answers pixel by pixel. Of two hits, the one with the greater depth is nearer
 * to the viewer. The tracers for blocks and limbs hold a reference, so the solid must outlive
 * them.
 */
#include "scene/raster.h"

namespace vrk::datagen {
namespace {

constexpr double Tiny = 1e-9;
constexpr double ThinnestLimb = 0.55; // Anything thinner would slip between the pixels.

// Makes a divisor usable. The sign of a tiny value is lost: -1e-12 also becomes +1e-9.
double NotZero(double value)
{
    return std::abs(value) < Tiny ? Tiny : value;
}

} // namespace

void Bounds::include(Vec centre, Vec reach)
{
    const Vec least = centre - reach;
    const Vec most = centre + reach;
    low = {std::min(low.x, least.x), std::min(low.y, least.y), std::min(low.z, least.z)};
    high = {std::max(high.x, most.x), std::max(high.y, most.y), std::max(high.z, most.z)};
}

Rect Bounds::pixelsWithin(Rect clip) const
{
    // The casts drop the fraction and last is inclusive: 2.3 to 5.8 gives pixels 2 to 5. A pixel
    // too many does no harm, because the tracer decides.
    const Point first{std::max(clip.x, static_cast<int>(low.x)), std::max(clip.y, static_cast<int>(low.y))};
    const Point last{std::min(clip.x + clip.width - 1, static_cast<int>(high.x)),
                     std::min(clip.y + clip.height - 1, static_cast<int>(high.y))};
    return last.x < first.x || last.y < first.y ? Rect{} : Rect::Spanning(first, last);
}

Block Transformed(const Block &block, const Placement &view, double)
{
    return {block.shape, block.material, view * block.place, block.taper};
}

Limb Transformed(const Limb &limb, const Placement &view, double scale)
{
    // The view moves just the end points, so the radii are scaled here; a block's size is part of
    // its placement.
    return {limb.material, view.point(limb.from), view.point(limb.to), std::max(limb.fromRadius * scale, ThinnestLimb),
            std::max(limb.toRadius * scale, ThinnestLimb)};
}

Sheet Transformed(const Sheet &sheet, const Placement &view, double)
{
    return {sheet.material, {view.point(sheet.corners[0]), view.point(sheet.corners[1]), view.point(sheet.corners[2])}};
}

void Include(Bounds &bounds, const Block &block)
{
    const auto &[origin, x, y, z] = block.place;
    const auto root = [](Vec v) { return Vec(std::sqrt(v.x), std::sqrt(v.y), std::sqrt(v.z)); };
    // A ball needs the root of the summed squares, a box the plain sum: axes with x parts 3 and 4
    // reach 5 and 7. A cone is boxed by its two end discs.
    switch (block.shape) {
    case Block::Shape::Ball:
        bounds.include(origin, root(x * x + y * y + z * z));
        break;
    case Block::Shape::Box:
        bounds.include(origin, root(x * x) + root(y * y) + root(z * z));
        break;
    case Block::Shape::Cone:
        bounds.include(origin - z, root(x * x + y * y));
        bounds.include(origin + z, root(x * x + y * y) * block.taper);
        break;
    }
}

void Include(Bounds &bounds, const Limb &limb)
{
    bounds.include(limb.from, Vec(1, 1, 1) * limb.fromRadius);
    bounds.include(limb.to, Vec(1, 1, 1) * limb.toRadius);
}

void Include(Bounds &bounds, const Sheet &sheet)
{
    for (const Vec corner : sheet.corners)
        bounds.include(corner);
}

BlockTracer::BlockTracer(const Block &block) : block_(block)
{
    const auto &[origin, x, y, z] = block.place;
    const double factor = 1 / NotZero(x.dot(y.cross(z)));
    // The rows of the inverse are cross products over the determinant. Used as a placement they
    // act as its transpose, which is what turns a local normal into a view normal in hit().
    rows_ = {{}, y.cross(z) * factor, z.cross(x) * factor, x.cross(y) * factor};
    // The box and cone tests divide by these, so none may be zero.
    sight_ = {NotZero(rows_.x.z), NotZero(rows_.y.z), NotZero(rows_.z.z)};
    size_ = {x.length(), y.length(), z.length()};
}

std::optional<Hit> BlockTracer::trace(double x, double y) const
{
    const Vec offset(x - block_.place.origin.x, y - block_.place.origin.y, 0);
    const Vec start(rows_.x.dot(offset), rows_.y.dot(offset), rows_.z.dot(offset));
    if (block_.shape == Block::Shape::Ball)
        return traceBall(start);
    return block_.shape == Block::Shape::Box ? traceBox(start) : traceCone(start);
}

Hit BlockTracer::hit(Vec start, double depth, Vec localNormal) const
{
    // Grain runs from 0 to twice the half size. The 0.999 holds a face off the exact edge: with
    // half size 3 it reads 5.997 and not a value that wavers round 6.
    return {block_.place.origin.z + depth, rows_.direction(localNormal),
            ((start + sight_ * depth) * 0.999 + Vec(1, 1, 1)) * size_};
}

std::optional<Hit> BlockTracer::traceBall(Vec start) const
{
    const double a = sight_.dot(sight_);
    const double b = start.dot(sight_);
    const double discriminant = b * b - a * (start.dot(start) - 1);
    if (discriminant < 0)
        return std::nullopt;
    // The larger root is the side nearest the viewer. For radius 5 seen at its centre, sight is
    // 0.2, a 0.04, b 0 and depth 0.2 / 0.04 = 5.
    const double depth = (std::sqrt(discriminant) - b) / a;
    return hit(start, depth, start + sight_ * depth);
}

std::optional<Hit> BlockTracer::traceBox(Vec start) const
{
    double front = 1e9;
    double back = -1e9;
    Vec normal;
    // The line is inside the box between its last entry, back, and its first exit, front. The
    // first exit is the face that shows.
    for (const Vec axis : {Vec(1, 0, 0), Vec(0, 1, 0), Vec(0, 0, 1)}) {
        const double speed = sight_.dot(axis);
        const double face = speed > 0 ? 1 : -1;
        back = std::max(back, (-face - start.dot(axis)) / speed);
        if (const double depth = (face - start.dot(axis)) / speed; depth < front) {
            front = depth;
            normal = axis * face;
        }
    }
    if (front < back)
        return std::nullopt;
    return hit(start, front, normal);
}

std::optional<Hit> BlockTracer::traceCone(Vec start) const
{
    const double slope = (block_.taper - 1) / 2;
    const auto radiusAt = [&](double z) { return 1 + slope * (z + 1); };

    // The cap that faces the viewer goes first: the body is convex, so a line that leaves through
    // it shows no side.
    const double face = sight_.z > 0 ? 1 : -1;
    const double capDepth = (face - start.z) / sight_.z;
    const Vec onCap = start + sight_ * capDepth;
    if (onCap.x * onCap.x + onCap.y * onCap.y <= radiusAt(face) * radiusAt(face))
        return hit(start, capDepth, {0, 0, face});

    // Seen from right above, a cone with taper 0 and start (0.5, 0, 0) has slope -0.5, a -0.25, b
    // 0.25 and depth 0, halfway up its side.
    const double radius = radiusAt(start.z);
    const double growth = slope * sight_.z;
    const double a = NotZero(sight_.x * sight_.x + sight_.y * sight_.y - growth * growth);
    const double b = start.x * sight_.x + start.y * sight_.y - radius * growth;
    const double discriminant = b * b - a * (start.x * start.x + start.y * start.y - radius * radius);
    if (discriminant < 0)
        return std::nullopt;
    const double depth = (std::sqrt(discriminant) - b) / a;
    const Vec onSide = start + sight_ * depth;
    if (std::abs(onSide.z) > 1)
        return std::nullopt;
    return hit(start, depth, {onSide.x, onSide.y, -slope * radiusAt(onSide.z)});
}

// A ball has both ends in one place, and NotZero keeps its divisions finite. axis_ has to stay
// declared before the lengths computed from it.
LimbTracer::LimbTracer(const Limb &limb)
    : limb_(limb), axis_(limb.to - limb.from), length_(NotZero(axis_.length())),
      flatLength_(NotZero(std::sqrt(axis_.x * axis_.x + axis_.y * axis_.y)))
{
}

// Of all the balls along the limb, picks the one that shows at this pixel: the nearest on the screen, and then a
// little further towards the end that leans to the viewer.
std::optional<Hit> LimbTracer::trace(double x, double y) const
{
    const double dx = x - limb_.from.x;
    const double dy = y - limb_.from.y;
    const double along = (dx * axis_.x + dy * axis_.y) / flatLength_;
    const double acrossSquared = dx * dx + dy * dy - along * along;
    const double widest = std::max(limb_.fromRadius, limb_.toRadius);
    if (acrossSquared > widest * widest)
        return std::nullopt;

    const double guess = Lerp(limb_.fromRadius, limb_.toRadius, Progress(along, 0, flatLength_));
    // The slide is zero for a limb that lies flat to the screen. One that points at the viewer has
    // almost no flat length, so the slide carries it to the near end.
    const double slide = std::sqrt(std::max(guess * guess - acrossSquared, 0.0)) * axis_.z / length_;
    const double share = Progress(along + slide, 0, flatLength_);
    const double radius = Lerp(limb_.fromRadius, limb_.toRadius, share);
    Vec normal(dx - axis_.x * share, dy - axis_.y * share, 0);
    const double heightSquared = radius * radius - normal.dot(normal);
    if (heightSquared < 0)
        return std::nullopt;
    normal.z = std::sqrt(heightSquared);
    return Hit{
        limb_.from.z + axis_.z * share + normal.z, normal, {normal.x + widest, normal.y + widest, share * length_}};
}

SheetTracer::SheetTracer(const Sheet &sheet)
    : corner_(sheet.corners[0]), first_(sheet.corners[1] - corner_), second_(sheet.corners[2] - corner_),
      normal_(first_.cross(second_))
{
}

std::optional<Hit> SheetTracer::trace(double x, double y) const
{
    const Vec offset(x - corner_.x, y - corner_.y, 0);
    const double u = offset.cross(second_).z / NotZero(normal_.z);
    const double v = first_.cross(offset).z / NotZero(normal_.z);
    // The tolerance keeps rounding from opening a hole along the edge that two triangles share.
    if (u < -Tiny || v < -Tiny || u + v > 1 + Tiny)
        return std::nullopt;
    // Either side of a sheet may show, so the normal is turned to the viewer and the lighting does
    // not depend on the order of the corners.
    return Hit{corner_.z + first_.z * u + second_.z * v,
               normal_.z < 0 ? normal_ * -1 : normal_,
               {u * first_.length(), 1, v * second_.length()}};
}

} // namespace vrk::datagen
