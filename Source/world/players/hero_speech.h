// What heroes say aloud.
#pragma once

#include "world/players/hero_class.h"
#include "world/sounds/sfx.h"

namespace vrk {

/// One remark in the voice of each class.
using HeroLine = EnumArray<HeroClass, Sfx>;

/// A sound that ProcessPlayers plays when this many ticks have passed.
extern int pendingSpeechDelay;
extern Sfx pendingSpeechSound;

/// Says the line in the local hero's voice, now or after some ticks.
void PlayHeroLine(const HeroLine &line);
void QueueHeroLine(const HeroLine &line, int delayTicks);
void UpdatePendingSpeech();

/// Forgets which parts of the dungeon the local hero has remarked on.
void InitDungMsgs();
/// Queues the local hero's remark on first entering a part of the dungeon.
void PlayDungMsgs();

} // namespace vrk
