// Where a player may stand, and the marks it leaves on the map.
#pragma once

#include <optional>

#include "base/direction.h"
#include "base/point.h"
#include "world/players/path.h"

namespace vrk {

bool PlrPosOK(int pnum, Point cell);
// Whether the player may take a step that way.
bool PlrDirOK(int pnum, Direction direction);

// The cell from which a step to the east or west is drawn: the lower of the two that it passes between.
constexpr Point SideCellOf(Point from, Direction sideways)
{
    return from + (sideways == Direction::East ? Direction::SouthEast : Direction::SouthWest);
}

// The player who stands on the cell or is passing through it; -1 for none, also off the map.
int PlayerAt(Point cell);
// Marks the player's cell as its own.
void MarkPlayerCell(int pnum);

// Snaps the player, and the local player's view, to its cell.
void SettleOnCell(int pnum);
// The same, and turns it and forgets where it was heading.
void FixPlayerLocation(int pnum, Direction facing);
// Clears the player's marks around its old cell.
void FixPlrWalkTags(int pnum);
// Clears the player's marks from the whole map.
void ClearPlrFromGrid(int pnum);
// Remembers the current cell as the old one.
void SetPlayerOld(int pnum);

// Whether what stands to the lower left of the cell must be drawn over a player on it.
bool IsOverlapped(Point cell);
// Whether the cell has tiles or an arch above floor height.
bool HasUpperTiles(Point cell);

// The first cell that is free for the player among its own and the nearest ones down the screen.
std::optional<Point> FindCellBeside(int pnum);
// The same, and failing that the nearest cell that passes the test; failing that too, the player's own.
Point FindArrivalCell(int pnum, CellTest isFree);
// In a multiplayer game, moves an arriving player to the nearest free cell.
void PlacePlrNearStart(int pnum);

// Makes the walls around a cell opaque again, and see-through.
void ClearPlrTransparency(Point cell);
void SetPlrTransparency(Point cell);

} // namespace vrk
