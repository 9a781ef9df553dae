/*
 * Models the town's buildings and furnishings from simple solids that are joined, carved and given
 * a surface. A prop is measured in cells from its own corner, with z as the height, and its front
 * faces +y; transposed() swaps x and y to turn a prop or a part towards +x. The blocked cells are
 * written by hand beside the solids, so the two have to be changed together. An entrance's open
 * and closed forms stand on the same cells, because the town swaps only the megatiles there.
 */
#include "core/noise.h"
#include "world/stairs.h"
#include "world/town_props.h"

namespace vrk::datagen::world {
namespace {

constexpr double PlinthHeight = 0.45;
constexpr double Eaves = 0.3;

Surface Ashlar()
{
    // Stones are 2/3 long and 0.3 high. Ruined breaks walls in steps of 1/3 and 0.3, so the two
    // have to stay in line.
    return Masonry(ramp::Wall, 0.76, 2.0 / 3, 0.3);
}

Surface DarkTimber()
{
    return Plain(ramp::Timber, 0.55);
}

Surface HalfTimber(double height)
{
    return [height](const Spot &spot) {
        const double bay = Fraction(spot.u());
        const double z = spot.at.z;
        const double rail = PlinthHeight + 0.6;
        // A brace crosses each even bay from its lower corner at the plinth to its upper one at
        // the rail. At z = 0.75 the height is (0.75 - 0.45) / 0.6 = 0.5 of the way, so there is
        // timber where `bay` lies between 0.38 and 0.62.
        const bool braced =
            static_cast<int>(spot.u()) % 2 == 0 && z < rail && std::abs((z - PlinthHeight) / 0.6 - bay) < 0.12;
        const bool beam = bay < 0.08 || bay > 0.92 || std::abs(z - rail) < 0.05 || std::abs(z - height) < 0.08
                          || z < PlinthHeight + 0.09 || braced;
        return beam ? DarkTimber()(spot) : Plain(ramp::Beige, 0.78, 0.1)(spot);
    };
}

Surface RoofSurface(Roofing roofing)
{
    // The spot is rebuilt as one on an upright face, so that u runs along the ridge and v is the
    // height. A gentle slope would otherwise count as level: on a house 5 deep the roof rises 2.1
    // over 2.4, its normal's z is about 0.75, above the 0.7 of isLevel, and v would no longer be
    // the height.
    return [roofing](const Spot &spot) {
        // As seen from the gutter, whichever way the ridge runs.
        const Spot slope{
            {std::abs(spot.normal.y) > std::abs(spot.normal.x) ? spot.at.x : spot.at.y, 0, spot.at.z}, {0, 1, 0}, 1};
        if (roofing == Roofing::Thatch) {
            // The noise changes far faster along the ridge than up the slope, which draws it out
            // into straws. Fraction then makes the tone jump about every 0.45 of height, so the
            // thatch looks laid in layers.
            const double straw = SmoothNoise(slope.u() * 18, slope.v() * 2.5);
            return Paint{ramp::Gold, 0.3 + 0.18 * straw + 0.1 * (1 - Fraction(slope.v() * 2.2 + 0.25 * straw))};
        }
        const Stone tile = CoursedStone(slope, 1.0 / 3, 0.16);
        return roofing == Roofing::Tiles ? Dressed(tile, slope, ramp::Accent, 0.7, 0.2)
                                         : Dressed(tile, slope, ramp::Grey, 0.42, 0.14);
    };
}

// Over walls from `low` to `high`, whose gable ends show beneath it.
void AddRoof(Scenery &scenery, Vec low, Vec high, const Surface &roofing, const Surface &gableEnds)
{
    // The rise for each unit of depth. The eaves are lowered by their width times this, so the
    // slope runs on in one plane past the wall: a pitch of 0.875 lowers them by 0.26.
    const double pitch = 2 * (high.z - low.z) / (high.y - low.y);
    const Vec outerLow{low.x - Eaves, low.y - Eaves, low.z - Eaves * pitch};
    const Shape outer = Gable(outerLow, {high.x + Eaves, high.y + Eaves, high.z});
    // The same slope as `outer`, but longer at both ends. Carving it from the raised copy leaves a
    // shell 0.2 thick, measured upright, that is open at the gables.
    const Shape inner = Gable(outerLow - Vec{1, 0, 0}, {high.x + 1, high.y + Eaves, high.z});
    const double middle = (low.y + high.y) / 2;
    scenery.add(outer.moved({0, 0, 0.2}).carved(inner), roofing);
    scenery.add(Gable(low, high), gableEnds);
    scenery.add(Rod({outerLow.x, middle, high.z + 0.17}, {high.x + Eaves, middle, high.z + 0.17}, 0.07), DarkTimber());
}

// In a wall that faces +y.
Scenery Window(double x, double wall, double sill)
{
    Scenery window;
    window.add(Block({x - 0.27, wall, sill}, {x + 0.27, wall + 0.03, sill + 0.6}), Glow(ramp::Gold, 0.85));
    window.add(Block({x - 0.025, wall, sill}, {x + 0.025, wall + 0.05, sill + 0.6}), DarkTimber());
    window.add(Block({x - 0.27, wall, sill + 0.28}, {x + 0.27, wall + 0.05, sill + 0.33}), DarkTimber());
    const Shape opening = Block({x - 0.24, wall - 1, sill + 0.02}, {x + 0.24, wall + 1, sill + 0.58});
    window.add(Block({x - 0.32, wall, sill - 0.07}, {x + 0.32, wall + 0.07, sill + 0.66}).carved(opening),
               DarkTimber());
    return window;
}

Scenery Doorway(double x, double wall, const Surface &leaf, const Surface &frame, double halfWidth = 0.38,
                double height = 1.65)
{
    // An archway's passage runs along x, so the door is built facing +x and transposed at the end.
    // The cutter starts below the ground and passes through on both sides, so it leaves no sill or
    // skin.
    const Shape opening = Archway({wall - 1, x - halfWidth, -1}, {wall + 1, x + halfWidth, height}, Arch::Round);
    Scenery door;
    door.add(Archway({wall, x - halfWidth - 0.12, 0}, {wall + 0.12, x + halfWidth + 0.12, height + 0.12}, Arch::Round)
                 .carved(opening),
             frame);
    door.add(Archway({wall, x - halfWidth, 0}, {wall + 0.07, x + halfWidth, height}, Arch::Round), leaf);
    return door.transposed();
}

Scenery Barrel(Vec base)
{
    Scenery barrel;
    barrel.add(Egg(base + Vec{0, 0, 0.36}, {0.3, 0.3, 0.7}).carved(Post(base + Vec{0, 0, 0.72}, 1, 1)),
               [](const Spot &spot) {
                   // Hoops lie at the heights 0.14 and 0.58. They are measured from the ground and
                   // not from `base`, so a barrel has to stand at z = 0.
                   const bool hoop = !spot.isLevel() && std::abs(std::abs(spot.at.z - 0.36) - 0.22) < 0.035;
                   return hoop ? Paint{ramp::Grey, 0.35} : Planks(0.75)(spot);
               });
    return barrel;
}

// Its top is broken off, the lower the nearer to `gap`.
Shape Ruined(const Shape &wall, Vec gap, double radius, uint32_t seed)
{
    const Vec size = wall.bounds.high - wall.bounds.low;
    return {wall.bounds, [=](Vec p) {
                // Whole stones fall, so the break is judged at the middle of each.
                const auto middle = [](double position, double side) {
                    return (std::floor(position / side) + 0.5) * side;
                };
                // The wall's thin side is ignored by taking the gap's own coordinate there. The
                // 0.01 counts a face on a joint with the stone below it: a top at z = 0.9 gives
                // the middle 0.75, not 1.05, so a stone and its upper face fall together.
                const Vec stone{size.x > size.y ? middle(p.x - 0.01, 1.0 / 3) : gap.x,
                                size.x > size.y ? gap.y : middle(p.y - 0.01, 1.0 / 3), middle(p.z - 0.01, 0.3)};
                const bool fallen = (stone - gap).length() < radius + 0.8 * SolidNoise(stone, 1, seed);
                // Negative is inside, so the larger value keeps a point solid only if it lies in
                // the wall and its stone still stands.
                return std::max(wall.distance(p), fallen ? 0.02 : -0.02);
            }};
}

} // namespace

Prop Prop::transposed() const
{
    Prop mirror{scenery.transposed()};
    for (const Rect cells : blocked)
        mirror.blocked.push_back({cells.y, cells.x, cells.height, cells.width});
    return mirror;
}

Prop House(const HousePlan &plan)
{
    const Vec low{0.1, 0.1, 0};
    const Vec high{plan.width - 0.1, plan.depth - 0.1, plan.height};
    const Surface walls = plan.walling == Walling::HalfTimber ? HalfTimber(plan.height)
                          : plan.walling == Walling::Stone    ? Rubble(ramp::Wall, 0.78, 6)
                                                              : Planks(0.75);
    const double ridge = plan.height + 0.42 * plan.depth;
    Prop house{.blocked = {{0, 0, plan.width, plan.depth}}};
    Scenery &scenery = house.scenery;
    scenery.add(Block(low, high), walls);
    scenery.add(Block(low - Vec{0.04, 0.04, 0}, {high.x + 0.04, high.y + 0.04, PlinthHeight}),
                Rubble(ramp::Wall, 0.7, 6));
    AddRoof(scenery, {low.x, low.y, plan.height}, {high.x, high.y, ridge}, RoofSurface(plan.roofing), walls);
    // The chimney starts 0.6 below the ridge, so its foot is hidden in the roof, and it is hollow
    // from the ridge up.
    scenery.add(Post({1.5, plan.depth / 2.0 + 0.1, ridge - 0.6}, 0.28, 1.2)
                    .carved(Post({1.5, plan.depth / 2.0 + 0.1, ridge}, 0.17, 2)),
                Ashlar());

    const int doorBay = plan.width / 2;
    // Windows take every second bay counted from the door: a width of 7 has its door in bay 3 and
    // windows in 1 and 5. A width of 3 would get none by that rule, so both bays beside its door
    // have one.
    for (int bay = 0; bay < plan.width; ++bay) {
        if (bay == doorBay)
            scenery.add(Doorway(bay + 0.5, high.y, Planks(0.62), DarkTimber()));
        else if ((bay - doorBay) % 2 == 0 || plan.width == 3)
            scenery.add(Window(bay + 0.5, high.y, 1.0));
    }
    scenery.add(Window(plan.depth / 2 + 0.5, high.x, 1.0).transposed());
    if (plan.sign.length != 0) {
        // The bracket runs out past the corner of the house: at a width of 7 it goes from x = 6.8
        // to 7.75, over a cell that the house does not block.
        const Vec bracket{high.x - 0.1, high.y, 1.95};
        scenery.add(Rod(bracket, bracket + Vec{0.95, 0, 0}, 0.035), DarkTimber());
        scenery.add(Block(bracket + Vec{0.3, -0.03, -0.6}, bracket + Vec{0.9, 0.03, -0.08}), Plain(plan.sign, 0.65));
        scenery.add(Egg(bracket + Vec{0.6, 0.03, -0.34}, {0.15, 0.03, 0.15}), Plain(ramp::Gold, 0.95));
    }
    return house;
}

Prop Forge()
{
    Prop forge{.blocked = {{0, 0, 2, 1}}};
    forge.scenery.add(Block({1.05, 0.05, 0}, {1.95, 0.95, 0.7}).carved(Post({1.5, 0.5, 0.6}, 0.32, 1)), Ashlar());
    forge.scenery.add(Egg({1.5, 0.5, 0.6}, {0.36, 0.36, 0.16}).roughened(0.08, 9), Glow(ramp::Flame, 0.72));
    forge.scenery.add(Cylinder({0.45, 0.5, 0}, 0.35, 0.26), Timber());
    forge.scenery.add(Post({0.45, 0.5, 0.35}, 0.1, 0.15), Plain(ramp::Grey, 0.35));
    forge.scenery.add(Block({0.12, 0.38, 0.5}, {0.8, 0.62, 0.66}, 0.04), Plain(ramp::Grey, 0.5));
    return forge;
}

Prop Cauldron()
{
    Prop pot{.blocked = {{0, 0, 1, 1}}};
    pot.scenery.add(Egg({0.5, 0.5, 0}, {0.42, 0.42, 0.16}).roughened(0.1, 8), Glow(ramp::Flame, 0.7));
    pot.scenery.add(Ball({0.5, 0.5, 0.48}, 0.36).carved(Cylinder({0.5, 0.5, 0.64}, 1, 0.5)), [](const Spot &spot) {
        // The ball is cut at z = 0.64, where it is about 0.32 in radius. Brew within 0.26 of the
        // middle leaves an iron rim of about 0.06.
        const bool brew = spot.isLevel() && (spot.at - Vec{0.5, 0.5, 0.64}).length() < 0.26;
        return brew ? Glow(ramp::Green, 0.8)(spot) : Paint{ramp::Grey, 0.3};
    });
    return pot;
}

Prop Stores()
{
    Prop stores{.blocked = {{0, 0, 1, 2}}};
    stores.scenery.add(Barrel({0.4, 0.35, 0}));
    stores.scenery.add(Barrel({0.6, 0.95, 0}));
    stores.scenery.add(Post({0.45, 1.62, 0}, 0.3, 0.55, 0.02), Planks(0.85));
    return stores;
}

Prop Lantern()
{
    Prop lantern{.blocked = {{0, 0, 1, 1}}};
    lantern.scenery.add(Post({0.5, 0.5, 0}, 0.16, 0.25), Ashlar());
    lantern.scenery.add(Post({0.5, 0.5, 0}, 0.055, 1.9), DarkTimber());
    lantern.scenery.add(Cone({0.5, 0.5, 1.9}, 0.3, 0.1, 0.15), Glow(ramp::Yellow, 0.85));
    lantern.scenery.add(Cone({0.5, 0.5, 2.2}, 0.2, 0.21, 0.02), Plain(ramp::Grey, 0.3));
    return lantern;
}

Prop Fence(int length)
{
    Prop fence{.blocked = {{0, 0, length, 1}}};
    for (int x = 0; x < length; ++x)
        fence.scenery.add(Post({x + 0.5, 0.5, 0}, 0.06, 0.85), Timber());
    // Rails stop 0.3 short of both ends, so two fences set end to end show a gap of 0.6 between
    // their rails.
    for (const double z : {0.32, 0.65})
        fence.scenery.add(Block({0.3, 0.54, z}, {length - 0.3, 0.6, z + 0.1}), Timber());
    return fence;
}

Prop Gravestone(int variant)
{
    const Surface stone = Overgrown(Plain(ramp::Wall, 0.75), 0.7);
    Prop grave{.blocked = {{0, 0, 1, 1}}};
    if (variant == 0) {
        grave.scenery.add(Archway({0.2, 0.2, 0}, {0.36, 0.8, 0.85}, Arch::Round).transposed(), stone);
    } else {
        grave.scenery.add(Post({0.5, 0.3, 0}, 0.2, 0.25), stone);
        grave.scenery.add(Post({0.5, 0.3, 0}, 0.075, 1.15), stone);
        grave.scenery.add(Block({0.2, 0.225, 0.72}, {0.8, 0.375, 0.87}), stone);
    }
    // The mound reaches to y = 1.45, into the next cell, which can still be walked on.
    grave.scenery.add(Egg({0.5, 0.9, 0}, {0.3, 0.55, 0.13}), Plain(ramp::Trim, 0.55));
    return grave;
}

Prop Well(bool foul)
{
    const Vec centre{1, 1, 0};
    Prop well{.blocked = {{0, 0, 2, 2}}};
    Scenery &scenery = well.scenery;
    scenery.add(Cylinder(centre, 0.55, 0.92).carved(Cylinder(centre, 1, 0.7)), Rubble(ramp::Wall, 0.8, 7));
    // Slightly wider than the hole of 0.7, so no gap shows between the water and the stones.
    scenery.add(Cylinder(centre, 0.42, 0.72), foul ? Plain(ramp::Green, 0.55, 0.3) : Plain(ramp::Water, 0.85, 0.3));
    for (const double x : {0.2, 1.8})
        scenery.add(Post({x, 1, 0.5}, 0.07, 1.6), Timber());
    scenery.add(Rod({0.2, 1, 1.45}, {1.8, 1, 1.45}, 0.07), Timber());
    scenery.add(Rod({1, 1, 1.45}, {1, 1, 1}, 0.015), Plain(ramp::Beige, 0.7));
    scenery.add(Cone({1, 1, 0.8}, 0.22, 0.1, 0.14), DarkTimber());
    scenery.add(Gable({0.05, 0.4, 1.95}, {1.95, 1.6, 2.45}), RoofSurface(Roofing::Tiles));
    return well;
}

// The stairs lie before what is left of its front, on the cells 3..5 by 8..10, and sink beneath it.
Prop RuinedChapel()
{
    const Surface stone = Overgrown(Ashlar(), 0.5);
    Prop chapel{.blocked = {{0, 0, 9, 8}, {3, 8, 3, 2}}};
    Scenery &scenery = chapel.scenery;
    const Shape portal = Archway({6, 3.3, -1}, {9, 5.7, 2.9}, Arch::Pointed).transposed();
    const Shape rose = Egg({4.5, 7.7, 3.85}, {0.52, 3, 0.52});
    const Shape gable = Gable({7.2, 1.5, 2.6}, {8, 7.5, 5.55}).transposed();
    const Shape lancets[] = {Archway({6, 1.5, 0.7}, {9, 2.2, 1.9}, Arch::Pointed),
                             Archway({6, 6.8, 0.7}, {9, 7.5, 1.9}, Arch::Pointed)};
    // The portal reaches up to 2.9 and the block only to 2.7, so the gable has to be joined before
    // the portal is carved, or the tip of the arch would stay filled.
    const Shape facade = Block({0, 7.2, 0}, {9, 8, 2.7}).joined(gable).carved(portal).carved(rose);
    scenery.add(Ruined(facade.carved(lancets[0].transposed()).carved(lancets[1].transposed()), {8.6, 7.5, 4.4}, 2.3, 1),
                stone);
    scenery.add(Archway({7.9, 3, 0}, {8.15, 6, 3.25}, Arch::Pointed).transposed().carved(portal),
                Plain(ramp::Wall, 0.85));
    // Walled up: an open portal would stand over the cells behind the stairs, and be clicked in vain.
    scenery.add(Block({3.25, 7.35, 0}, {5.75, 7.65, 2.85}), Overgrown(Masonry(ramp::Wall, 0.55, 0.5, 0.3), 0.6));

    scenery.add(Block({0.7, 0.7, 0}, {8.3, 7.2, 0.05}), Overgrown(Masonry(ramp::Wall, 0.5, 1, 1), 1));
    // The third value is the stump's height and not a position.
    for (const Vec stump : {Vec{3, 2.5, 1.3}, Vec{6, 2.5, 0.6}, Vec{6, 5, 1.7}})
        scenery.add(Cylinder({stump.x, stump.y, 0}, stump.z, 0.3).roughened(0.08, 4), stone);
    Shape side = Block({0, 0, 0}, {0.7, 7.2, 3});
    for (const double y : {1.0, 3.2, 5.4})
        side = side.carved(Archway({-1, y, 0.9}, {2, y + 0.9, 2.5}, Arch::Pointed));
    scenery.add(Ruined(side, {0, 1, 4.5}, 2.2, 2), stone);
    // The wall is moved before it is ruined, so the gap is given in the chapel's coordinates, and
    // its own seed makes it break unlike the opposite side.
    scenery.add(Ruined(side.moved({8.3, 0, 0}), {8.6, 3, 4.2}, 2.9, 3), stone);
    scenery.add(Ruined(Block({0.7, 0, 0}, {8.3, 0.7, 2.4}), {5, 0, 5}, 3.7, 4), stone);
    // A gable that starts far below the ground makes a steep buttress, and the part under z = 0 is
    // cut away. At the ground 0.95 * 2.6 / 8.6 = 0.29 is left on each side of y = 7.95, so it
    // stands out about 0.24 from the front.
    for (const double x : {0.35, 2.6, 6.4, 8.65})
        scenery.add(Gable({x - 0.3, 7, -6}, {x + 0.3, 8.9, 2.6}).carved(Block({-1, 0, -7}, {10, 10, 0})), stone);
    scenery.add(DescendingStairs(3, 2.95, Plain(ramp::Wall, 0.8), Ashlar()), {3, 8, 0});
    return chapel;
}

// Its stairs take the cells 1..2 by 4..5, and sink before its door, which is shut: an open doorway would stand over
// the cells behind the stairs, and be clicked in vain.
Prop Mausoleum(bool open)
{
    // When open, only the first row of the stairs is blocked, so the second can be stepped on.
    // When closed, the slab blocks both rows.
    Prop tomb{.blocked = {{0, 0, 4, 4}, {1, 4, 2, open ? 1 : 2}}};
    Scenery body;
    body.add(Block({0.3, 0.3, 0}, {3.7, 3.7, 2.1}), Overgrown(Ashlar(), 0.6));
    body.add(Block({0.1, 0.1, 0}, {3.9, 3.9, 0.25}), Plain(ramp::Wall, 0.7));
    body.add(Block({0.1, 0.1, 2}, {3.9, 3.9, 2.2}), Plain(ramp::Wall, 0.85));
    AddRoof(body, {0.3, 0.3, 2.2}, {3.7, 3.7, 3.2}, RoofSurface(Roofing::Slate), Ashlar());
    // AddRoof runs the ridge along x, so the body is turned to show a gable above the door. The
    // columns and the door already face +y, and are added after the turn.
    tomb.scenery = body.transposed();
    for (const double x : {0.5, 3.5})
        tomb.scenery.add(Cylinder({x, 3.75, 0}, 2, 0.18), Plain(ramp::Wall, 0.9));
    tomb.scenery.add(Doorway(2, 3.7, Planks(0.5), Plain(ramp::Wall, 0.9), 0.62, 1.75));
    if (open)
        tomb.scenery.add(DescendingStairs(2, 1.95, Plain(ramp::Wall, 0.8), Ashlar()), {1, 4, 0});
    else
        tomb.scenery.add(Block({1.05, 4.05, 0}, {2.95, 5.95, 0.35}, 0.05),
                         Overgrown(Masonry(ramp::Wall, 0.7, 1, 2), 0.8));
    return tomb;
}

// Its mouth is at the cells 2..5 by 5..6.
Prop MineHill(bool open)
{
    const Surface rock = [](const Spot &spot) {
        // Grain shifts the limit by up to 0.2 either way, so turf can begin at a normal z anywhere
        // from 0.6 to 1, and its border is ragged.
        const bool turf = spot.normal.z + 0.4 * Grain(spot, 3) > 0.8;
        return turf ? Plain(ramp::Floor, 0.66, 0.25)(spot) : Plain(ramp::Wall, 0.7, 0.25)(spot);
    };
    Prop hill{.blocked = {{1, 0, 6, 5}, {0, 1, 8, 3}}};
    const Shape mouth = Block({2.6, 3.9, -1}, {4.6, 7, 1.7});
    const Shape mound = Egg({4, 2.6, 0}, {3.9, 2.9, 3}).roughened(0.7, 1, 5).roughened(0.16, 4);
    // The mound would reach to about y = 5.5. The second cut ends it at 4.95, before the row of
    // cells where the mouth begins.
    hill.scenery.add(mound.carved(mouth).carved(Block({-9, 4.95, -9}, {19, 9, 9})), rock);
    // Within the rock, and so low beneath the lintel that none of it is drawn over the cells behind the mouth.
    hill.scenery.add(Block({2.6, 3.9, 0}, {4.6, 4.7, 1.6}), Darkness());
    for (const double x : {2.6, 4.6})
        hill.scenery.add(Post({x, 4.85, 0}, 0.13, 1.65), Timber());
    hill.scenery.add(Block({2.3, 4.65, 1.45}, {4.9, 4.99, 1.72}), Timber());
    if (open) {
        hill.scenery.add(DescendingStairs(2.4, 1.9, Timber(), Rubble(ramp::Wall, 0.7, 6)), {2.4, 5, 0});
        hill.blocked.push_back({2, 5, 3, 1});
        return hill;
    }
    // The third value is a size: 0.6 puts the centre at 0.42 and the top at 1.2 before roughening,
    // with the underside sunk into the ground.
    for (const Vec boulder : {Vec{2.9, 5.7, 0.6}, Vec{4.3, 5.7, 0.62}, Vec{3.6, 6.3, 0.5}, Vec{5.3, 5.6, 0.4}})
        hill.scenery.add(
            Egg({boulder.x, boulder.y, boulder.z * 0.7}, {boulder.z, boulder.z, boulder.z * 1.3}).roughened(0.16, 3),
            Plain(ramp::Wall, 0.75));
    hill.blocked.push_back({2, 5, 4, 2});
    return hill;
}

// A crack in the ground over the cells 0..7 by 0..1, with steps in its middle. Nothing of it rises above the ground,
// where it would shade cells that stay when the crack is closed.
Prop Fissure()
{
    const Shape crack = Egg({4, 1, 0}, {3.4, 0.68, 5}).roughened(0.3, 2.5);
    const Surface scorched = [crack](const Spot &spot) {
        // The walls glow brighter with depth, as the tone grows by 0.9 for each unit: about 0.45
        // at z = -0.5, and 0.9 at -1, before the grain.
        if (spot.at.z < -0.05)
            return Paint{ramp::Flame, -spot.at.z * 0.9 + 0.4 * Grain(spot, 5), true};
        const bool burnt = crack.distance(spot.at) + 0.15 * Grain(spot, 9) < 0.13;
        return burnt ? Plain(ramp::Wall, 0.25)(spot) : Plain(ramp::Floor, 0.66)(spot);
    };
    Prop fissure{.blocked = {{0, 0, 8, 2}}};
    fissure.scenery.pits.push_back({{0.05, 0.05, -1}, {7.95, 1.95, 1}});
    fissure.scenery.add(Block({0, 0, -2}, {8, 2, 0}).carved(crack), scorched);
    fissure.scenery.add(Block({-2, -2, -1}, {8, 2, -0.9}), Glow(ramp::Flame, 0.85));
    // Each step lies 0.33 further back, 0.09 lower and 0.1 darker than the one before. The first
    // has its top at -0.03, so even that one stays below the ground.
    for (int step = 0; step < 4; ++step) {
        const double front = 1.8 - step * 0.33;
        fissure.scenery.add(Block({3.7, front - 0.2, -1}, {5.1, front, -0.03 - step * 0.09}),
                            Plain(ramp::Wall, 0.75 - step * 0.1));
    }
    return fissure;
}

} // namespace vrk::datagen::world
