// Getting from one level to the next, and into the first.
#pragma once

#include "port/messages.h"

namespace vrk {

// Behind a loading screen, stores the level being left and loads the one that the message leads to.
void RunLevelTransition(MessageId message);

// The same in the middle of play: takes the old level off the screen first, and shows the new one afterwards.
void ChangeLevel(MessageId message);

} // namespace vrk
