/*
 * Builds solids as functions that give the distance from a point to a surface, each with a box
 * that encloses it. Joining, carving and moving wrap the functions of the shapes they start from,
 * held by value, so a result does not depend on those shapes staying alive. A distance may come
 * out too small but should not come out too large, which the cheaper formulas here rely on. The
 * noise at the end supplies the lumps for roughened shapes.
 */
#include "world/shapes.h"

#include "core/noise.h"

namespace vrk::datagen::world {
namespace {

Vec Least(Vec a, Vec b)
{
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)};
}

Vec Most(Vec a, Vec b)
{
    return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)};
}

Vec Transposed(Vec point)
{
    return {point.y, point.x, point.z};
}

double Length(double a, double b)
{
    return std::sqrt(a * a + b * b);
}

} // namespace

Box Box::joined(const Box &other) const
{
    return {Least(low, other.low), Most(high, other.high)};
}

double Box::distance(Vec point) const
{
    const Vec beyond = Most(low - point, point - high);
    const double furthest = std::max({beyond.x, beyond.y, beyond.z});
    // Inside, the nearest face decides. Outside, axes on which the point is within the box count
    // as 0: 3 beyond in x, 4 in y and level in z gives 5.
    return furthest <= 0 ? furthest : Most(beyond, {}).length();
}

Shape Shape::joined(const Shape &other) const
{
    return {bounds.joined(other.bounds), [a = distance, b = other.distance](Vec p) { return std::min(a(p), b(p)); }};
}

Shape Shape::carved(const Shape &hollow) const
{
    // The bounds stay the body's, since carving can only take away.
    return {bounds, [body = distance, hollow = hollow.distance](Vec p) { return std::max(body(p), -hollow(p)); }};
}

Shape Shape::roughened(double depth, double frequency, uint32_t seed) const
{
    return {bounds.grown(depth / 2), [=, smooth = distance](Vec p) {
                const double plain = smooth(p);
                constexpr double TooFarToMatter = 0.6;
                // Far from the surface the noise is skipped and its lowest possible result used,
                // so the distance is still not overstated. This holds for depths below 1.2: beyond
                // that, 0.6 less half the depth would turn negative and put solid in empty space.
                return plain > TooFarToMatter ? plain - depth / 2
                                              : plain + depth * (SolidNoise(p, frequency, seed) - 0.5);
            }};
}

Shape Shape::moved(Vec offset) const
{
    return {{bounds.low + offset, bounds.high + offset}, [offset, home = distance](Vec p) { return home(p - offset); }};
}

Shape Shape::transposed() const
{
    return {{Transposed(bounds.low), Transposed(bounds.high)},
            [plain = distance](Vec p) { return plain(Transposed(p)); }};
}

Shape Block(Vec low, Vec high, double rounding)
{
    const Box box{low, high};
    // Shrinking the core and then growing it by the same amount rounds the edges but leaves the
    // faces in place. The rounding must not exceed half the thinnest side.
    return {box, [core = box.grown(-rounding), rounding](Vec p) { return core.distance(p) - rounding; }};
}

Shape Post(Vec base, double halfWidth, double height, double rounding)
{
    return Block(base - Vec{halfWidth, halfWidth, 0}, base + Vec{halfWidth, halfWidth, height}, rounding);
}

Shape Cone(Vec base, double height, double baseRadius, double topRadius)
{
    // Turns the gap measured level into one square to the slope: height 4 with radii 3 and 0 gives
    // 4 / 5. The height must not be 0.
    const double slant = height / Length(height, baseRadius - topRadius);
    return {Post(base, std::max(baseRadius, topRadius), height).bounds, [=](Vec point) {
                const Vec p = point - base;
                const double side = (Length(p.x, p.y) - Lerp(baseRadius, topRadius, p.z / height)) * slant;
                return std::max({side, -p.z, p.z - height});
            }};
}

Shape Cylinder(Vec base, double height, double radius)
{
    return Cone(base, height, radius, radius);
}

Shape Egg(Vec centre, Vec radii)
{
    const Vec shrink{1 / radii.x, 1 / radii.y, 1 / radii.z};
    const double smallest = std::min({radii.x, radii.y, radii.z});
    // Scaling by the smallest radius keeps this at or below the true distance: with radii 2, 1, 1,
    // a point 4 along x gives 1, though it is 2 away.
    return {{centre - radii, centre + radii}, [=](Vec p) { return (((p - centre) * shrink).length() - 1) * smallest; }};
}

Shape Ball(Vec centre, double radius)
{
    return Egg(centre, {radius, radius, radius});
}

Shape Rod(Vec from, Vec to, double radius)
{
    const Vec way = to - from;
    return {Box{Least(from, to), Most(from, to)}.grown(radius), [=](Vec p) {
                // Clamping gives the rod round ends. The ends must differ, or this divides by 0.
                const double along = std::clamp((p - from).dot(way) / way.dot(way), 0.0, 1.0);
                return (p - from - way * along).length() - radius;
            }};
}

Shape Gable(Vec low, Vec high)
{
    const Box box{low, high};
    const double halfSpan = (high.y - low.y) / 2;
    const double rise = high.z - low.z;
    const double slope = Length(halfSpan, rise);
    return {box, [=](Vec p) {
                const double aboveSlope = (std::abs(p.y - low.y - halfSpan) * rise + (p.z - high.z) * halfSpan) / slope;
                return std::max(box.distance(p), aboveSlope);
            }};
}

Shape Archway(Vec low, Vec high, Arch arch)
{
    const Box box{low, high};
    const double halfSpan = (high.y - low.y) / 2;
    // A pointed arch is two arcs whose centres lie beyond the middle.
    const double radius = arch == Arch::Pointed ? 2 * halfSpan : halfSpan;
    const double shift = radius - halfSpan;
    // The height at which the sides start to curve. For a half span of 1 it is 1 below the top
    // when round, about 1.73 when pointed.
    const double spring = high.z - std::sqrt(radius * radius - shift * shift);
    return {box, [=](Vec p) {
                const double outsideArc = Length(std::abs(p.y - low.y - halfSpan) + shift, std::max(p.z - spring, 0.0));
                return std::max(box.distance(p), outsideArc - radius);
            }};
}

double SolidNoise(Vec point, double frequency, uint32_t seed, int period)
{
    const Vec p = point * frequency;
    const double floor = std::floor(p.z);
    const auto layer = [&](double z) {
        // Each whole height has a flat layer of its own, 64 to a seed: layer 3 of seed 1 is 67.
        // The cast goes through int because a negative double has no defined conversion to
        // unsigned.
        const uint32_t layerSeed = seed * 64 + static_cast<uint32_t>(static_cast<int>(z));
        return double{SmoothNoise(p.x, p.y, layerSeed, static_cast<int>(period * frequency))};
    };
    return p.z == floor ? layer(floor) : Lerp(layer(floor), layer(floor + 1), Ease(p.z - floor, 0, 1));
}

} // namespace vrk::datagen::world
