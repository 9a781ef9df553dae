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

void AddFonts(Catalog &catalog);
void AddIcons(Catalog &catalog); // spells, cursors and the items in the inventory
void AddControlPanel(Catalog &catalog);
void AddSidePanels(Catalog &catalog);
void AddOverlays(Catalog &catalog);
void AddFrontEnd(Catalog &catalog);
void AddLoadingPictures(Catalog &catalog);

void AddEffects(Catalog &catalog);
void AddVoices(Catalog &catalog);
void AddMusic(Catalog &catalog);
void AddCinematics(Catalog &catalog);

} // namespace vrk::datagen
