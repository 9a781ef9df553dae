// Sending all level deltas and portals to a player who joins a running game, and receiving them.
#pragma once

namespace vrk {

constexpr int NoLevelDataSource = -1;
// What levelDataProgress jumps to when the end mark arrives.
constexpr int LevelDataComplete = 20;

// The player from whom the level data is expected; none after that player has left or sent something damaged.
extern int levelDataSource;
// Grows by one with each block.
extern int levelDataProgress;

void ExportLevelData(int pnum);

// Forgets any transfer that was under way.
void ExpectLevelData();

} // namespace vrk
