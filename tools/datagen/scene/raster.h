// Finds the pixels that a solid covers. Solids come in view space: x right, y down, z towards the viewer.
#pragma once

#include "base/point.h"
#include "scene/model.h"

#include <optional>

namespace vrk::datagen {

// Where the line of sight through a pixel meets a solid.
struct Hit {
    double depth;
    Vec normal; // of any length
    Vec grain;  // the position on the solid itself, to which its texture sticks
};

// The smallest box around some solids.
struct Bounds {
    Vec low{1e9, 1e9, 1e9};
    Vec high{-1e9, -1e9, -1e9};

    void include(Vec centre, Vec reach = {});
    bool empty() const { return high.x < low.x; }
    Vec size() const { return high - low; }
    Vec centre() const { return Lerp(low, high, 0.5); }
    Rect pixelsWithin(Rect clip) const;
};

Block Transformed(const Block &block, const Placement &view, double scale);
Limb Transformed(const Limb &limb, const Placement &view, double scale);
Sheet Transformed(const Sheet &sheet, const Placement &view, double scale);

void Include(Bounds &bounds, const Block &block);
void Include(Bounds &bounds, const Limb &limb);
void Include(Bounds &bounds, const Sheet &sheet);

// Calls `visit` with every solid of the model as seen through `view`, which magnifies by `scale`.
template <class Visit> void ForEachSolid(const Model &model, const Placement &view, double scale, Visit visit)
{
    for (const Block &block : model.blocks)
        visit(Transformed(block, view, scale), block.material);
    for (const Limb &limb : model.limbs)
        visit(Transformed(limb, view, scale), limb.material);
    for (const Sheet &sheet : model.sheets)
        visit(Transformed(sheet, view, scale), sheet.material);
}

// Each tracer does its sums about the solid once, and then answers for one pixel at a time.

class BlockTracer {
public:
    explicit BlockTracer(const Block &block);
    std::optional<Hit> trace(double x, double y) const;

private:
    std::optional<Hit> traceBall(Vec start) const;
    std::optional<Hit> traceBox(Vec start) const;
    std::optional<Hit> traceCone(Vec start) const;
    Hit hit(Vec start, double depth, Vec localNormal) const;

    const Block &block_;
    Placement rows_; // the rows of the inverse of the block's placement
    Vec sight_;      // the view's z axis in the block's own terms
    Vec size_;
};

class LimbTracer {
public:
    explicit LimbTracer(const Limb &limb);
    std::optional<Hit> trace(double x, double y) const;

private:
    const Limb &limb_;
    Vec axis_;
    double length_;     // in space
    double flatLength_; // on the screen
};

class SheetTracer {
public:
    explicit SheetTracer(const Sheet &sheet);
    std::optional<Hit> trace(double x, double y) const;

private:
    Vec corner_;
    Vec first_;
    Vec second_;
    Vec normal_;
};

inline BlockTracer TracerFor(const Block &block)
{
    return BlockTracer(block);
}

inline LimbTracer TracerFor(const Limb &limb)
{
    return LimbTracer(limb);
}

inline SheetTracer TracerFor(const Sheet &sheet)
{
    return SheetTracer(sheet);
}

} // namespace vrk::datagen
