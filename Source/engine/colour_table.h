// Colour translations: darkness, tints and monster colours are all a pass through one of these.
#pragma once

#include <array>
#include <cstdint>

namespace vrk {

// The palette index to draw for each index of the source. A .TRN file is one of these.
using ColourTable = std::array<uint8_t, 256>;

} // namespace vrk
