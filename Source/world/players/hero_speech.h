// What the local hero says a moment after something happened.
#pragma once

#include "world/sounds/sfx.h"

namespace vrk {

// A sound that ProcessPlayers plays when this many ticks have passed.
extern int pendingSpeechDelay;
extern Sfx pendingSpeechSound;

// Says the line in the local hero's voice once that many ticks have passed.
void QueueHeroLine(HeroLine line, int delayTicks);
void UpdatePendingSpeech();

// Forgets which parts of the dungeon the local hero has remarked on.
void InitDungMsgs();
// Queues the local hero's remark on first entering a part of the dungeon.
void PlayDungMsgs();

} // namespace vrk
