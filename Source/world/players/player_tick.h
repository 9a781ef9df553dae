// The players' share of a game tick.
#pragma once

namespace vrk {

struct Player;

// Cleared when the final boss falls, so that the heroes stand still while the ending comes.
extern bool processPlayersEnabled;

void ProcessPlayers();

// Starts the player's next step or, at the end of its path, its destination action.
void CheckNewPath(int pnum);
// Whether the destination action is a known one, and its target lies within the table that it indexes.
bool HasSoundDestination(const Player &player);

} // namespace vrk
