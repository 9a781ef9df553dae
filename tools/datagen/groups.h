// The groups of files that make up the archive. Each lists its jobs in the catalog.
#pragma once

#include "core/catalog.h"

namespace vrk::datagen {

void AddWorld(Catalog &catalog); // palettes, tile sets, the town, set pieces
void AddHeroes(Catalog &catalog);
void AddMonsters(Catalog &catalog);
void AddTownsfolk(Catalog &catalog);
void AddItems(Catalog &catalog); // on the floor
void AddObjects(Catalog &catalog);
void AddMissiles(Catalog &catalog);

} // namespace vrk::datagen
