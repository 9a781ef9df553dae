// The order in which cells are searched outward from a centre, ring by ring.
#pragma once

#include <span>

#include "base/point.h"

namespace vrk {

constexpr int CrawlRingCount = 19;

// The offsets of the rings first..last of crawlTable, both included. Ring 0 is the centre itself.
std::span<const Point> CrawlRings(int first, int last);

} // namespace vrk
