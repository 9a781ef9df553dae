// The keyboard during play.
#pragma once

#include "port/keys.h"

namespace vrk {

void OnKeyDown(VirtualKey key);
void OnKeyUp(VirtualKey key);
void OnSystemKeyDown(VirtualKey key);
void OnCharacter(char character);

// Whether a shop, menu, text or pause has the keys, so that a controller must send keys and not steer the hero.
bool IsInterfaceModal();

} // namespace vrk
