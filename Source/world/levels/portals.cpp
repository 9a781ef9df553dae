/*
 * Turns the town portal records, one per player, into missiles on the level and recognises portals
 * under the pointer. After a level load `RestorePortals` reads `townPortals` and creates a missile
 * for each open portal that belongs here and has none yet. The pointer checks look at the live
 * missiles instead and take the owner from `casterIndex`. `portalUsed` has to name an owner before
 * the arrival view is set.
 */
#include "world/levels/portals.h"

#include "base/text.h"
#include "engine/viewport.h"
#include "ui/info_box.h"
#include "world/levels/triggers.h"
#include "world/missiles/missile.h"
#include "world/players/player.h"

namespace vrk {

std::array<TownPortal, townPortalDrops.size()> townPortals;
int portalUsed;

namespace {

// Whoever comes out of a portal stands in front of it.
constexpr Point InFront{1, 1};

bool HasPortalMissile(int owner)
{
    for (const int index : LiveMissiles()) {
        if (missiles[index].kind == MissileId::TownPortal && missiles[index].casterIndex == owner)
            return true;
    }
    return false;
}

const Missile *PortalUnderCursor(MissileId kind)
{
    const Missile *found = nullptr;
    for (const int index : LiveMissiles()) {
        if (missiles[index].kind == kind && IsPointerOverGate(missiles[index].cell()))
            found = &missiles[index];
    }
    return found;
}

} // namespace

// Set levels and dungeon levels are numbered separately, so a portal on set level 3 must not match
// dungeon level 3.
bool IsPortalOnLevel(const TownPortal &portal)
{
    return portal.open && portal.onSetLevel == setLevelActive
           && portal.level == (setLevelActive ? ToInt(setLevelNumber) : currentLevel);
}

void RestorePortals()
{
    for (int owner = 0; owner < MaxPlayers; owner++) {
        const TownPortal &portal = townPortals[owner];
        // Reading a stored level restores the portals too, and so does the level load around it.
        if (!portal.open || HasPortalMissile(owner))
            continue;
        if (IsInTown())
            OpenPortalAt(owner, townPortalDrops[owner]);
        else if (IsPortalOnLevel(portal))
            OpenPortalAt(owner, portal.cell());
    }
}

void SetPortalArrivalView()
{
    // For owner 1 the town view is {59, 40} + {1, 1} = {60, 41}. In the dungeon the owner arrives
    // on the portal's own cell.
    if (IsInTown())
        SetViewCell(townPortalDrops[portalUsed] + InFront);
    else
        SetViewCell(townPortals[portalUsed].cell() + (portalUsed == myPlayerIndex ? Point{} : InFront));
}

void CheckTownPortalUnderCursor()
{
    if (const Missile *portal = PortalUnderCursor(MissileId::TownPortal)) {
        HoverOverTrigger(portal->cell(), "Town Portal");
        AddInfoBoxLine(Format("from %s", players[portal->casterIndex].name));
    }
}

void CheckDizPortalUnderCursor()
{
    if (const Missile *portal = PortalUnderCursor(MissileId::RedPortal)) {
        HoverOverTrigger(portal->cell(), "Portal to");
        AddInfoBoxLine(setLevelActive ? Format("level %d", ArchbishopLevel) : "The Unholy Altar");
    }
}

} // namespace vrk
