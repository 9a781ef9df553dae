/*
 * Plays a cinematic's sound through a callback on SDL's audio thread. The main thread appends
 * samples to a shared queue, and the callback takes them from the front without a lock of its own,
 * because SDL_LockAudio already keeps it from running.
 */
#include "sound/cinematic_audio.h"

#include <algorithm>

#include "sound/audio_queue_sdl1.h"

namespace vrk {
namespace {

// While the device is open, the main thread touches it only under SDL_LockAudio.
CinematicAudioQueue cinematicAudioQueue;

} // namespace

void MixQueuedCinematicAudio(void *queue, uint8_t *stream, int length)
{
    auto &[samples, silence] = *static_cast<CinematicAudioQueue *>(queue);
    const auto played = samples.begin() + std::min<ptrdiff_t>(length, std::ssize(samples));
    // The copy returns where it stopped, and silence goes on from there: with 600 bytes queued and
    // 1024 wanted, 424 are silence.
    std::fill(std::copy(samples.begin(), played, stream), stream + length, silence);
    samples.erase(samples.begin(), played);
}

bool OpenCinematicAudio(SDL_AudioSpec format)
{
    cinematicAudioQueue.silence = format.format == AUDIO_U8 ? 128 : 0;
    format.callback = MixQueuedCinematicAudio;
    format.userdata = &cinematicAudioQueue;
    if (!CheckSdl(SDL_OpenAudio(&format, nullptr) == 0))
        return false;
    // SDL opens the device paused.
    SDL_PauseAudio(SDL_FALSE);
    return true;
}

bool QueueCinematicAudio(std::span<const uint8_t> samples)
{
    SDL_LockAudio();
    cinematicAudioQueue.samples.insert(cinematicAudioQueue.samples.end(), samples.begin(), samples.end());
    SDL_UnlockAudio();
    return true;
}

void CloseCinematicAudio()
{
    // Comes first, as it ends the callback; the queue can then be cleared without the lock.
    SDL_CloseAudio();
    cinematicAudioQueue.samples.clear();
}

} // namespace vrk
