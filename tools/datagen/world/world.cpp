/*
 * Hands the catalog one batch per world maker, in list order.
 */
#include "groups.h"
#include "world/levels.h"

namespace vrk::datagen {

void AddWorld(Catalog &catalog)
{
    using namespace world;
    // The braced list deduces a single element type, so every maker must share one signature.
    for (const auto make : {MakeTown, MakeCavesTiles, MakeCathedralTiles, MakeCatacombsTiles, MakeHellTiles,
                            MakePalettes, MakeSetPieces, MakeSetLevels})
        catalog.addBatch(make);
}

} // namespace vrk::datagen
