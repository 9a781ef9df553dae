// The way to the end of the game, for a scripted player.
#pragma once

#include "support/scripted_player.h"

namespace vrk::test {

bool IsLever(const DungeonObject &object);

// On the archbishop's level: takes his staff to the storyteller by town portal, and comes back.
bool DeliverRodivursStaff(ScriptedPlayer &player);

// On his set level: reads the book of each wing, and is carried to his chamber.
bool ReachRodivursChamber(ScriptedPlayer &player);

// Both of these, then kills him and returns to the pentagram's level.
bool SlayRodivur(ScriptedPlayer &player);

// On the last level: opens its quarters one by one.
bool PullFinalLevers(ScriptedPlayer &player);

// The levers, then Kavroth, until the game has stopped.
bool SlayKavroth(ScriptedPlayer &player);

} // namespace vrk::test
