/*
 * Reads hand-made maps from disk, ending the game on one that fails to parse or overruns the plan
 * at its corner, and copies their megatiles into a plan. The copying loop has no such check.
 */
#include "world/levels/set_pieces.h"

#include "engine/files.h"
#include "port/fatal.h"
#include "world/levels/tile_data.h"

namespace vrk {

DunFile LoadDunFile(const char *name, DunLayer lastLayer, Point corner)
{
    // The loaded tile count is the limit for megatile numbers, so levelTileFile must be filled
    // first.
    std::optional<DunFile> dun =
        ParseDunFile(ReadFileAlloc(name).bytes(), lastLayer, static_cast<int>(levelTileFile.size()));
    if (!dun || corner.x + dun->width > PlanSize || corner.y + dun->height > PlanSize)
        FatalFileError(name);
    return std::move(*dun);
}

void StampMegaTiles(const DunFile &dun, Point corner, Plan &plan, int filler)
{
    for (const Point offset : PointsIn(dun.megaTiles())) {
        const int megaTile = dun.megaTileAt(offset) != 0 ? dun.megaTileAt(offset) : filler;
        if (megaTile != 0)
            plan[corner + offset] = static_cast<uint8_t>(megaTile);
    }
}

} // namespace vrk
