// A player's path, and the eight-tick steps that follow it.
#pragma once

#include "base/direction.h"
#include "base/point.h"

namespace vrk {

enum class PathEnd : bool { BesideTarget, OnTarget };

// Finds the way from the player's future cell. When there is none, the old path stays.
void MakePlrPath(int pnum, Point target, PathEnd end);
void ClrPlrPath(int pnum);

// Starts a step, unless the way is blocked.
void StartPlayerStep(int pnum, Direction direction);
// One tick of a step; true when the player has arrived and stands again.
bool ContinuePlayerStep(int pnum);

} // namespace vrk
