/*
 * Paints a spot on a face by working out a ramp and a tone from its position. Each surface is a
 * function that carries its own settings and keeps nothing between calls, so surfaces can be
 * wrapped in one another, as moss is over stone. Stonework goes in two steps: one function finds
 * the stone under the spot, and Dressed colours it. Patterns that vary with the spot's seed fade
 * out or use seed 0 at a tile's edge, so that neighbouring tiles meet.
 */
#include "world/surfaces.h"

#include "core/noise.h"
#include "engine/palette.h"
#include "world/shapes.h"

namespace vrk::datagen::world {
namespace {

constexpr double JointWidth = 0.022;
constexpr double BevelWidth = 0.065;
constexpr int Unbounded = 99;

} // namespace

// From -0.5 to 0.5, so that it roughens a tone without shifting its average much. The seed is
// fixed and the noise repeats with the tile, which leaves no seam.
double Grain(const Spot &spot, double frequency)
{
    return SolidNoise(spot.at, frequency, 1, MegaTileSide) - 0.5;
}

double Blotch(const Spot &spot, double frequency, double side)
{
    const auto inside = [side](double position) {
        // 0 at either edge of the side and full from a fifth of the way in.
        return Ease(0.5 - std::abs(Fraction(position / side) - 0.5), 0, 0.2);
    };
    const double fade = inside(spot.u()) * (spot.isLevel() ? inside(spot.v()) : 1);
    return fade * FractalNoise(spot.u() * frequency, spot.v() * frequency, 2, spot.seed);
}

Stone CoursedStone(const Spot &spot, double length, double height, bool staggered)
{
    const int course = Floor(spot.v() / height);
    const bool shifted = staggered && course % 2 != 0;
    const double along = spot.u() / length + (shifted ? 0.5 : 0);
    const int perTile = Floor(MegaTileSide / length + 0.5);
    const int index = Wrapped(Floor(along), perTile);
    const double u = Fraction(along) * length;
    const double v = Fraction(spot.v() / height) * height;
    const double litEdge = std::min(length - u, height - v);
    const double shadedEdge = std::min(u, v);
    // In a shifted course, stone 0 lies half in each tile. With 4 stones to a tile, the far edge
    // reaches 4.5, which wraps to 0, and seed 0 gives both halves the same chance.
    const bool shared = shifted && index == 0; // with the next tile
    return {std::min(litEdge, shadedEdge), litEdge < shadedEdge ? 1.0 : -1.0,
            WhiteNoise(index, course, shared ? 0 : spot.seed)};
}

Stone RubbleStone(const Spot &spot, int perTile)
{
    const double scale = static_cast<double>(perTile) / MegaTileSide;
    const Vec here{spot.u() * scale, spot.v() * scale, 0};
    double nearest = Unbounded;
    double second = Unbounded;
    Stone stone{};
    for (const Point square : PointsAround({Floor(here.x), Floor(here.y)}, 1)) {
        const Point id{Wrapped(square.x, perTile), spot.isLevel() ? Wrapped(square.y, perTile) : square.y};
        const Vec centre{square.x + 0.1 + 0.8 * WhiteNoise(id.x, id.y, 1),
                         square.y + 0.1 + 0.8 * WhiteNoise(id.x, id.y, 2), 0};
        const double distance = (here - centre).length();
        // This must come before nearest is replaced. With 0.5 and 0.8 so far, a new 0.3 makes the
        // old 0.5 second; a new 0.6 becomes second itself.
        second = std::min(second, std::max(distance, nearest));
        if (distance >= nearest)
            continue;
        nearest = distance;
        // Stones in the outer squares can cross into the next tile, so they take seed 0. With 4 to
        // a tile, squares 1 and 2 keep the spot's own seed.
        const bool shared = !Rect{1, 1, perTile - 2, spot.isLevel() ? perTile - 2 : Unbounded}.contains(id);
        stone.relief = (here - centre).unit().dot({0.2, 1, 0});
        stone.chance = WhiteNoise(id.x, id.y, shared ? 0 : spot.seed);
    }
    stone.margin = (second - nearest) / 2 / scale;
    return stone;
}

Paint Dressed(const Stone &stone, const Spot &spot, Ramp ramp, double tone, double jointDepth)
{
    const double wear = 0.09 * Grain(spot, 4) + 0.09 * Grain(spot, 14);
    const double margin = stone.margin + 0.02 * Grain(spot, 8);
    if (margin < JointWidth)
        return {ramp, tone - jointDepth + wear};
    // The chance makes whole stones up to 0.075 lighter or darker, and the relief shows only in
    // the bevel, between the joint and the flat face.
    return {ramp, tone + wear + 0.15 * (stone.chance - 0.5) + (margin < BevelWidth ? 0.06 * stone.relief : 0)};
}

Surface Plain(Ramp ramp, double tone, double roughness)
{
    return [=](const Spot &spot) { return Paint{ramp, tone + roughness * (Grain(spot, 5) + Grain(spot, 14))}; };
}

Surface Glow(Ramp ramp, double tone)
{
    return [=](const Spot &spot) { return Paint{ramp, tone + 0.3 * Grain(spot, 5), true}; };
}

Surface Darkness()
{
    return [](const Spot &) { return Paint{Ramp{0, 1}, 0}; };
}

Surface Masonry(Ramp ramp, double tone, double length, double height)
{
    return [=](const Spot &spot) { return Dressed(CoursedStone(spot, length, height), spot, ramp, tone); };
}

Surface Rubble(Ramp ramp, double tone, int perTile)
{
    return [=](const Spot &spot) { return Dressed(RubbleStone(spot, perTile), spot, ramp, tone); };
}

Surface Timber()
{
    return Plain(ramp::Timber, 0.8, 0.2);
}

Surface Planks(double tone)
{
    return [=](const Spot &spot) {
        constexpr double PerUnit = 5;
        const double across = spot.u() * PerUnit;
        const double streak = SmoothNoise(across * 4, spot.v() * 2, 3) - 0.5;
        const double own = WhiteNoise(Floor(across), 0) - 0.5;
        return Paint{ramp::Timber, tone + 0.14 * streak + 0.12 * own - (Fraction(across) < 0.17 ? 0.22 : 0)};
    };
}

Surface Overgrown(Surface under, double amount)
{
    return [=](const Spot &spot) {
        const Paint paint = under(spot);
        // The threshold falls from 1 at amount 0 to 0.4 at amount 1. Grain adds at most 0.175, so
        // no moss grows where Blotch has faded to 0, at the edges.
        const bool mossy = Blotch(spot, 1.7) + 0.35 * Grain(spot, 12) > 1 - 0.6 * amount;
        return mossy ? Paint{ramp::Growth, paint.tone - 0.05} : paint;
    };
}

Surface Topped(Surface top, Surface sides)
{
    return [=](const Spot &spot) { return spot.isLevel() ? top(spot) : sides(spot); };
}

Paint Flowing(double phase)
{
    constexpr int Colours = CyclingColoursEnd - FirstCyclingColour;
    // The phase wraps, so 1.25 gives the same colour as 0.25.
    return {Ramp{static_cast<uint8_t>(FirstCyclingColour + Wrapped(Floor(phase * Colours), Colours)), 1}, 1, true};
}

} // namespace vrk::datagen::world
