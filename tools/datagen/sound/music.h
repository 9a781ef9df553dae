// Six calm pieces: slow chords, a plucked accompaniment, and a tune that is asked and answered.
#pragma once

#include "sound/synth.h"
#include "world/sounds/sfx.h"

namespace vrk::datagen {

// Repeats without a seam.
Track Compose(MusicTrack which);

} // namespace vrk::datagen
