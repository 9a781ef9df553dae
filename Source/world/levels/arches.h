// The arches drawn over certain pieces, in front of whoever walks through them.
#pragma once

#include "base/point.h"

namespace vrk {

// Each sets `archMap` for these cells from their pieces.
void SetTownSpecialTiles(Rect cells);
void SetCathedralSpecialTiles(Rect cells);
void SetCatacombSpecialTiles(Rect cells);

} // namespace vrk
