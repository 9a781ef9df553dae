// The whole game, and a level that has been left, as plain bytes. The layouts are fixed: there is no version field.
//
// A read that fails has already overwritten part of the game, which cannot go on.
#pragma once

#include "base/bytes.h"

namespace vrk {

Bytes WriteGameStream();

// Builds the stream's level, through LoadCurrentLevel, and fills it.
[[nodiscard]] bool ReadGameStream(ByteSpan bytes, bool firstLoad);

Bytes WriteLevelStream();

// Fills the current level, which has just been built from its seed.
[[nodiscard]] bool ReadLevelStream(ByteSpan bytes);

} // namespace vrk
