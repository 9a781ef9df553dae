/*
 * Paints light and shade on a picture in full colour, then reduces it to an image with a palette.
 * The painting methods change the pixels in place, so their order matters, and sums may pass 255
 * until ToRgb clamps them. The reduction leaves the canvas alone: it clusters a sample of the
 * pixels, writes the clusters' means into its own copy of the palette, and gives each pixel the
 * nearest entry.
 */
#include "paint/canvas.h"

#include <span>

namespace vrk::datagen {
namespace {

Rgb ToRgb(Colour colour)
{
    const auto channel = [](double value) { return static_cast<uint8_t>(std::clamp(value, 0.0, 255.0)); };
    return {channel(colour.x), channel(colour.y), channel(colour.z)};
}

// Some of the picture's colours that will share a palette entry.
struct Cluster {
    // A view into the caller's samples, which must outlive the cluster.
    std::span<Colour> colours;
    Colour mean;
    Colour variance;

    explicit Cluster(std::span<Colour> members) : colours(members)
    {
        // The floor of 1 avoids a division by zero for an empty cluster.
        const double share = 1.0 / static_cast<double>(std::max<size_t>(colours.size(), 1));
        for (const Colour colour : colours)
            mean += colour * share;
        // Needs the finished mean, hence a second pass.
        for (const Colour colour : colours)
            variance += (colour - mean) * (colour - mean) * share;
    }

    // The root keeps small bright details from being outvoted by the sky.
    double error() const { return variance.dot({1, 1, 1}) * std::sqrt(static_cast<double>(colours.size())); }
};

// Splits the worst cluster across its widest channel until there are enough.
std::vector<Cluster> Clustered(std::span<Colour> colours, size_t count)
{
    std::vector<Cluster> clusters{Cluster(colours)};
    while (clusters.size() < count) {
        // A reference into the vector, so it must not be used after the push_back below, which may
        // move the elements.
        Cluster &worst = *std::max_element(clusters.begin(), clusters.end(),
                                           [](const Cluster &a, const Cluster &b) { return a.error() < b.error(); });
        const Colour spread = worst.variance;
        const Vec axis = spread.x >= std::max(spread.y, spread.z) ? Vec(1, 0, 0)
                         : spread.y >= spread.z                   ? Vec(0, 1, 0)
                                                                  : Vec(0, 0, 1);
        // Sorts the samples in place about the mean: reds of 10, 20 and 90 have the mean 40 and
        // split into 10, 20 and 90.
        const auto middle = std::stable_partition(worst.colours.begin(), worst.colours.end(),
                                                  [&](Colour colour) { return (colour - worst.mean).dot(axis) < 0; });
        // Taken before worst is overwritten, because it still needs the old end.
        const Cluster upper({middle, worst.colours.end()});
        worst = Cluster({worst.colours.begin(), middle});
        clusters.push_back(upper);
    }
    return clusters;
}

uint8_t NearestEntry(const Palette &palette, int first, int last, Rgb colour)
{
    const auto distance = [&](int entry) {
        const Rgb other = palette[entry];
        const Vec difference(other.red - colour.red, other.green - colour.green, other.blue - colour.blue);
        return difference.dot(difference);
    };
    // Black competes too, even outside the range, and wins ties.
    int nearest = Black;
    for (int entry = first; entry <= last; entry++) {
        if (distance(entry) < distance(nearest))
            nearest = entry;
    }
    return static_cast<uint8_t>(nearest);
}

} // namespace

void Canvas::blend(Point pixel, Colour colour, double amount)
{
    // Pixels off the canvas are skipped, so a stamp may overhang the edge.
    if (Area.contains(pixel))
        (*this)[pixel] = Lerp((*this)[pixel], colour, amount);
}

void Canvas::stamp(const Mask &mask, Point corner, Colour colour, double amount)
{
    for (const Point pixel : PointsIn(mask.area()))
        blend(corner + pixel, colour, mask.get(pixel) * amount);
}

void Canvas::shine(Point centre, double radius, Colour light)
{
    for (const Point pixel : PointsIn(Area)) {
        const Vec offset = Vec(pixel.x - centre.x, pixel.y - centre.y, 0) * (1 / radius);
        // Full light at the centre, a quarter of it at the radius, where falloff is 2.
        const double falloff = 1 + offset.dot(offset);
        (*this)[pixel] += light * (1 / (falloff * falloff));
    }
}

void Canvas::dim(Rect rect, double factor, double feather)
{
    for (const Point p : PointsIn(Area)) {
        // 1 on the rectangle's outermost pixels and 0 or less outside.
        const int depth =
            std::min({p.x - rect.x + 1, p.y - rect.y + 1, rect.x + rect.width - p.x, rect.y + rect.height - p.y});
        (*this)[p] = (*this)[p] * Lerp(1.0, factor, Ease(depth, 0, feather));
    }
}

void Canvas::vignette()
{
    for (const Point pixel : PointsIn(Area)) {
        // Scaled so that the middle of a side is about 1 away and a corner about 1.41.
        const Vec offset =
            Vec(pixel.x - Area.centre().x, pixel.y - Area.centre().y, 0) * Vec(2.0 / Area.width, 2.0 / Area.height, 0);
        (*this)[pixel] = (*this)[pixel] * (1 - 0.75 * Ease(offset.length(), 0.65, 1.5));
    }
}

Picture Canvas::reduced(Palette palette, int first, int last) const
{
    constexpr size_t SampleStep = 7;
    std::vector<Colour> samples;
    for (size_t i = 0; i < pixels_.size(); i += SampleStep)
        samples.push_back(pixels_[i]);
    int entry = first;
    // One cluster per entry fills first to last exactly.
    for (const Cluster &cluster : Clustered(samples, last - first + 1))
        palette[entry++] = ToRgb(cluster.mean);

    constexpr int Levels = 128; // of each channel in the table of answers already found
    Bytes known(Levels * Levels * Levels, Transparent);
    Image image(Area.width, Area.height);
    for (const Point pixel : PointsIn(Area)) {
        const Rgb colour = ToRgb((*this)[pixel] + Colour(7, 7, 7) * (Dither(pixel.x, pixel.y) - 0.5));
        // Halving lets neighbouring shades share an answer: (10, 20, 30) uses slot (5 * 128 + 10)
        // * 128 + 15 = 83215. Transparent marks a slot still unanswered.
        uint8_t &nearest = known[(colour.red / 2 * Levels + colour.green / 2) * Levels + colour.blue / 2];
        if (nearest == Transparent)
            nearest = NearestEntry(palette, first, last, colour);
        image.set(pixel.x, pixel.y, nearest);
    }
    return {image, palette};
}

} // namespace vrk::datagen
