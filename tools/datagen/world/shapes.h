// The shapes that scenery is built from, as distance fields: they can be carved and roughened, which suits stone.
// A unit is the side of a cell; x and y are the map's axes and z is up.
#pragma once

#include "scene/space.h"

#include <cstdint>
#include <functional>

namespace vrk::datagen::world {

struct Box {
    Vec low;
    Vec high;

    Box grown(double margin) const { return {low - Vec{margin, margin, margin}, high + Vec{margin, margin, margin}}; }
    Box joined(const Box &other) const;
    // Negative inside.
    double distance(Vec point) const;
};

struct Shape {
    Box bounds;
    std::function<double(Vec)> distance; // to the surface, or less; negative inside

    Shape joined(const Shape &other) const;
    Shape carved(const Shape &hollow) const;
    // Lumps of the given depth, `frequency` of them to a unit.
    Shape roughened(double depth, double frequency, uint32_t seed = 0) const;
    Shape moved(Vec offset) const;
    // With x and y exchanged: the mirror image on the screen.
    Shape transposed() const;
};

Shape Block(Vec low, Vec high, double rounding = 0);
// Square in plan, centred over `base`.
Shape Post(Vec base, double halfWidth, double height, double rounding = 0);
// Round in plan, standing on `base`.
Shape Cone(Vec base, double height, double baseRadius, double topRadius);
Shape Cylinder(Vec base, double height, double radius);
Shape Egg(Vec centre, Vec radii);
Shape Ball(Vec centre, double radius);
Shape Rod(Vec from, Vec to, double radius);
// A pitched roof that fills the box, with its ridge along x.
Shape Gable(Vec low, Vec high);

enum class Arch { Round, Pointed };

// An arched opening that fills the box and runs along x.
Shape Archway(Vec low, Vec high, Arch arch);

// Noise from 0 to 1 in space. Along x and y it repeats after `period` units, unless that is 0.
double SolidNoise(Vec point, double frequency, uint32_t seed, int period = 0);

} // namespace vrk::datagen::world
