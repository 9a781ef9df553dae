// Doors. The object is never solid: it is the piece under it that blocks walking and sight.
#pragma once

#include "base/grid.h"
#include "world/objects/object.h"

namespace vrk {

bool IsDoorKind(ObjectKind kind);

// Whether a door may stand on the cell: not on the map's first row or column, where no level has one and a cathedral
// door's frame would be off the map.
constexpr bool CanHoldDoor(Point cell)
{
    return IsOnMap(cell) && cell.x > 0 && cell.y > 0;
}

void SetUpDoor(DungeonObject &door);

// Whether someone on this cell stands in front of the door or behind it.
bool IsWithinReachOfDoor(const DungeonObject &door, Point cell);

// Opens a closed door or closes an open one. The local player's act is told to the others.
void ToggleDoor(int player, DungeonObject &door);

// Once a tick: notices whether the doorway is blocked.
void UpdateDoor(DungeonObject &door);

// Lays the pieces that go with the door's state on a freshly built map.
void RestoreDoor(DungeonObject &door);

} // namespace vrk
