/*
 * Turns a pen's drawing calls into blocks, limbs and sheets in the model it points to. Points go
 * through the pen's placement as they are added, so the stored solids share the model's space.
 * Scattering sculpts into a temporary model first and then redraws each part through a placement
 * of its own.
 */
#include "scene/model.h"

#include "core/noise.h"

namespace vrk::datagen {
namespace {

// The move of one loose part: it is thrown a little way, keels over and lands.
Placement Tumble(Vec centre, double amount, Dice &dice)
{
    const double heading = dice.between(0, 360);
    const double distance = dice.between(2, 13);
    const double restingHeight = dice.between(1, 3);
    const Vec landing = centre * Vec(0.7, 0.7, 0) + Around(heading, distance, restingHeight);
    Vec now = Lerp(centre, landing, amount);
    // Height falls with the square of amount, like a drop that gathers speed: halfway through, a
    // quarter of the fall is done.
    now.z = Lerp(centre.z, landing.z, amount * amount);
    const double shrink = 1 - 0.25 * amount;
    // Read from the last step back: the part's centre moves to the origin, the part tips about an
    // axis set by the heading, shrinks and goes to its new place. At amount 0 the steps cancel out
    // and it stays put.
    return Placement{now}
        .scaled({shrink, shrink, 1 - 0.55 * amount})
        .turned(heading)
        .pitched(80 * amount)
        .turned(-heading)
        .at(centre * -1);
}

} // namespace

void Pen::block(Block::Shape shape, Vec centre, Vec halfSize, Material material, double taper) const
{
    model_->blocks.push_back({shape, material, place_.at(centre).scaled(halfSize), taper});
}

void Pen::ball(Vec centre, double radius, Material material) const
{
    rod(centre, centre, radius, material);
}

void Pen::egg(Vec centre, Vec radii, Material material) const
{
    block(Block::Shape::Ball, centre, radii, material);
}

void Pen::box(Vec centre, Vec halfSize, Material material) const
{
    block(Block::Shape::Box, centre, halfSize, material);
}

void Pen::cone(Vec base, double height, double baseRadius, double topRadius, Material material) const
{
    const Vec centre = base + Vec(0, 0, height / 2);
    // One radius must be above zero, as the larger divides the smaller. Height 10 from radius 2 to
    // 4 is stored with z half size -5 and taper 0.5.
    if (topRadius > baseRadius) // Blocks only narrow towards their top, so this one stands on its head.
        block(Block::Shape::Cone, centre, {topRadius, topRadius, -height / 2}, material, baseRadius / topRadius);
    else
        block(Block::Shape::Cone, centre, {baseRadius, baseRadius, height / 2}, material, topRadius / baseRadius);
}

void Pen::disc(Vec base, double height, double radius, Material material) const
{
    cone(base, height, radius, radius, material);
}

void Pen::limb(Vec from, Vec to, double fromRadius, double toRadius, Material material) const
{
    // The radius follows the pen's x scale alone. A length has no sign, so a mirrored pen keeps it
    // positive.
    const double scale = place_.x.length();
    model_->limbs.push_back({material, place_.point(from), place_.point(to), fromRadius * scale, toRadius * scale});
}

void Pen::rod(Vec from, Vec to, double radius, Material material) const
{
    limb(from, to, radius, radius, material);
}

void Pen::curve(std::initializer_list<Vec> points, double firstRadius, double lastRadius, Material material) const
{
    // Needs two points or more. Three points from 1.7 to 0.1 change by -0.8 a piece, giving radii
    // 1.7, 0.9 and 0.1.
    const double change = (lastRadius - firstRadius) / static_cast<double>(points.size() - 1);
    double radius = firstRadius;
    for (const Vec *point = points.begin(); point + 1 != points.end(); point++, radius += change)
        limb(point[0], point[1], radius, radius + change, material);
}

void Pen::ring(Vec centre, double radius, double thickness, Material material) const
{
    const int step = radius > 10 ? 15 : 30;
    for (int angle = 0; angle < 360; angle += step)
        rod(centre + Around(angle, radius), centre + Around(angle + step, radius), thickness, material);
}

void Pen::fan(std::initializer_list<Vec> corners, Material material) const
{
    const Vec hub = place_.point(*corners.begin());
    for (const Vec *corner = corners.begin() + 1; corner + 1 != corners.end(); corner++)
        model_->sheets.push_back({material, {hub, place_.point(corner[0]), place_.point(corner[1])}});
}

void Pen::scatter(double amount, const std::function<void(Pen)> &sculpt) const
{
    // The sculpt gets a pen at the origin, and this pen's placement is added on redrawing. The
    // dice start from a fixed seed, so a part keeps its path from one amount to the next as long
    // as sculpt adds the same parts in the same order.
    const Model whole = Sculpted(sculpt);
    Dice dice(1);
    for (const Block &part : whole.blocks) {
        placed(Tumble(part.place.origin, amount, dice) * part.place)
            .block(part.shape, {}, {1, 1, 1}, part.material, part.taper);
    }
    for (const Limb &part : whole.limbs) {
        placed(Tumble(Lerp(part.from, part.to, 0.5), amount, dice))
            .limb(part.from, part.to, part.fromRadius, part.toRadius, part.material);
    }
    for (const auto &[material, corners] : whole.sheets)
        placed(Tumble(corners[0], amount, dice)).fan({corners[0], corners[1], corners[2]}, material);
}

} // namespace vrk::datagen
