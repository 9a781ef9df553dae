// The cathedral: pale limestone and stained glass over a slate floor.
#include "core/noise.h"
#include "world/levels.h"
#include "world/stairs.h"
#include "world/walls.h"

namespace vrk::datagen::world {
namespace {

constexpr int LastMegaTile = 206;
// The pieces over which the game draws the first two frames of the file of arches.
constexpr std::pair ArchPieces{12, 11};

// A cell is one slab, or here and there four.
Paint Flagstones(const Spot &spot)
{
    // Cutting the position down to whole numbers gives one answer for the whole cell. The seed is
    // shifted by one to keep this choice apart from other noise drawn with the plain seed.
    const bool quartered = WhiteNoise(static_cast<int>(spot.at.x), static_cast<int>(spot.at.y), spot.seed + 1) < 0.45;
    const double side = quartered ? 0.5 : 1;
    Paint paint = Dressed(CoursedStone(spot, side, side, false), spot, ramp::Floor, 0.7, 0.26);
    const double stain = Blotch(spot, 1.5);
    // Stains darken the slab gradually: at 0.7, halfway, the tone drops by 0.1.
    paint.tone -= 0.2 * Progress(stain, 0.5, 0.9);
    // The joints of a rubble pattern, which are thin lines where the margin is small, serve as
    // cracks. They appear only on whole slabs and only where the stain is strong.
    const bool cracked = !quartered && stain > 0.55 && RubbleStone(spot, 3).margin < 0.014;
    return cracked ? Paint{ramp::Floor, 0.45} : paint;
}

Surface StainedGlass(int variant)
{
    // The variant is captured by value because the surface is used after this function has
    // returned.
    return [variant](const Spot &spot) {
        constexpr Ramp Colours[] = {ramp::Blue, ramp::Gold, ramp::Red, ramp::Blue};
        const Stone pane = RubbleStone(spot, 9);
        // Panes with a chance below 0.3 take the next colour in the list. Variant 0 is thus blue
        // with some gold, while variant 3 stays blue throughout, as the index wraps round from
        // blue to blue.
        const Ramp colour = Colours[(variant + (pane.chance < 0.3 ? 1 : 0)) % 4];
        return pane.margin < 0.018 ? Paint{ramp::Grey, 0.2} : Paint{colour, 0.6 + 0.25 * pane.chance, true};
    };
}

// Variant 0 gets only the strip of trim. Otherwise the remainder by 4 decides: 3 is a hanging, 2 a
// niche with an egg-shaped vessel, and 0 or 1 a window. So variants 1 to 5 are window, niche,
// hanging, window, window.
void AdornWall(const Architecture &style, Shape &body, Scenery &extras, int variant)
{
    extras.add(Block({0.5, 0, 0}, {1, 0.24, WallHeight - 0.1}), style.trim);
    if (variant == 0)
        return;
    if (variant % 4 == 3) {
        // The gable peaks at 1.05 while the cloth ends at 0.75, so cutting it out leaves two tails
        // with a notch between them.
        const Shape notch = Gable({0, 0.7, 0.6}, {2, 1.5, 1.05});
        extras.add(Block({0.9, 0.76, 0.75}, {0.97, 1.44, 2.15}).carved(notch), [](const Spot &spot) {
            // The remainder of u by 2 is the place along the tile, and 1.1 is the middle of the
            // cloth, which spans 0.76 to 1.44. Adding the two distances gives a diamond, and the
            // factor 0.6 makes it taller than wide: the gilt line lies 0.17 to the side but about
            // 0.28 above and below the centre.
            const double fromEmblem = std::abs(Fraction(spot.u() / 2) * 2 - 1.1) + 0.6 * std::abs(spot.at.z - 1.6);
            const bool gilt = std::abs(fromEmblem - 0.17) < 0.04;
            return gilt ? Paint{ramp::Gold, 0.9} : Paint{ramp::Accent, 0.8 + 0.1 * Wave(spot.u() * 4)};
        });
        extras.add(Rod({0.96, 0.66, 2.15}, {0.96, 1.54, 2.15}, 0.035), Plain(ramp::Gold, 0.7));
        return;
    }
    body = body.carved(Archway({0.72, 0.68, 0.7}, {2, 1.56, 2.2}, style.arch));
    extras.add(Block({0.7, 0.62, 0.6}, {1, 1.62, 0.7}), style.trim);
    // The glass is a plain block with the same bounds as the archway, so its upper corners vanish
    // in the wall that was not carved. It starts at 0.7, slightly behind the recess at 0.72, to
    // leave no gap. Variants 4 and 5 pass 1 and 2, and so differ in colour.
    if (variant % 4 == 2)
        extras.add(Egg({0.8, 1.1, 0.95}, {0.17, 0.2, 0.27}), Plain(ramp::Orange, 0.6));
    else
        extras.add(Block({0.7, 0.68, 0.7}, {0.84, 1.56, 2.2}), StainedGlass(variant / 4 + variant % 4));
}

Architecture CathedralStyle()
{
    return {.wall = Masonry(ramp::Wall, 0.78, 2.0 / 3, 0.34),
            .trim = Plain(ramp::Trim, 0.8, 0.1),
            .cap = Masonry(ramp::Wall, 0.5, 1, 1),
            .arch = Arch::Pointed,
            .adorn = AdornWall,
            .doorPieces = {CathedralPiece::ClosedDoor1, CathedralPiece::ClosedDoor2},
            .archPieces = ArchPieces};
}

// The first run goes along y, the second along x. Some shapes take up several rows, so look
// through them all before adding a number: none may appear twice. Tiles 13, 22, 128, 162, 163, 203
// and 206 are absent because MakeCathedralTiles gives them designs of their own.
std::vector<WallTile> CathedralWalls()
{
    using enum Run;
    using U = Upright;
    // clang-format off
    return {
        {U::Straight, Wall,  None,  {{1}, {100, 101}, {107}, {109}, {111}, {113}, {122}, {124}}},
        {U::Straight, Wall,  None,  {{146}, {79}, {83}, {89, 90}, {94}}},
        {U::Straight, None,  Wall,  {{2}, {97, 99}, {108}, {110}, {112}, {114, 117}}},
        {U::Straight, None,  Wall,  {{148}, {80}, {91, 92}, {95}}},
        {U::Straight, None,  Wall,  {{154}}},
        {U::Pier,     Wall,  Wall,  {{4}, {82}}},
        {U::Pier,     Wall,  None,  {{6}, {84}}},
        {U::Pier,     None,  Wall,  {{7}, {85}}},
        {U::Pier,     None,  None,  {{16, 17}, {81}}},
        {U::Column,   None,  None,  {{3}}},
        {U::Pillar,   None,  None,  {{15}}},
        {U::Column,   Arch,  Arch,  {{5}}},
        {U::Column,   Arch,  None,  {{11}, {8}, {102}, {121}, {123}, {147}}},
        {U::Column,   None,  Arch,  {{12}, {9}, {118}, {149}, {153}}},
        {U::Pier,     Wall,  Arch,  {{10}}},
        {U::Pier,     Arch,  Wall,  {{14}}},
        {U::Column,   Grate, None,  {{35}}},
        {U::Column,   None,  Grate, {{36}}},
        {U::Pier,     Wall,  Grate, {{27}}},
        {U::Pier,     Grate, Wall,  {{37}}},
        {U::Pier,     Door,  None,  {{25}, {30}, {103}}},
        {U::Pier,     None,  Door,  {{26}, {31}}},
        {U::Pier,     Door,  Door,  {{28}}},
        {U::Pier,     Door,  Arch,  {{40}}},
        {U::Pier,     Door,  Wall,  {{41}}},
        {U::Pier,     Arch,  Door,  {{42}}},
        {U::Pier,     Wall,  Door,  {{43}}},
        {U::Parapet,  Wall,  None,  {{18}, {23}, {199}, {204}}},
        {U::Parapet,  None,  Wall,  {{19}, {24}, {200}, {205}}},
        {U::Parapet,  None,  None,  {{20}, {201}}},
        {U::Parapet,  Wall,  Wall,  {{21}, {202}}},
    };
    // clang-format on
}

// Set into a back wall, which steps down on either side to leave them in view.
Design StairsUpDesign(const Architecture &style)
{
    constexpr Rect PointerCells{2, 0, 2, 4};
    Design design{.automap = StairsOnAutomap};
    Scenery stairs;
    stairs.add(AscendingStairs(2, 3, 1.4, style.trim, style.wall, Lamplight), {2, 1, 0});
    design.scenery.add(LitOnlyOver(stairs, {PointerCells}, Lamplight));
    design.scenery.add(WallDesign(style, {Upright::Pier, Run::None, Run::None, {}}, 0).scenery, {0, 2, 0});
    design.scenery.add(WallDesign(style, {Upright::Pier, Run::None, Run::None, {}}, 0).scenery, {1, 2, 0});
    design.scenery.add(WallDesign(style, {Upright::Parapet, Run::None, Run::Wall, {}}, 0).scenery, {4, 2, 0});
    // The three rows behind are dark, so no slabs show around the steps; only the front row has
    // the usual floor.
    design.ground = [](const Spot &spot) { return spot.at.y < 3 ? Darkness()(spot) : Flagstones(spot); };
    design.block({0, 0, 6, 3}, Footing::Rock);
    design.pin({3, 3}, CathedralPiece::StairsUp);
    // The rectangle has eight cells, and StairsUp already holds (3, 3). The seven pieces listed,
    // with 130 to 133 counted as four, are for the rest, so the single pin comes first.
    design.pin(PointerCells, {{127}, {130, 133}, {135}, {137}});
    return design;
}

// A doorway in the face of a wall that runs along y, with nothing but darkness behind it.
Scenery DarkPassage(const Architecture &style, Shape wall, double x, double y)
{
    // Here x is the face of the wall. The cut passes through it and starts below the floor, so
    // that neither a skin of stone nor a sill is left in the doorway.
    const Shape opening = Archway({x - 0.7, y + 0.05, -1}, {x + 1, y + 0.95, 1.9}, style.arch);
    Scenery passage;
    passage.add(wall.carved(opening), Topped(style.cap, style.wall));
    // Lies 0.2 behind the face, which leaves the edge of the arch in view, and is 0.01 wider than
    // the opening on each side so that no chink shows.
    passage.add(Block({x - 0.72, y + 0.04, 0}, {x - 0.2, y + 0.96, 1.9}), Darkness());
    return passage;
}

// The way down to the poisoned water, in the middle of a wall along x.
Design DarkPassageDesign(const Architecture &style)
{
    Design design{.automap = StairsOnAutomap};
    // Built as a wall along y, then transposed to run along x, so that both passages can share one
    // builder.
    design.scenery = DarkPassage(style, Block({0, 0, 0}, {1, 2, WallHeight}), 1, 1).transposed();
    design.block(TopCell, Footing::Rock);
    return design;
}

Design KingsTombPorchDesign(const Architecture &style)
{
    Design design{.automap = StairsOnAutomap};
    design.scenery = DarkPassage(style, Block({0.1, 1.6, 0}, {2.7, 5.4, 2.2}), 2.7, 3);
    design.scenery.add(Block({0, 1.3, 2.1}, {3, 5.7, 2.3}), style.trim);
    design.scenery.add(Gable({0, 1.3, 2.3}, {2.95, 5.7, 3.2}), style.cap);
    design.scenery.add(Egg({2.9, 3.5, 2.65}, {0.1, 0.22, 0.22}), Plain(ramp::Gold, 0.95));
    // The columns stand in pairs about y = 3.5, the middle of the doorway, and leave it clear.
    // Their height of 2.1 meets the underside of the slab.
    for (const double y : {1.7, 2.6, 4.4, 5.3})
        design.scenery.add(Column(style, {2.72, y, 0}, 2.1, 0.17));
    design.block({0, 1, 3, 5}, Footing::Rock);
    // Must follow the block above, which would otherwise close the cell in front of the door
    // again.
    design.block(Point{2, 3}, Footing::Open);
    return design;
}

// The brazier itself is an object; the floor has a gilt ring for it.
Design LampDesign()
{
    Design design{.ground = [](const Spot &spot) {
        const double radius = (spot.at - Vec{0.5, 0.5, 0}).length();
        // The ring's outer edge is at 0.46, so it stays within the cell that is pinned below.
        return std::abs(radius - 0.42) < 0.04 ? Paint{ramp::Gold, 0.55} : Flagstones(spot);
    }};
    design.pin(TopCell, CathedralPiece::Brazier);
    return design;
}

Design ButcherFloorDesign()
{
    Design design{.ground = [](const Spot &spot) {
        return Blotch(spot, 2) > 0.42 ? Paint{ramp::Red, 0.35 + 0.2 * Grain(spot, 6)} : Flagstones(spot);
    }};
    design.pin(TopCell, CathedralPiece::ButcherRoom);
    return design;
}

// The first is the generator's plain floor.
Design FloorDesign(int variant)
{
    // Variants 1, 4, 7 and so on are overgrown. The others leave the ground unset and get the
    // flagstones passed to DungeonTiles.
    return variant % 3 == 1 ? Design{.ground = Overgrown(Flagstones, 0.5)} : Design{};
}

} // namespace

void MakeCathedralTiles(Files &files)
{
    using namespace CathedralPiece;
    const Architecture style = CathedralStyle();
    DungeonTiles tiles(DungeonPieceRows, Flagstones);
    AddWalls(tiles, style, CathedralWalls());
    tiles.addVariants({{22}, {203}}, VoidDesign());
    tiles.add(StairsUpDesign(style), CathedralStairsUp);
    tiles.add(Stairwell({0, 0}, style.trim, style.wall, CathedralPiece::StairsDown, {{106, 110}, {112}, {114}, {118}}),
              CathedralStairsDown);
    tiles.add(DarkPassageDesign(style), {{206}});
    tiles.add(KingsTombPorchDesign(style), KingsTombPorch);
    tiles.add(LampDesign(), {{128}});
    tiles.add(ButcherFloorDesign(), ButcherFloor);
    // Named here so that fillUp finds them taken and cannot make one of them overgrown.
    tiles.addVariants({{13}, {162, 163}}, Design{});
    tiles.fillUp(LastMegaTile, FloorDesign);
    // The walls are built with the closed doors' pieces; an open door reuses the picture and
    // changes only the footing.
    tiles.copyPiece(ClosedDoor1, OpenDoor1, Footing::Doorway);
    tiles.copyPiece(ClosedDoor2, OpenDoor2, Footing::Doorway);
    tiles.write(files, "Levels\\L1Data\\L1");
    // The order is that of the frames in the file: the arches come first and second, the doors
    // seventh and eighth, and the zeros hold the places between.
    files.push_back({"Levels\\L1Data\\L1S.CEL",
                     tiles.encodeArches({ArchPieces.first, ArchPieces.second, 0, 0, 0, 0, ClosedDoor1, ClosedDoor2})});
}

} // namespace vrk::datagen::world
