// Hell: black walls ribbed with bone, on scorched plates between which blood pulses.
#include "world/levels.h"
#include "world/stairs.h"
#include "world/walls.h"

namespace vrk::datagen::world {
namespace {

// The highest number that MakeHellTiles names, 136 in the town warp's group. fillUp takes it as
// its end, so a tile with a higher number needs this raised too.
constexpr int LastMegaTile = 136;

Paint Pulse(const Spot &spot)
{
    // Points of equal x + y lie in one row of the screen, so the bands run level across it, and a
    // step of (1, 1) on the ground adds 1 to the phase. The grain frays their edges.
    return Flowing((spot.at.x + spot.at.y) / 2 + spot.at.z * 0.6 + 0.3 * Grain(spot, 2));
}

Paint ScorchedPlates(const Spot &spot)
{
    Paint paint = Dressed(RubbleStone(spot, 3), spot, ramp::Floor, 0.7);
    paint.tone -= 0.16 * Progress(Blotch(spot, 1.5), 0.4, 0.9);
    return paint;
}

Paint BleedingPlates(const Spot &spot)
{
    // Repeats the RubbleStone call of ScorchedPlates with the same scale, so that the blood
    // follows the joints of those very plates. Where Blotch gives 0.8 the limit on the margin is
    // 0.1; at 0.3 or less it is zero or below.
    const bool bleeds = RubbleStone(spot, 3).margin < 0.2 * (Blotch(spot, 0.9) - 0.3);
    return bleeds ? Pulse(spot) : ScorchedPlates(spot);
}

Surface Ivory()
{
    return Plain(ramp::Accent, 0.82);
}

// Variant 0 gets the ribs and the tip alone, an even one three slanting rods as well, an odd one a
// niche with a flowing back. Only the odd ones replace `body`; the rest just add to `extras`.
void AdornWall(const Architecture &, Shape &body, Scenery &extras, int variant)
{
    for (double z = 0.4; z < WallHeight - 0.2; z += 0.24)
        extras.add(Egg({0.86, 0.25, z}, {0.14, 0.2, 0.11}), Ivory());
    extras.add(Cone({0.5, 0.25, WallHeight}, 0.6, 0.2, 0.01), Ivory());
    if (variant == 0)
        return;
    if (variant % 2 == 0) {
        // A rod falls from z + 0.2 to 1.15 z - 0.2, less steeply the higher it hangs: from 1.1 to
        // 0.835 for the first, from 1.9 to 1.755 for the last.
        for (const double z : {0.9, 1.3, 1.7})
            extras.add(Rod({0.93, 0.4, z + 0.2}, {0.93, 1.7, z - 0.2 + 0.15 * z}, 0.06), Ivory());
        return;
    }
    // The cut goes back to x = 0.8 and the block in it comes forward to 0.85, so the flowing face
    // does not share a plane with the cut stone.
    body = body.carved(Archway({0.8, 0.9, 0.3}, {2, 1.5, 2.1}, Arch::Pointed));
    extras.add(Block({0.7, 0.9, 0.3}, {0.85, 1.5, 2.1}), [](const Spot &spot) {
        // Scaling z by 0.1 stretches the noise tenfold in height, which draws the flow out into
        // upright streaks.
        return Flowing(spot.at.z * 0.7 + 0.5 * SolidNoise(spot.at * Vec{1, 1, 0.1}, 9, 0));
    });
}

Architecture HellStyle()
{
    return {.wall = Rubble(ramp::Wall, 0.76, 4),
            .trim = Plain(ramp::Trim, 0.74),
            .cap = Rubble(ramp::Wall, 0.52, 3),
            .arch = Arch::Pointed,
            .adorn = AdornWall};
}

// The generator adds 98 to an outer wall that meets an inner one.
std::vector<WallTile> HellWalls()
{
    using enum Run;
    using U = Upright;
    // clang-format off
    return {
        {U::Straight, Wall, None, {{1}, {61}, {63}, {65}, {67, 68}}},
        {U::Straight, None, Wall, {{2}, {62}, {64}, {66}, {69, 70}}},
        {U::Pier,     Wall, None, {{7}, {13}, {16}, {52}, {78}, {83}}},
        {U::Pier,     None, Wall, {{8}, {14, 15}, {56}, {77}}},
        {U::Pier,     Wall, Wall, {{9, 11}, {17}, {79}}},
        {U::Pier,     None, None, {{3, 5}, {12}, {53}, {57}, {80, 82}}},
        {U::Pillar,   None, None, {{84}}},
        {U::Parapet,  Wall, None, {{18}, {25}, {28}, {116}, {123}, {126}}},
        {U::Parapet,  None, Wall, {{19}, {26, 27}, {117}, {124, 125}}},
        {U::Parapet,  Wall, Wall, {{21, 23}, {29}, {119, 121}, {127}}},
        {U::Parapet,  None, None, {{24}, {122}}},
    };
    // clang-format on
}

// The pointer knows them by the trigger and the pieces of the row behind it.
Design StairsUpDesign(const Architecture &style, int trigger, const Numbers &pointerPieces, Ramp light)
{
    constexpr Point TriggerCell{5, 3};
    // Covers cells (4, 2) and (5, 2). The column below adds (5, 3) and shares (5, 2), so three
    // cells are lit.
    constexpr Rect PiecesBehind{4, 2, 2, 1};
    // Overlapping rectangles, so that the light does not fade where the two meet.
    constexpr Rect TriggerColumn{TriggerCell.x, PiecesBehind.y, 1, 2};
    Design design{.automap = StairsOnAutomap};
    Scenery stairs;
    stairs.add(AscendingStairs(2, 3.2, 1.4, style.trim, style.wall, light).transposed(), {2.6, 2, 0});
    design.scenery.add(LitOnlyOver(stairs, {PiecesBehind, TriggerColumn}, light));
    design.block({2, 2, 3, 2}, Footing::Gate);
    design.pin(TriggerCell, trigger);
    design.pin(PiecesBehind, pointerPieces);
    return design;
}

// Two rings and a ring of spokes, like an eye. It fills with blood when the way to the last level opens.
Design SealDesign(bool open)
{
    // With a radius of 2.45 the disc runs from 1.05 to 5.95 on both axes and so stays within cells
    // 1 to 5, the block pinned below.
    const Vec centre{3.5, 3.5, 0};
    Design design{.automap = StairsOnAutomap};
    design.ground = [=](const Spot &spot) {
        const Vec way = spot.at - centre;
        const double radius = way.length();
        if (radius > 2.45)
            return ScorchedPlates(spot);
        bool groove = radius < 0.55 || std::abs(radius - 1.05) < 0.06 || std::abs(radius - 2.15) < 0.08;
        // Joins each of seven points on the outer ring to the next but one; the last two wrap
        // round, as angles past 360 degrees. `along` has unit length, so the cross product is the
        // distance from the line, and the radius test cuts the endless line off at the ring.
        for (int spoke = 0; spoke < 7; ++spoke) {
            const Vec from = Around(spoke * 360.0 / 7, 2.15);
            const Vec along = (Around((spoke + 2) * 360.0 / 7, 2.15) - from).unit();
            groove = groove || (radius < 2.15 && std::abs((way - from).cross(along).z) < 0.05);
        }
        if (groove)
            return open ? Flowing(radius * 0.5) : Paint{ramp::Trim, 0.25};
        return Paint{ramp::Trim, (radius > 2.38 ? 0.4 : 0.68) + 0.12 * Grain(spot, 9)};
    };
    if (open) {
        // The middle cell also lies in the block pinned next, whose two ranges leave Pentagram
        // out, so that number is named for this cell alone.
        design.pin({3, 3}, HellPiece::Pentagram);
        design.pin({1, 1, 5, 5}, {{353, HellPiece::Pentagram - 1}, {HellPiece::Pentagram + 1, 384}});
    }
    return design;
}

} // namespace

void MakeHellTiles(Files &files)
{
    using namespace HellPiece;
    const Architecture style = HellStyle();
    DungeonTiles tiles(TallPieceRows, ScorchedPlates);
    AddWalls(tiles, style, HellWalls());
    tiles.addVariants({{20}, {30}, {118}, {128}}, VoidDesign());
    tiles.add(StairsUpDesign(style, StairsUp, {{90}, {82}}, Lamplight), {{36, 38, 35}, {37, 34, 33}});
    // The same stairs with another trigger, other pointer pieces and daylight. Each megatile is
    // that of the stairs up plus 98: 36 becomes 134.
    tiles.add(StairsUpDesign(style, TownWarp, {{429}, {421}}, Daylight), {{134, 136, 133}, {135, 132, 131}});
    tiles.add(Stairwell({0, 0}, Ivory(), style.wall, StairsDown, {{130, 133}}), HellStairsDown);
    tiles.add(SealDesign(false), {{98, 100, 103}, {99, 102, 105}, {101, 104, 106}});
    // Each number is that of the closed seal plus 9, in the same place of the group.
    tiles.add(SealDesign(true), {{107, 109, 112}, {108, 111, 114}, {110, 113, 115}});
    tiles.addVariants({{51}, {95, 97}}, Design{.ground = BleedingPlates});
    // Comes after all the named tiles and before the write, so new tiles belong above it.
    tiles.fillUp(LastMegaTile, [](int) { return Design{}; });
    tiles.write(files, "Levels\\L4Data\\L4");
}

} // namespace vrk::datagen::world
