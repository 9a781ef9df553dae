// Turns: the counters that all players exchange at a fixed rate, and which keep their clocks together.
// While the network thread exists, all of this belongs to whoever holds netCriticalSection.
#pragma once

#include <cstdint>

#include "port/transport.h"

namespace vrk {

extern uint32_t turnsInTransit;
extern int ticksPerTurn;
// The number of the next turn to send.
extern uint32_t turnCounter;

void ResetTurns();

// Has the next turn ask the other players for the level data.
void RequestLevelData();
// Sends the level data to each player who has asked this machine for it.
void ExportRequestedLevelData();
void CancelLevelDataExport(int pnum);

// Keeps turnsInTransit turns in flight. Only the game's own ticks number them.
void SendNumberedTurns();
void SendPendingTurns();

enum class TurnClock : uint8_t { WithinTurn, TurnBoundary, Stalled };

// Accounts for one tick, collecting everybody's turns when they are due. A stall leaves the time as it is.
TurnClock AdvanceTurnClock();

// Whether the player had that status at the last collection, failed or not.
bool HasTurnStatus(int pnum, TurnStatus status);

} // namespace vrk
