// The local player's request to cast.
#pragma once

namespace vrk {

// Sends the command that casts the ready spell at what is under the pointer, if it can be cast.
void CheckPlrSpell();

} // namespace vrk
