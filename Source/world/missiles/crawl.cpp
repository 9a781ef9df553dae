#include "world/missiles/crawl.h"

#include <array>

namespace vrk {
namespace {

// Ring r has 8r cells, but ring 1 only four: the corners of each square belong to the next ring.
constexpr int RingStart(int ring)
{
    return ring < 2 ? ring : 4 * ring * (ring - 1) - 3;
}

constexpr auto crawlTable = [] {
    std::array<Point, RingStart(CrawlRingCount)> table{};
    size_t count = 1;
    const auto addMirrored = [&](int x, int y) {
        table[count++] = {-x, y};
        if (x != 0)
            table[count++] = {x, y};
        if (y != 0)
            table[count++] = {-x, -y};
        if (x != 0 && y != 0)
            table[count++] = {x, -y};
    };
    for (int ring = 1; ring < CrawlRingCount; ring++) {
        for (int x = 0; x < ring; x++)
            addMirrored(x, ring);
        if (ring > 1)
            addMirrored(ring - 1, ring - 1);
        for (int y = ring - 1; y >= 0; y--)
            addMirrored(ring, y);
    }
    return table;
}();

} // namespace

std::span<const Point> CrawlRings(int first, int last)
{
    return {crawlTable.begin() + RingStart(first), crawlTable.begin() + RingStart(last + 1)};
}

} // namespace vrk
