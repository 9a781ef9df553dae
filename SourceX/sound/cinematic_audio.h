// The sound of a cinematic, which has the audio device to itself while the mixer is closed.
#pragma once

#include <cstdint>
#include <span>

#include "sdl_compat.h"

namespace vrk {

// `format` gives the rate, sample format and channels. A failure is logged.
bool OpenCinematicAudio(SDL_AudioSpec format);
bool QueueCinematicAudio(std::span<const uint8_t> samples);

// Drops what has not been played.
void CloseCinematicAudio();

} // namespace vrk
