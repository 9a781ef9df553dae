// Taking a player off one level and onto the next.
#pragma once

#include "port/messages.h"

namespace vrk {

// The messages that StartNewLvl takes: all level changes but the one through a portal.
bool IsLevelChangeMessage(MessageId message);

// Starts a player's level change. When a quest level is entered, the level is its set-level number.
void StartNewLvl(int pnum, MessageId message, int level);
// Sends a player through the town portal of that owner.
void StartPortalTravel(int pnum, int portalOwner);
// Holds the local player still and has the main loop load the level.
void RequestLevelChange(MessageId message);

void PrepareLevelChange(int pnum);
// Takes the player's golem and lasting spells off the level.
void DropPlrGolemAndMissiles(int pnum);
// Kills the player's golem, if it has one, and frees its slot at once.
void DismissGolem(int pnum);

// Moves the local player's held item into the pack. False, with the item still in the hand, if it doesn't fit.
bool PutAwayHeldItem();

// Sets up the animations and the cell of a player who joins or is loaded.
void SyncInitPlr(int pnum);

} // namespace vrk
