// Where every window message goes while a game is played.
#pragma once

#include "port/messages.h"

namespace vrk {

int GameWindowProc(const WindowMessage &message);

} // namespace vrk
