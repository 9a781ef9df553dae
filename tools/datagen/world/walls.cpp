/*
 * Turns a WallTile, which names a post and two runs, into a Design with scenery, footing and an
 * automap word. AddWalls hands each tile to WallDesign, which leaves straight walls and parapets
 * to their own builders and puts the others together from a post and two calls of AddRun. Every
 * run is modelled once, for the left cell, and mirrored by transposed() for the right one. Heights
 * and insets are shared constants, so that bodies, cornices and piers meet without gaps.
 */
#include "world/walls.h"

namespace vrk::datagen::world {
namespace {

// Mirrors WallFace, so a wall fills 0.07 to 0.93 of its cell and is equally far from both edges.
constexpr double WallBack = 1 - WallFace;
constexpr double PlinthHeight = 0.3;
constexpr double CorniceHeight = 0.16;
constexpr double DoorHeight = 1.8;
constexpr double BeamBottom = 2.2;

// The runs are all built along y, and transposed for the right cell.
void AddCornice(Scenery &scenery, const Architecture &style, double from, double to, double top)
{
    // Spans the full cell, so it juts 0.07 beyond the wall on both sides. Callers end the body
    // CorniceHeight below `top` to leave room for it.
    scenery.add(Block({0, from, top - CorniceHeight}, {1, to, top}), Topped(style.cap, style.trim));
}

Scenery WallRun(const Architecture &style, double from, double height, int variant = -1)
{
    // With `from` at 0 the run also covers the post's cell; with 1 it starts where the post's cell
    // ends. A negative variant means no adornment.
    Scenery run;
    Shape body = Block({WallBack, from, 0}, {WallFace, 2, height - CorniceHeight});
    // Must come before the body is added to the run, because `adorn` takes the body by reference
    // and may reshape it. It is called unchecked, so a style that is used for straight walls has
    // to supply it.
    if (variant >= 0)
        style.adorn(style, body, run, variant);
    run.add(body, style.wall);
    // A parapet is exactly ParapetHeight tall and so gets no plinth.
    if (height > ParapetHeight)
        run.add(Block({0, from, 0}, {1, 2, PlinthHeight}), style.trim);
    AddCornice(run, style, from, 2, height);
    return run;
}

// The door itself is an object that hangs flush with the front.
Scenery DoorRun(const Architecture &style)
{
    constexpr double Jamb = 0.1;
    // Reaches past the frame in front, behind and below, so that the cut goes right through.
    // Between the jambs it leaves y from 1.1 to 1.9 open.
    const Shape opening = Block({-1, 1 + Jamb, -1}, {2, 2 - Jamb, DoorHeight});
    Scenery run;
    // The side of the passage, in deep shade so that the opening does not look like a niche.
    run.add(Block({WallBack, 0.9, 0}, {WallFace - 0.02, 1, DoorHeight}), Plain(ramp::Wall, 0.07, 0.05));
    run.add(Block({0.8, 1, 0}, {1, 2, DoorHeight + 0.22}).carved(opening), style.trim);
    run.add(Block({WallBack, 1, DoorHeight}, {WallFace, 2, WallHeight - CorniceHeight}), style.wall);
    AddCornice(run, style, 1, 2, WallHeight);
    return run;
}

// Springs from the middle of the post.
Scenery ArchRun(const Architecture &style)
{
    Scenery run;
    // The opening runs on to 2.2 although the masonry stops at 2, which puts the crown at 1.5, the
    // middle of the left cell.
    const Shape opening = Archway({-1, 0.8, -1}, {2, 2.2, BeamBottom}, Arch::Round);
    run.add(Block({0.32, 0.5, 1.7}, {0.68, 2, WallHeight - CorniceHeight}).carved(opening), style.wall);
    run.add(Block({0.26, 0.5, WallHeight - CorniceHeight}, {0.74, 2, WallHeight}), Topped(style.cap, style.trim));
    return run;
}

Scenery GrateRun(const Architecture &style)
{
    const Surface iron = Plain(ramp::Grey, 0.42);
    Scenery run = ArchRun(style);
    run.add(Block({0.3, 0.5, 0}, {0.7, 2, PlinthHeight}), style.trim);
    // Gives six bars, at 0.9, 1.1 and so on to 1.9. They stand in the middle of the wall's
    // thickness and reach up to the crown of the arch.
    for (double y = 0.9; y < 2; y += 0.2)
        run.add(Rod({0.5, y, 0}, {0.5, y, BeamBottom}, 0.035), iron);
    for (const double z : {0.75, 1.5})
        run.add(Block({0.46, 0.5, z}, {0.54, 2, z + 0.07}), iron);
    return run;
}

Scenery RunScenery(const Architecture &style, Run run, double height)
{
    // Only a plain wall heeds `height`; the other runs are built to WallHeight. Run::None yields
    // empty scenery, which AddRun can add without a special case.
    switch (run) {
    case Run::Wall:
        return WallRun(style, 1, height);
    case Run::Arch:
        return ArchRun(style);
    case Run::Grate:
        return GrateRun(style);
    case Run::Door:
        return DoorRun(style);
    case Run::None:
        break;
    }
    return {};
}

Scenery Pier(const Architecture &style, double height)
{
    const Vec centre{0.5, 0.5, 0};
    Scenery pier;
    pier.add(Post(centre, 0.47, height), Topped(style.cap, style.wall));
    // The base is 0.4 high on a full pier but at most half of a low one: a parapet's pier of 0.67
    // gets 0.335.
    pier.add(Post(centre, 0.5, std::min(height / 2, PlinthHeight + 0.1)), style.trim);
    // Starts level with the cornices of the runs but ends 0.08 above them, so the pier's head
    // stands out where they meet.
    pier.add(Post(centre + Vec{0, 0, height - CorniceHeight}, 0.5, CorniceHeight + 0.08, 0.03),
             Topped(style.cap, style.trim));
    return pier;
}

uint16_t AutomapOf(const WallTile &tile)
{
    using enum AutomapShape;
    using enum AutomapFeature;
    // Any run counts as a wall here, arches and grates included. The feature bits added below tell
    // them apart: a lone door on the left gives LeftWall with LeftDoor.
    const bool left = tile.left != Run::None;
    const bool right = tile.right != Run::None;
    const AutomapShape bare = tile.post == Upright::Column || tile.post == Upright::Pillar ? Pillar : Corner;
    uint16_t word = Automap(left && right ? BothWalls : left ? LeftWall : right ? RightWall : bare);
    const std::pair<bool, AutomapFeature> features[] = {
        {tile.left == Run::Door, LeftDoor},      {tile.right == Run::Door, RightDoor},
        {tile.left == Run::Arch, LeftArch},      {tile.right == Run::Arch, RightArch},
        {tile.left == Run::Grate, LeftGrate},    {tile.right == Run::Grate, RightGrate},
        {tile.post == Upright::Parapet, Rubble},
    };
    for (const auto &[present, feature] : features)
        word |= present ? Automap(None, {feature}) : 0;
    return word;
}

Design StraightWall(const Architecture &style, const WallTile &tile, int variant)
{
    // The tile is expected to have one wall run. Anything but a wall on the left is taken to mean
    // that the wall follows x.
    const bool alongY = tile.left == Run::Wall;
    const Scenery wall = WallRun(style, 0, WallHeight, variant);
    Design design{.scenery = alongY ? wall : wall.transposed(), .automap = AutomapOf(tile)};
    design.block(TopCell, Footing::WallFace);
    design.block(alongY ? LeftCell : RightCell, Footing::WallFace);
    return design;
}

Design Parapet(const Architecture &style, const WallTile &tile)
{
    // Starts from the void, so the ground stays dark and the whole megatile stays blocked; only
    // the automap word is replaced.
    Design design = VoidDesign();
    design.automap = AutomapOf(tile);
    const bool left = tile.left == Run::Wall;
    const bool right = tile.right == Run::Wall;
    // With both runs or neither, a pier takes the post's cell and the runs start behind it at 1. A
    // single run starts at 0 and covers that cell itself.
    const double start = left == right ? 1 : 0;
    if (left == right)
        design.scenery.add(Pier(style, ParapetHeight + 0.12));
    if (left)
        design.scenery.add(WallRun(style, start, ParapetHeight));
    if (right)
        design.scenery.add(WallRun(style, start, ParapetHeight).transposed());
    return design;
}

void AddRun(Design &design, const Architecture &style, Run run, Point cell)
{
    // Any cell other than LeftCell is treated as the right one.
    const bool left = cell == LeftCell;
    const Scenery scenery = RunScenery(style, run, WallHeight);
    design.scenery.add(left ? scenery : scenery.transposed());
    // A door blocks like a wall, while an empty run leaves its cell unblocked.
    if (run == Run::Wall || run == Run::Door)
        design.block(cell, Footing::Wall);
    else if (run != Run::None)
        design.block(cell, run == Run::Grate ? Footing::Grate : Footing::Doorway);
    if (run == Run::Door || run == Run::Arch) {
        const std::pair<int, int> pieces = run == Run::Door ? style.doorPieces : style.archPieces;
        design.pin(cell, left ? pieces.first : pieces.second);
    }
}

} // namespace

Scenery Column(const Architecture &style, Vec base, double height, double radius)
{
    const auto at = [base](double z) { return base + Vec{0, 0, z}; };
    // The cap of 0.5 keeps the slabs within one cell when the column stands at its centre. A
    // radius of 0.27 gives 0.432.
    const double slab = std::min(radius * 1.6, 0.5);
    Scenery column;
    column.add(Post(base, slab, 0.2, 0.02), style.trim);
    column.add(Cone(at(0.2), 0.16, radius * 1.45, radius), style.trim);
    column.add(Cylinder(base, height - 0.1, radius), style.trim);
    // The flare fills the quarter below the top slab: at a height of 1.75 it runs from 1.25 to
    // 1.5, and the slab from there to 1.75. The shaft ends inside the slab, at 1.65.
    column.add(Cone(at(height - 0.5), 0.25, radius, radius * 1.5), style.trim);
    column.add(Post(at(height - 0.25), slab, 0.25, 0.02), Topped(style.cap, style.trim));
    return column;
}

Design VoidDesign()
{
    Design design{.ground = Darkness(), .automap = Automap(AutomapShape::None, {AutomapFeature::Rubble})};
    design.block({0, 0, MegaTileSide, MegaTileSide}, Footing::Rock);
    return design;
}

Design WallDesign(const Architecture &style, const WallTile &tile, int variant)
{
    // These two kinds return early because they place their own runs; going on to AddRun would
    // build them twice. Only the straight wall uses the variant.
    if (tile.post == Upright::Straight)
        return StraightWall(style, tile, variant);
    if (tile.post == Upright::Parapet)
        return Parapet(style, tile);

    Design design{.automap = AutomapOf(tile)};
    if (tile.post == Upright::Column) {
        // It carries the ends of the arches that may arrive from behind.
        design.scenery.add(Column(style, {0.5, 0.5, 0}, 1.75));
        // Continues from the column's top at 1.75 for 0.59, up to 2.34, where the cornice block
        // takes over.
        design.scenery.add(Post({0.5, 0.5, 1.75}, 0.36, WallHeight - 1.75 - CorniceHeight), style.wall);
        design.scenery.add(Post({0.5, 0.5, WallHeight - CorniceHeight}, 0.5, CorniceHeight),
                           Topped(style.cap, style.trim));
    } else if (tile.post == Upright::Pillar) {
        design.scenery.add(Column(style, {0.5, 0.5, 0}, WallHeight, 0.29));
    } else if (tile.post == Upright::Pier) {
        design.scenery.add(Pier(style, WallHeight));
    }
    if (tile.post != Upright::None)
        design.block(TopCell, Footing::Wall);
    AddRun(design, style, tile.left, LeftCell);
    AddRun(design, style, tile.right, RightCell);
    return design;
}

void AddWalls(DungeonTiles &tiles, const Architecture &style, const std::vector<WallTile> &walls)
{
    // The callback refers to `style` and `tile` without copying them, so it must not outlive
    // either.
    for (const WallTile &tile : walls)
        tiles.addVariants(tile.numbers, [&](int variant) { return WallDesign(style, tile, variant); });
}

} // namespace vrk::datagen::world
