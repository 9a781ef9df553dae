// Turning the level identity into a playable level. LoadCurrentLevel and FreeLevelResources, which saved games need
// too, are declared in world/running_game.h.
#pragma once

namespace vrk {

// Frees what the first LoadCurrentLevel of a game loaded for the whole game.
void FreeGameResources();

} // namespace vrk
