/*
 * Stamps a map file into megaMap and protects just the entries that are not 0, so the floor filled
 * in for the others stays open to later patterns and walls; PlaceSetRoom also registers the
 * covered rectangle as the set piece.
 */
#include "world/levels/generators/plan.h"

#include "world/levels/set_pieces.h"

namespace vrk {

PlanGrid<Flags<PlanFlag>> planFlags;

Rect StampProtected(const char *fileName, Point corner, int floor)
{
    const DunFile dun = LoadDunFile(fileName, DunLayer::MegaTiles, corner);
    StampMegaTiles(dun, corner, megaMap, floor);
    for (const Point offset : PointsIn(dun.megaTiles())) {
        if (dun.megaTileAt(offset) != 0)
            planFlags[corner + offset].set(PlanFlag::Protected);
    }
    return {corner.x, corner.y, dun.width, dun.height};
}

void PlaceSetRoom(const char *fileName, Point corner, int floor)
{
    SetSetPieceRect(StampProtected(fileName, corner, floor));
}

} // namespace vrk
