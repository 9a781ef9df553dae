// What the game session asks of the network code, from the selection screens to the end of a game.
#pragma once

namespace vrk {

// Runs the selection screens, creates or joins a game, loads the hero and draws the level seeds.
// False when the user backed out.
bool StartNetGame(bool singlePlayer, bool &exitRequested);

// Stops the threads and leaves the game. Does nothing when no game was started.
void StopNetThreads();

// Let the network thread keep the turns going while a level loads, and take them back. Safe without the thread.
void ReleaseNetLock();
void ReacquireNetLock();

// Runs the commands that arrived while the level data was awaited.
void ReplayBufferedCommands();

// Runs the commands of every waiting packet.
void ProcessIncomingPackets();

// The network's share of a tick: exports level data, exchanges turns, advances nextTickTime, and shows or ends
// a stall. False when no game logic may run in this pass; it clears gameLoopRunning when the game is over.
bool RunTurnStep();

} // namespace vrk
