// Filling a new level with monsters, and the skeletons that lie in wait in it.
#pragma once

#include "base/point.h"

namespace vrk {

struct DunFile;

extern int levelMonsterTarget;
extern int uniqueTransCount;

void PopulateLevelMonsters();

// How many monster kinds the current level's set-up gives it, ChooseLevelMonsterTypes's drawn from the random state as
// it stands, which must be that of the level's reseed, without building the level or loading a kind.
int CountSetUpMonsterKinds();

// Places the monster layer of a set piece. `origin` is twice the piece's position on the plan.
void PlaceSetPieceMonsters(const DunFile &setPiece, Point origin);

// A skeleton kept off the map until `RaiseMonsterNear`, or -1 when the level cannot have one.
int ReserveSkeleton();

// Lets a reserved skeleton rise on the cell or next to it. False for -1, or when there is no room.
bool RaiseMonsterNear(int index, Point cell);

} // namespace vrk
