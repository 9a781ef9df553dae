// The players' share of a game tick.
#pragma once

namespace vrk {

void ProcessPlayers();

// Starts the player's next step or, at the end of its path, its destination action.
void CheckNewPath(int pnum);

} // namespace vrk
