// A model is a heap of simple solids, and a pen is the means of adding to it.
#pragma once

#include "scene/material.h"
#include "scene/space.h"

#include <functional>
#include <initializer_list>
#include <vector>

namespace vrk::datagen {

// A ball, box or cone that spans -1 .. 1 along each axis of its placement.
struct Block {
    enum class Shape : uint8_t { Ball, Box, Cone };

    Shape shape;
    Material material;
    Placement place;
    double taper = 1; // a cone's radius at its top
};

// The space swept by a ball that changes size along a line.
struct Limb {
    Material material;
    Vec from;
    Vec to;
    double fromRadius;
    double toRadius;
};

// A triangle without thickness.
struct Sheet {
    Material material;
    std::array<Vec, 3> corners;
};

struct Model {
    std::vector<Block> blocks;
    std::vector<Limb> limbs;
    std::vector<Sheet> sheets;
    double opacity = 1;
};

// A place in a model. Moving a pen gives a new pen and leaves the old one where it was.
class Pen {
public:
    explicit Pen(Model &model, const Placement &place = {}) : model_(&model), place_(place) {}

    Pen at(Vec offset) const { return Pen(*model_, place_.at(offset)); }
    Pen at(double x, double y, double z) const { return at({x, y, z}); }
    Pen raised(double height) const { return at(0, 0, height); }
    Pen turned(double degrees) const { return Pen(*model_, place_.turned(degrees)); }
    Pen pitched(double degrees) const { return Pen(*model_, place_.pitched(degrees)); }
    Pen rolled(double degrees) const { return Pen(*model_, place_.rolled(degrees)); }
    Pen scaled(double factor) const { return stretched({factor, factor, factor}); }
    Pen stretched(Vec factors) const { return Pen(*model_, place_.scaled(factors)); }
    // The pen itself for side 1, its mirror image for side -1.
    Pen mirrored(double side) const { return stretched({side, 1, 1}); }
    Pen placed(const Placement &inner) const { return Pen(*model_, place_ * inner); }

    void ball(Vec centre, double radius, Material material) const;
    void egg(Vec centre, Vec radii, Material material) const;
    void box(Vec centre, Vec halfSize, Material material) const;
    // Stands upright on `base`.
    void cone(Vec base, double height, double baseRadius, double topRadius, Material material) const;
    void disc(Vec base, double height, double radius, Material material) const;
    void limb(Vec from, Vec to, double fromRadius, double toRadius, Material material) const;
    void rod(Vec from, Vec to, double radius, Material material) const;
    // Limbs from point to point, tapering along the way.
    void curve(std::initializer_list<Vec> points, double firstRadius, double lastRadius, Material material) const;
    // A level hoop.
    void ring(Vec centre, double radius, double thickness, Material material) const;
    // Triangles that fan out from the first corner.
    void fan(std::initializer_list<Vec> corners, Material material) const;

    // Draws the parts as they lie after falling apart: `amount` runs from 0 (whole) to 1 (a heap on the ground).
    void scatter(double amount, const std::function<void(Pen)> &sculpt) const;
    void fade(double opacity) const { model_->opacity = opacity; }

private:
    void block(Block::Shape shape, Vec centre, Vec halfSize, Material material, double taper = 1) const;

    Model *model_;
    Placement place_;
};

// The model that `sculpt` draws with a fresh pen.
template <class Sculpt> Model Sculpted(const Sculpt &sculpt)
{
    Model model;
    sculpt(Pen(model));
    return model;
}

} // namespace vrk::datagen
