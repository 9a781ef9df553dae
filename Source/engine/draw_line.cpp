#include "engine/draw_line.h"

#include <cstdlib>
#include <utility>

#include "engine/draw_state.h"
#include "port/video.h"

namespace vrk {
namespace {

void PutPixelClipped(Point at, uint8_t colour)
{
    if (!Rect{ScreenLeft, 0, ScreenWidth, ScreenTop + ScreenHeight}.contains(at))
        return;
    const int offset = BufferOffset(at);
    if (offset > drawClipStart && offset < drawClipEnd)
        backBuffer[offset] = colour;
}

// How far the next two pixels lie to the side of the last one, in minor steps.
struct PixelPair {
    int first;
    int second;
};

// Yields a line's pixels two at a time. The same pairs serve from both of its ends, which keeps it symmetric.
class DoubleStepper {
public:
    DoubleStepper(int major, int minor)
        : major_(major), minor_(minor), gentle_(2 * minor < major), error_(4 * minor - (gentle_ ? major : 3 * major))
    {
    }

    PixelPair next()
    {
        const PixelPair pair = peek();
        error_ += 4 * minor_ - 2 * major_ * pair.second;
        return pair;
    }

    // The last pixel to be drawn comes from the far end, and there a tie falls the other way.
    int lastStepFromFarEnd() const { return !gentle_ && error_ == threshold() && error_ <= 0 ? 0 : peek().first; }

    PixelPair peek() const
    {
        if (gentle_ && error_ < 0)
            return {0, 0};
        if (!gentle_ && error_ > 0)
            return {1, 2};
        return {error_ < threshold() ? 0 : 1, 1};
    }

private:
    int threshold() const { return gentle_ ? 2 * minor_ : 2 * (minor_ - major_); }

    int major_;
    int minor_;
    bool gentle_;
    int error_;
};

} // namespace

void DrawLineClipped(Point from, Point to, uint8_t colour)
{
    const int width = std::abs(to.x - from.x);
    const int height = std::abs(to.y - from.y);
    const bool steep = width < height;
    const int side = (to.x >= from.x) == (to.y >= from.y) ? 1 : -1;
    const Point along = steep ? Point{0, 1} : Point{1, 0};
    const Point aside = steep ? Point{side, 0} : Point{0, side};
    if (steep ? from.y > to.y : from.x > to.x)
        std::swap(from, to);

    PutPixelClipped(from, colour);
    PutPixelClipped(to, colour);
    DoubleStepper stepper(steep ? height : width, steep ? width : height);
    int remaining = (steep ? height : width) - 1;
    for (; remaining >= 4; remaining -= 4) {
        const PixelPair pair = stepper.next();
        const Point first = along + aside * pair.first;
        const Point second = along * 2 + aside * pair.second;
        PutPixelClipped(from + first, colour);
        PutPixelClipped(to - first, colour);
        PutPixelClipped(from += second, colour);
        PutPixelClipped(to -= second, colour);
    }

    const PixelPair pair = stepper.peek();
    if (remaining >= 1)
        PutPixelClipped(from + along + aside * pair.first, colour);
    if (remaining >= 2)
        PutPixelClipped(from + along * 2 + aside * pair.second, colour);
    if (remaining == 3)
        PutPixelClipped(to - along - aside * stepper.lastStepFromFarEnd(), colour);
}

} // namespace vrk
