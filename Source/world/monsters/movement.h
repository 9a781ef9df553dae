// Where a monster may stand and step, and what it can see along a straight line.
#pragma once

#include "base/direction.h"
#include "base/point.h"

namespace vrk {

// Whether the monster may stand on the cell. With -1 for the monster, fire is no obstacle.
bool MonstPosOK(int monster, Point cell);

// The same for a monster that will open the doors on its way.
bool MonstPathPosOK(int monster, Point cell);

// The same, not counting the players and monsters in the way.
bool MonstLinePosOK(int monster, Point cell);

// Whether the monster may take one step in the direction, without cutting a corner or leaving its pack.
bool DirOK(int monster, Direction direction);

using MonsterCellTest = bool (*)(int monster, Point cell);

// Whether the test holds on every cell between the two ends.
bool LineWalkCheck(MonsterCellTest test, int monster, Point from, Point to);

// Whether neither its piece nor a monster stepping sideways past it stops a missile.
bool CellAllowsMissile(Point cell);

// Whether that is so of every cell between the two ends.
bool MissileLineFree(Point from, Point to);

// Whether no piece between the two ends is solid.
bool WalkingLineFree(Point from, Point to);

// Removes the marks that the monster has on and around its old cell.
void M_ClearGridMarks(int monster);

// Moves the monster's mark and old cell next to its enemy; the got-hit mode that follows puts it there.
void M_Teleport(int monster);

} // namespace vrk
