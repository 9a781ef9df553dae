// What scenery is made of. Every pattern repeats with the megatile, so that any two tiles meet without a seam.
#pragma once

#include "core/palette.h"
#include "scene/space.h"

#include <functional>

namespace vrk::datagen::world {

// The ramps that each level's palette colours in its own way.
namespace ramp {
using namespace datagen::ramp;
constexpr Ramp Floor{32, 16};
constexpr Ramp Wall{48, 16};
constexpr Ramp Trim{64, 16};
constexpr Ramp Timber{80, 16};
constexpr Ramp Growth{96, 16};
constexpr Ramp Accent{112, 16};
// The town cycles no colours, and has these two as well.
constexpr Ramp Autumn{1, 15};
constexpr Ramp Water{16, 16};
} // namespace ramp

constexpr int MegaTileSide = 2;

struct Spot {
    Vec at;
    Vec normal;
    uint32_t seed; // tells the variants of a tile apart

    bool isLevel() const { return normal.z > 0.7; }
    // Coordinates on the face: the map's on level ground, else along the wall and up.
    double u() const { return isLevel() || std::abs(normal.y) > std::abs(normal.x) ? at.x : at.y; }
    double v() const { return isLevel() ? at.y : at.z; }
};

struct Paint {
    Ramp ramp;
    double tone; // 0 dark .. 1 bright
    bool glows = false;
};

using Surface = std::function<Paint(const Spot &)>;

// Noise from -0.5 to 0.5, the same on every tile.
double Grain(const Spot &spot, double frequency);
// Noise from 0 to 1 that is different for each seed, and fades to 0 at the edges of a tile with the given side.
double Blotch(const Spot &spot, double frequency, double side = MegaTileSide);

// One of the stones that a surface is divided into.
struct Stone {
    double margin; // how far the spot is from the stone's edge
    double relief; // 1 on the side that catches the light, -1 on the other
    double chance; // 0 .. 1, the stone's own
};

Stone CoursedStone(const Spot &spot, double length, double height, bool staggered = true);
// Irregular stones, `perTile` of them along a megatile.
Stone RubbleStone(const Spot &spot, int perTile);
// A stone's colour: worn, bevelled and set in dark joints.
Paint Dressed(const Stone &stone, const Spot &spot, Ramp ramp, double tone, double jointDepth = 0.28);

Surface Plain(Ramp ramp, double tone, double roughness = 0.15);
Surface Glow(Ramp ramp, double tone);
Surface Darkness();
Surface Masonry(Ramp ramp, double tone, double length, double height);
Surface Rubble(Ramp ramp, double tone, int perTile);
Surface Timber();
Surface Planks(double tone);
// Patches of moss over a surface; `amount` is from 0 to 1.
Surface Overgrown(Surface under, double amount);
// One surface on level faces, and another on the rest.
Surface Topped(Surface top, Surface sides);

// One of the colours that cycle. A `phase` that changes along a surface makes it flow.
Paint Flowing(double phase);

} // namespace vrk::datagen::world
