// Where a player may stand, and the marks it leaves on the map.
#pragma once

#include "base/direction.h"
#include "base/point.h"

namespace vrk {

bool PlrPosOK(int pnum, Point cell);
/// Whether the player may take a step that way.
bool PlrDirOK(int pnum, Direction direction);

/// The player who stands on the cell or is passing through it; -1 for none, also off the map.
int PlayerAt(Point cell);
/// Marks the player's cell as its own.
void MarkPlayerCell(int pnum);

/// Snaps the player, and the local player's view, to its cell.
void FixPlayerLocation(int pnum, Direction facing);
/// Clears the player's marks around its old cell.
void FixPlrWalkTags(int pnum);
/// Clears the player's marks from the whole map.
void ClearPlrFromGrid(int pnum);
/// Remembers the current cell as the old one.
void SetPlayerOld(int pnum);

/// Whether what stands to the lower left of the cell must be drawn over a player on it.
bool IsOverlapped(Point cell);
/// Whether the cell has tiles or an arch above floor height.
bool HasUpperTiles(Point cell);

/// The first cell among the given one and its nearest neighbours down the screen that is free for the player.
bool FindCellBeside(int pnum, Point start, Point &found);
/// In a multiplayer game, moves an arriving player to the nearest free cell.
void PlacePlrNearStart(int pnum);

/// Makes the walls around a cell opaque again, and see-through.
void ClearPlrTransparency(Point cell);
void SetPlrTransparency(Point cell);

} // namespace vrk
