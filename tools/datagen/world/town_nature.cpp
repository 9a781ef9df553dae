/*
 * Builds the town's plants, boulder and haystack as props from simple solids, roughened and
 * painted with noise. Bark, Foliage and Clump supply the shared surfaces and leaf masses, which
 * the builders combine around Root, the middle of the prop's own cell. Each builder also records
 * the cells that its prop blocks.
 */
#include "core/noise.h"
#include "world/town_props.h"

namespace vrk::datagen::world {
namespace {

constexpr Rect OwnCell{0, 0, 1, 1};
constexpr Vec Root{0.5, 0.5, 0};

Surface Bark()
{
    // Scaling z by 0.15 makes the noise change nearly seven times more slowly with height, which
    // draws the grain out into upright streaks.
    return [](const Spot &spot) {
        return Paint{ramp::Timber, 0.45 + 0.3 * SolidNoise(spot.at * Vec{1, 1, 0.15}, 14, 0)};
    };
}

Surface Foliage(Ramp leaves, double tone)
{
    return [=](const Spot &spot) { return Paint{leaves, tone + 0.22 * Grain(spot, 11)}; };
}

Shape Clump(Vec centre, double radius, uint32_t seed)
{
    return Egg(centre, {radius, radius, radius * 0.8}).roughened(0.3, 3.5, seed).roughened(0.12, 9, seed);
}

} // namespace

Prop Broadleaf(Ramp leaves, uint32_t seed)
{
    Dice dice(seed);
    Prop tree{.blocked = {OwnCell}};
    tree.scenery.add(Cone(Root, 0.4, 0.36, 0.19).roughened(0.1, 5), Bark());
    tree.scenery.add(Cone(Root, 2.6, 0.21, 0.12), Bark());
    for (int bough = 0; bough < 6; ++bough) {
        // Each bough strays at most 40 degrees into its own sector of 60, so neighbours stay at
        // least 20 apart: bough 1 falls within 60 to 100, bough 2 within 120 to 160.
        const double turn = bough * 60 + dice.between(0, 40);
        const Vec tip = Root + Around(turn, 0.8, dice.between(2.3, 2.9));
        tree.scenery.add(Rod(Root + Vec{0, 0, 1.4}, tip, 0.07), Bark());
        tree.scenery.add(Clump(tip, dice.between(0.5, 0.68), seed), Foliage(leaves, 0.78));
    }
    tree.scenery.add(Clump(Root + Vec{0, 0, 3.35}, 0.8, seed), Foliage(leaves, 0.82));
    return tree;
}

Prop Fir()
{
    Prop tree{.blocked = {OwnCell}};
    tree.scenery.add(Cone(Root, 1.5, 0.18, 0.1), Bark());
    for (int tier = 0; tier < 5; ++tier) {
        // Tiers rise by 0.66 but are 1.35 tall, so neighbours overlap, and the lowest hides the
        // end of the trunk at 1.5.
        const Shape branches = Cone(Root + Vec{0, 0, 0.8 + tier * 0.66}, 1.35, 1.15 - tier * 0.18, 0.02);
        tree.scenery.add(branches.roughened(0.2, 6, tier), Foliage(ramp::Growth, 0.62));
    }
    return tree;
}

Prop DeadTree()
{
    Dice dice(7);
    Prop tree{.blocked = {OwnCell}};
    tree.scenery.add(Cone(Root, 2.8, 0.24, 0.04).roughened(0.08, 4), Bark());
    for (int bough = 0; bough < 6; ++bough) {
        const Vec fork = Root + Vec{0, 0, 1.1 + bough * 0.25};
        // Steps of 137 degrees, near the golden angle, keep the boughs from lining up above each
        // other.
        const Vec elbow = fork + Around(bough * 137, 0.7 - bough * 0.06, 0.4);
        tree.scenery.add(Rod(fork, elbow, 0.055), Bark());
        for (const double side : Sides)
            tree.scenery.add(Rod(elbow, elbow + Around(bough * 137 + side * 50, 0.35, dice.between(0.2, 0.6)), 0.028),
                             Bark());
    }
    return tree;
}

Prop Bush()
{
    Prop bush{.blocked = {OwnCell}};
    bush.scenery.add(Clump(Root + Vec{0, 0, 0.28}, 0.46, 3), Foliage(ramp::Growth, 0.8));
    return bush;
}

Prop Boulder()
{
    Prop boulder{.blocked = {OwnCell}};
    boulder.scenery.add(Block({0.1, 0.2, -0.2}, {0.9, 0.8, 0.4}, 0.15).roughened(0.28, 2.5, 4),
                        Overgrown(Plain(ramp::Wall, 0.74), 0.6));
    return boulder;
}

Prop Reeds()
{
    Dice dice(11);
    Prop reeds{.blocked = {OwnCell}};
    for (int stalk = 0; stalk < 14; ++stalk) {
        const Vec foot = Root + Around(stalk * 137, dice.between(0.05, 0.35));
        // Leans the stalk outward: a foot 0.2 from the root gets a tip 0.27 from it.
        const Vec tip = foot + (foot - Root) * 0.35 + Vec{0, 0, dice.between(0.45, 0.9)};
        reeds.scenery.add(Rod(foot, tip, 0.016), Plain(ramp::Floor, 0.95));
        if (stalk % 3 == 0)
            reeds.scenery.add(Egg(tip, {0.03, 0.03, 0.09}), Bark());
    }
    return reeds;
}

Prop Haystack()
{
    // Centred on (1, 1) with a radius of 0.9, the stack needs two cells each way, so OwnCell would
    // not do.
    Prop stack{.blocked = {{0, 0, 2, 2}}};
    stack.scenery.add(Egg({1, 1, 0.1}, {0.9, 0.9, 1.4}).roughened(0.1, 6), [](const Spot &spot) {
        return Paint{ramp::Gold, 0.5 + 0.25 * SolidNoise(spot.at * Vec{1, 1, 0.2}, 16, 0)};
    });
    stack.scenery.add(Cylinder({1, 1, 0}, 1.9, 0.04), Bark());
    return stack;
}

} // namespace vrk::datagen::world
