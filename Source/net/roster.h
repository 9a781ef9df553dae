// Who is in the game: heroes being exchanged, players arriving and leaving.
#pragma once

#include "net/command_id.h"
#include "port/transport.h"

namespace vrk {

// What the local player chose or, for a game that it joins, what the transport reports.
extern GameSettings gameSettings;

void ResetRoster();

// The handler of all three transport events.
void OnNetEvent(const NetEvent &event);

// Whether the player came into a game that was already running.
bool HasJoinedLate(int pnum);
// Whether only some chunks of the player's hero have arrived.
bool IsSendingHero(int pnum);

// Sends the local hero, as CmdPlayerInfo or CmdPlayerInfoReply.
void SendPlayerInfo(int destination, CommandId id);

// Acts on the departures that the transport has reported.
void ProcessLeftPlayers();
void RemoveLeaver(int pnum, LeaveReason reason);

} // namespace vrk
