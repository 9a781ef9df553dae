// The town portal of each player, and recognising portals under the pointer.
#pragma once

#include "base/point.h"
#include "world/levels/level.h"

#include <array>
#include <cstdint>

namespace vrk {

struct TownPortal {
    bool open;
    int32_t x; // its cell in the dungeon
    int32_t y;
    int32_t level; // the set-level number when `onSetLevel`
    LevelType levelType;
    bool onSetLevel;

    Point cell() const { return {x, y}; }
};

// Where each player's portal stands in town.
constexpr std::array<Point, 4> townPortalDrops = {{{57, 40}, {59, 40}, {61, 40}, {63, 40}}};

extern std::array<TownPortal, townPortalDrops.size()> townPortals; // by owner
extern int portalUsed; // the owner of the portal that the local player is travelling through

// Whether the dungeon end of an open portal lies on the current level.
bool IsPortalOnLevel(const TownPortal &portal);

// After a level load: creates the missiles of the portals that stand on this level, silently.
void RestorePortals();

void SetPortalArrivalView();

void CheckTownPortalUnderCursor();
void CheckDizPortalUnderCursor(); // the red portal

} // namespace vrk
