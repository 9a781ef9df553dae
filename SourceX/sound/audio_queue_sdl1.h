// SDL 1.2 cannot queue samples, so a cinematic's sound waits here for the audio callback.
#pragma once

#include <cstdint>
#include <deque>

namespace vrk {

struct CinematicAudioQueue {
    std::deque<uint8_t> samples;
    uint8_t silence = 0; // 128 for unsigned samples
};

// The callback, on SDL's audio thread: fills the stream from the queue, and with silence when that runs out.
void MixQueuedCinematicAudio(void *queue, uint8_t *stream, int length);

} // namespace vrk
