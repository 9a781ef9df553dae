#include "world/stairs.h"

namespace vrk::datagen::world {
namespace {

constexpr double Kerb = 0.22;
constexpr double Tread = 1.0 / 3;
// A shaft's floor, and the top of the stone around it.
constexpr double ShaftBottom = -2;
constexpr double RimHeight = 0.2;

// Bright treads and shaded risers.
Surface Stepped(const Surface &surface, double shade)
{
    return [=](const Spot &spot) {
        Paint paint = surface(spot);
        paint.tone += (spot.isLevel() ? 0.1 : -0.12) - shade;
        return paint;
    };
}

// How far a ground point lies within the cells; below 0 outside them.
double Inset(Rect cells, Vec ground)
{
    return std::min(
        {ground.x - cells.x, cells.x + cells.width - ground.x, ground.y - cells.y, cells.y + cells.height - ground.y});
}

double Inset(const std::vector<Rect> &areas, Vec ground)
{
    double inset = -1;
    for (const Rect cells : areas)
        inset = std::max(inset, Inset(cells, ground));
    return inset;
}

// In shadow, as the inside of a shaft is.
Surface Shadowed(const Surface &surface)
{
    return [=](const Spot &spot) {
        Paint paint = surface(spot);
        paint.tone -= 0.45;
        return paint;
    };
}

} // namespace

Surface DarkOnlyOver(const std::vector<Rect> &cells, const Surface &beyond)
{
    // So far within the cells that the pixel, however it is rounded, is taken to be on them.
    constexpr double Margin = 0.04;
    const auto onCells = [=](Vec ground) {
        return std::ranges::any_of(cells, [&](Rect area) { return Inset(area, ground) >= 0; });
    };
    return [=](const Spot &spot) {
        const Vec ground = DrawnOver(spot.at);
        for (const Vec side : {Vec{Margin, 0, 0}, Vec{-Margin, 0, 0}, Vec{0, Margin, 0}, Vec{0, -Margin, 0}}) {
            if (!onCells(ground + side))
                return beyond(spot);
        }
        return Darkness()(spot);
    };
}

Surface LitOnlyOver(const Surface &surface, const std::vector<Rect> &cells, Ramp light)
{
    // The light fades within the cells' edges, so that nothing bright is left just beyond them.
    constexpr double Fade = 0.3;
    constexpr double Shadow = 0.3;
    return [=](const Spot &spot) {
        const double lit = Ease(Inset(cells, DrawnOver(spot.at)), 0, Fade);
        Paint paint = surface(spot);
        if (paint.glows) {
            if (lit < 0.5)
                return Darkness()(spot);
        } else if (spot.isLevel() && lit > 0.5 + 0.9 * Grain(spot, 20)) {
            paint = {light, paint.tone - 0.1 * (1 - lit)};
        } else {
            paint.tone += 0.08 * lit - Shadow * (1 - lit);
        }
        return paint;
    };
}

Scenery LitOnlyOver(const Scenery &scenery, const std::vector<Rect> &cells, Ramp light)
{
    Scenery lit;
    lit.pits = scenery.pits;
    for (const Solid &solid : scenery.solids)
        lit.add(solid.shape, LitOnlyOver(solid.surface, cells, light));
    return lit;
}

Scenery AscendingStairs(double width, double length, double rise, const Surface &steps, const Surface &sides,
                        Ramp light)
{
    constexpr double Landing = 0.4;
    const int count = static_cast<int>((length - Landing) / Tread);
    Scenery stairs;
    for (int step = 1; step <= count; ++step) {
        const double top = rise * step / count;
        const double front = length - 0.1 - (step - 1) * Tread;
        stairs.add(Block({Kerb, 0.05, 0}, {width - Kerb, front, top}, 0.015), Stepped(steps, 0));
        for (const double x : {0.0, width - Kerb}) {
            if (step % 2 == 0)
                stairs.add(Block({x, 0.05, 0}, {x + Kerb, front + Tread, top + 0.22}, 0.015), sides);
        }
    }
    const double top = rise + 1.7;
    const Shape opening = Archway({-1, Kerb + 0.12, rise}, {1, width - Kerb - 0.12, top - 0.22}, Arch::Round);
    stairs.add(Archway({0.02, 0, -1}, {Landing, width, top + 0.1}, Arch::Round).carved(opening).transposed(), sides);
    stairs.add(Archway({0.06, Kerb, rise}, {0.2, width - Kerb, top - 0.1}, Arch::Round).transposed(),
               [=](const Spot &spot) {
                   return Paint{light, 1.0 - 0.3 * (spot.at.z - rise) + 0.15 * Grain(spot, 4), true};
               });
    return stairs;
}

Scenery DescendingStairs(double width, double length, const Surface &steps, const Surface &sides, const Surface &mouth,
                         double postsBack)
{
    // Any steeper, and each step would hide the next.
    constexpr double Drop = 0.085;
    const Vec low{Kerb, Kerb, ShaftBottom};
    const Vec high{width - Kerb, length, 0.5};
    Scenery stairs;
    stairs.pits.push_back({low, high});
    stairs.add(Block({0, 0, ShaftBottom}, {width, length, RimHeight}).carved(Block(low, high + Vec{0, 1, 0})), sides);
    for (int step = 0; length - step * Tread > Kerb; ++step) {
        const double front = length - step * Tread;
        const double top = -Drop * (step + 0.3);
        const double shade = 0.7 * step * Tread / length;
        stairs.add(Block({Kerb, front - Tread, ShaftBottom}, {width - Kerb, front - 0.17, top}), Stepped(steps, shade));
        stairs.add(Block({Kerb, front - 0.17, ShaftBottom}, {width - Kerb, front, top}), Stepped(steps, shade + 0.4));
    }
    const Shape tunnel = Archway({Kerb, 2 * Kerb, ShaftBottom}, {Kerb + 0.02, width - 2 * Kerb, 0.1}, Arch::Round);
    stairs.add(tunnel.transposed(), mouth);
    for (const double x : {Kerb, width - Kerb}) {
        stairs.add(Post({x, length - postsBack, 0}, Kerb - 0.04, 0.5, 0.03), sides);
        stairs.add(Ball({x, length - postsBack, 0.6}, 0.14), steps);
    }
    return stairs;
}

Design Stairwell(Point corner, const Surface &steps, const Surface &sides, int trigger, const Numbers &pointerPieces)
{
    Design design{.automap = StairsOnAutomap};
    design.block({corner.x, corner.y, 3, 2}, Footing::Obstacle);
    std::vector<Rect> pointerCells = {Rect::Spanning(corner + Point{1, 2}, corner + Point{1, 2})};
    design.pin(pointerCells.front().origin(), trigger);
    // Those nearest to the trigger first, in case there are not enough for all.
    const std::vector<int> pieces = Expand(pointerPieces);
    const Point order[] = {{1, 1}, {1, 0}, {2, 1}, {0, 1}, {2, 2}, {0, 2}, {2, 0}, {0, 0}};
    for (size_t i = 0; i < pieces.size(); ++i) {
        pointerCells.push_back(Rect::Spanning(corner + order[i], corner + order[i]));
        design.pin(pointerCells.back().origin(), pieces[i]);
    }
    const auto isPointerCell = [&](Point cell) {
        return std::ranges::any_of(pointerCells, [&](Rect area) { return area.contains(corner + cell); });
    };
    // The stone around the shaft closes over the cells that the pointer does not know, so that no step is seen there.
    // The ball on the post at the far end of the top along x is drawn partly over the cell that the post stands on:
    // where that cell is closed, the posts stand further back, so that the ball is drawn over the open one behind.
    constexpr Rect Cells{0, 0, 3, 3};
    constexpr double Length = 2.8;
    const double postsBack = isPointerCell({2, 2}) ? Kerb : 0.5;
    design.scenery.add(
        DescendingStairs(Cells.width, Length, steps, sides, DarkOnlyOver(pointerCells, Shadowed(sides)), postsBack),
        Vec(corner.x, corner.y, 0));
    for (const Point cell : PointsIn(Cells)) {
        if (!isPointerCell(cell)) {
            const Vec at(corner.x + cell.x, corner.y + cell.y, 0);
            design.scenery.add(
                Block(at + Vec{0, 0, ShaftBottom}, at + Vec{1, std::min(1.0, Length - cell.y), RimHeight}), sides);
        }
    }
    return design;
}

} // namespace vrk::datagen::world
