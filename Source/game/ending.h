// What follows the final boss's death.
#pragma once

namespace vrk {

// The hero's victory, the epilogue and the closing loop. The game must have been torn down.
void PlayEnding();

} // namespace vrk
