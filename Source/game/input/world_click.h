// Turning a left click on the world into the command that expresses it.
#pragma once

#include "base/point.h"

namespace vrk {

// `inPlace`: Shift is held, so the hero attacks without moving. True when the click asks for a walk.
bool ClickWorld(Point pointer, bool inPlace);

// Attacks the monster pointed at or, unless we are friendly, the player.
void AttackHoverTarget();
void TalkToHoverNpc();

} // namespace vrk
