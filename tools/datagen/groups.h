// The groups of files that make up the archive. Each lists its jobs in the catalog.
#pragma once

#include "core/catalog.h"

namespace vrk::datagen {

void AddWorld(Catalog &catalog); // palettes, tile sets, the town, set pieces

} // namespace vrk::datagen
