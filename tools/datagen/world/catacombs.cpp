// The catacombs: mossy brick, lined with the niches of the dead, over trodden cobbles.
#include "core/noise.h"
#include "world/levels.h"
#include "world/stairs.h"
#include "world/walls.h"

namespace vrk::datagen::world {
namespace {

constexpr int LastMegaTile = 160;

Paint Cobbles(const Spot &spot)
{
    const double earth = Blotch(spot, 1.2) + 0.2 * Grain(spot, 7);
    if (earth > 0.66)
        return {ramp::Floor, 0.6 + 0.16 * Grain(spot, 16)};
    // The last argument shrinks as earth rises from 0.4 to 0.7, so at 0.55 it is half of 0.27. The
    // stones have nearly faded by 0.66, where bare earth takes over, and no hard edge shows.
    return Dressed(RubbleStone(spot, 6), spot, ramp::Floor, 0.71, 0.27 * (1 - Progress(earth, 0.4, 0.7)));
}

Surface Bone()
{
    return Plain(ramp::Accent, 0.92, 0.1);
}

// It looks along x.
Scenery Skull(Vec centre)
{
    Scenery skull;
    skull.add(Ball(centre, 0.125), Bone());
    skull.add(Post(centre + Vec{0.04, 0, -0.16}, 0.06, 0.1), Bone());
    // The dark balls are centred just inside the skull's surface and break through it as sockets.
    for (const double side : Sides)
        skull.add(Ball(centre + Vec{0.1, 0.055 * side + 0.015, 0.01}, 0.036), Darkness());
    return skull;
}

void AdornWall(const Architecture &style, Shape &body, Scenery &extras, int variant)
{
    // This band fills 1.28 to 1.38, between the lower niche, which ends at 1.21, and the upper
    // one, which starts at 1.5. Moving a sill means checking it against the band.
    extras.add(Block({0.5, 0, 1.28}, {0.97, 2, 1.38}), style.trim);
    if (variant % 3 == 0)
        return;
    // Seeded by the variant, so a variant gets the same skulls on every run.
    Dice dice(static_cast<uint32_t>(variant));
    for (const double sill : {0.55, 1.5}) {
        // The remainder by 3 chooses the niches: variant 3 has none, 4 has both, and 5 only the
        // upper one.
        if (variant % 3 == 2 && sill < 1)
            continue;
        // The cut runs on to x = 2, beyond the face of the wall, so the niche opens fully at the
        // front.
        body = body.carved(Archway({0.5, 0.4, sill}, {2, 1.6, sill + 0.66}, style.arch));
        extras.add(Rod({0.82, 0.55, sill + 0.04}, {0.88, 1.4, sill + 0.04}, 0.035), Bone());
        for (const double y : {0.7, 1.0, 1.3}) {
            if (dice.below(3) != 0)
                extras.add(Skull({0.8, y, sill + 0.17}));
        }
    }
}

Architecture CatacombsStyle()
{
    return {.wall = Overgrown(Masonry(ramp::Wall, 0.76, 0.4, 0.19), 0.55),
            .trim = Masonry(ramp::Trim, 0.76, 1, 2),
            .cap = Rubble(ramp::Trim, 0.48, 4),
            .arch = Arch::Round,
            .adorn = AdornWall,
            .doorPieces = {CatacombsPiece::Doorway1, CatacombsPiece::Doorway2}};
}

// In each row the first run goes along y and the second along x, followed by the mega tiles of
// that shape. A number pair is a range with both ends included. Tiles 80 and 84 are absent because
// AddTorchWalls makes them, and 12 and 145 because they are voids.
std::vector<WallTile> CatacombsWalls()
{
    using enum Run;
    using U = Upright;
    // clang-format off
    return {
        {U::Straight, Wall, None, {{1}, {19, 20}, {23, 28}, {68, 70}, {79}, {81, 82}, {116, 117}, {124, 125}, {132, 133}, {140}}},
        {U::Straight, None, Wall, {{2}, {21, 22}, {29, 33}, {73, 75}, {85, 86}, {118, 119}, {126, 127}, {136, 137}, {141, 142}}},
        {U::Pier,     Door, None, {{4}}},
        {U::Pier,     None, Door, {{5}}},
        {U::Pier,     None, None, {{6}, {39, 41}, {83}}},
        {U::Pier,     Wall, None, {{7}, {43}}},
        {U::Pier,     None, Wall, {{9}, {42}}},
        {U::Pier,     Wall, Wall, {{8}, {38}, {87}}},
        {U::None,     Wall, None, {{44}}},
        {U::None,     None, Wall, {{45}}},
        {U::Pillar,   None, None, {{17}}},
        {U::Parapet,  Wall, None, {{10}, {14}, {143}, {147}}},
        {U::Parapet,  None, Wall, {{11}, {15}, {144}, {148}}},
        {U::Parapet,  Wall, Wall, {{13}, {146}}},
        {U::Parapet,  None, None, {{16}}},
    };
    // clang-format on
}

// Only these two can get a torch: on every wall, torches would use up the level's objects.
void AddTorchWalls(DungeonTiles &tiles, const Architecture &style)
{
    Design alongY = WallDesign(style, {Upright::Straight, Run::Wall, Run::None, {}}, 0);
    alongY.pin(LeftCell, CatacombsPiece::TorchWall3);
    tiles.add(alongY, {{80}});
    Design alongX = WallDesign(style, {Upright::Straight, Run::None, Run::Wall, {}}, 0);
    alongX.pin(RightCell, CatacombsPiece::TorchWall4);
    tiles.add(alongX, {{84}});
}

// The pointer knows them by the trigger and the piece before it.
Design StairsUpDesign(const Architecture &style, int trigger, Ramp light)
{
    // Covers exactly the two cells pinned below, (1, 1) and (2, 1), so move them together.
    constexpr Rect PointerCells{1, 1, 2, 1};
    Design design{.automap = StairsOnAutomap};
    Scenery stairs;
    stairs.add(AscendingStairs(1.7, 2.6, 1.1, style.trim, style.wall, light).transposed(), {0, 0.3, 0});
    design.scenery.add(LitOnlyOver(stairs, {PointerCells}, light));
    design.block({0, 0, 2, 2}, Footing::Gate);
    design.pin({2, 1}, trigger);
    design.pin({1, 1}, trigger - 1);
    return design;
}

// The pointer knows them by the two rows in front; they sink beneath a slab over the row behind.
Design StairsDownDesign(const Architecture &style)
{
    Design design{.automap = StairsOnAutomap};
    design.scenery.add(DescendingStairs(2, 1.9, style.trim, style.wall), {0, 2, 0});
    design.scenery.add(Block({0, 1, 0}, {2, 2.2, 0.2}), style.wall);
    // Blocks rows 1 and 2 and leaves row 3, which holds the trigger, free to walk on.
    design.block({0, 1, 2, 2}, Footing::Obstacle);
    design.pin({0, 3}, CatacombsPiece::StairsDown);
    // The rectangle has four cells, and StairsDown already holds one; the three pieces 269, 270
    // and 272 are for the other three.
    design.pin({0, 2, 2, 2}, {{269, 270}, {272}});
    return design;
}

Design FloorDesign(int variant)
{
    Design design{.ground = variant % 2 == 0 ? Cobbles : Overgrown(Cobbles, 0.6)};
    // Bones lie on variants 4, 9, 14 and so on: 4 on plain cobbles, 9 on overgrown ones.
    if (variant % 5 == 4) {
        Dice dice(static_cast<uint32_t>(variant));
        // Starts from the middle of the two-by-two tile. Three steps of 0.3 take a bone's end at
        // most 0.9 away, so none sticks out over the edge.
        const Vec centre = Vec{1, 1, 0.04} + Around(dice.between(0, 360), 0.3);
        for (int bone = 0; bone < 3; ++bone) {
            const Vec end = centre + Around(dice.between(0, 360), 0.3);
            design.scenery.add(Rod(end, end + Around(dice.between(0, 360), 0.3), 0.028), Plain(ramp::Accent, 0.8));
        }
    }
    return design;
}

} // namespace

void MakeCatacombsTiles(Files &files)
{
    using namespace CatacombsPiece;
    const Architecture style = CatacombsStyle();
    DungeonTiles tiles(DungeonPieceRows, Cobbles);
    AddWalls(tiles, style, CatacombsWalls());
    AddTorchWalls(tiles, style);
    tiles.addVariants({{12}, {145}}, VoidDesign());
    tiles.add(StairsUpDesign(style, StairsUp, Lamplight), CatacombsStairsUp);
    tiles.add(StairsUpDesign(style, TownWarp, Daylight), {{158, 160}, {159, 0}});
    tiles.add(StairsDownDesign(style), CatacombsStairsDown);
    // Comes after the named tiles, because it gives a floor to the numbers that are still free.
    tiles.fillUp(LastMegaTile, FloorDesign);
    // The walls above must have been added first, since they supply the doorways copied here. Each
    // doorway is copied twice: the closed door has the footing of a wall, the open one that of a
    // doorway.
    tiles.copyPiece(Doorway1, ClosedDoor1, Footing::Wall);
    tiles.copyPiece(Doorway2, ClosedDoor2, Footing::Wall);
    tiles.copyPiece(Doorway1, OpenDoor1, Footing::Doorway);
    tiles.copyPiece(Doorway2, OpenDoor2, Footing::Doorway);
    tiles.write(files, "Levels\\L2Data\\L2");
    // A piece's place in the list is its frame in the file, so the zeros must stay to keep the
    // doorways fifth and sixth.
    files.push_back({"Levels\\L2Data\\L2S.CEL", tiles.encodeArches({0, 0, 0, 0, Doorway1, Doorway2})});
}

} // namespace vrk::datagen::world
