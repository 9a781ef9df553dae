// The reference pass that every row of the benchmarks is measured in.
#pragma once

#include <cstdint>

#include "engine/colour_table.h"

namespace vrk::bench {

// Passes a screen of pixels, a row at a time, through the table into the view of the back buffer.
void PassThroughTable(const uint8_t *pixels, const ColourTable &table);

} // namespace vrk::bench
