/*
 * Turns drawings written as text into masks of smooth-edged shapes. Trace splits the text into
 * commands with their numbers and feeds them in order to one Tracer, whose settings last from one
 * command to the next. Each shape is measured as a signed distance, negative inside, from which
 * the cover of a pixel follows.
 */
#include "paint/mask.h"

#include "scene/space.h"

#include <sstream>

namespace vrk::datagen {
namespace {

using Path = std::vector<Vec>;

double DistanceToPath(Vec point, const Path &path)
{
    double nearest = 1e9;
    for (size_t i = 1; i < path.size(); i++) {
        const Vec edge = path[i] - path[i - 1];
        // Keeping the share between 0 and 1 holds the nearest point on the edge. The tiny addend
        // avoids a division by zero when two points coincide.
        const double share = Progress((point - path[i - 1]).dot(edge), 0, edge.dot(edge) + 1e-9);
        nearest = std::min(nearest, (point - path[i - 1] - edge * share).length());
    }
    return nearest;
}

// Negative inside the closed path.
double DistanceToPolygon(Vec point, const Path &path)
{
    bool inside = false;
    for (size_t i = 1; i < path.size(); i++) {
        const Vec a = path[i - 1];
        const Vec b = path[i];
        // Flips at each edge crossed on the way to the right, so an odd count means inside. Level
        // edges fail the first test, which also rules out a division by zero.
        if ((a.y > point.y) != (b.y > point.y) && point.x < Lerp(a.x, b.x, (point.y - a.y) / (b.y - a.y)))
            inside = !inside;
    }
    return DistanceToPath(point, path) * (inside ? -1 : 1);
}

class Tracer {
public:
    explicit Tracer(int size) : mask_(size, size), scale_(size / 100.0) {}

    void run(char command, const std::vector<double> &numbers)
    {
        if (command == 'E') {
            erasing_ = !erasing_;
        } else if (command == 'W') {
            lineWidth_ = numbers[0];
        } else if (command == 'T') {
            // Measured against the whole mask and not the previous sheet, so sheets do not nest.
            // On a mask of 200, "T 50 50 50" gives the corner (100, 100) and a scale of 1.
            corner_ = Vec(numbers[0], numbers[1], 0) * (mask_.width / 100.0);
            scale_ = mask_.width / 100.0 * numbers[2] / 100;
        } else {
            draw(command, numbers);
        }
    }

    Mask finish() { return std::move(mask_); }

private:
    Path pathOf(char command, const std::vector<double> &numbers) const
    {
        Path path;
        for (size_t i = 0; i + 1 < numbers.size(); i += 2)
            path.push_back(corner_ + Vec(numbers[i], numbers[i + 1], 0) * scale_);
        // A star of 5 points gets ten corners, 36 degrees apart, with every second one at 0.38 of
        // the radius.
        if (command == 'S') {
            const Vec centre = path[0];
            path.clear();
            for (int tip = 0; tip < 2 * numbers[3]; tip++)
                path.push_back(centre
                               + Around(tip * 180 / numbers[3] - 90, numbers[2] * scale_ * (tip % 2 == 0 ? 1 : 0.38)));
        }
        if (command != 'L')
            path.push_back(path[0]);
        return path;
    }

    void draw(char command, const std::vector<double> &numbers)
    {
        const Path path = pathOf(command, numbers);
        const double halfWidth = lineWidth_ * scale_ / 2;
        const auto distance = [&](Vec point) {
            if (command == 'L')
                return DistanceToPath(point, path) - halfWidth;
            if (command == 'P' || command == 'S')
                return DistanceToPolygon(point, path);
            const double outside = (point - path[0]).length() - numbers[2] * scale_;
            return command == 'D' ? outside : std::abs(outside) - halfWidth;
        };
        for (const Point pixel : PointsIn(mask_.area())) {
            // A pixel whose centre lies on the edge gets 0.5, and half a pixel further in or out
            // gives 1 or 0. Taking the greater cover keeps overlapping shapes within 1.
            const double cover = Progress(distance({pixel.x + 0.5, pixel.y + 0.5, 0}), 0.5, -0.5);
            mask_[pixel] = erasing_ ? std::min(mask_[pixel], 1 - cover) : std::max(mask_[pixel], cover);
        }
    }

    Mask mask_;
    Vec corner_;
    double scale_;
    double lineWidth_ = 8;
    bool erasing_ = false;
};

} // namespace

Mask Trace(std::string_view drawing, int size)
{
    Tracer tracer(size);
    std::istringstream words{std::string(drawing)};
    for (char command = 0; words >> command;) {
        std::vector<double> numbers;
        // A command without numbers passes on an empty list. At the end of the text the next read
        // of a command fails and ends the outer loop.
        for (double number = 0; words >> number;)
            numbers.push_back(number);
        words.clear(); // Reading stopped at the next command.
        tracer.run(command, numbers);
    }
    return tracer.finish();
}

} // namespace vrk::datagen
