/*
 * Leaves the queueing of a cinematic's samples to SDL, on a device of its own.
 */
#include "sound/cinematic_audio.h"

namespace vrk {
namespace {

SDL_AudioDeviceID cinematicAudioDevice;

} // namespace

bool OpenCinematicAudio(SDL_AudioSpec format)
{
    // SDL_QueueAudio needs a device without a callback, so `format.callback` must be null. With no
    // place for an obtained format, SDL converts to whatever the hardware takes.
    cinematicAudioDevice = SDL_OpenAudioDevice(nullptr, SDL_FALSE, &format, nullptr, 0);
    if (!CheckSdl(cinematicAudioDevice != 0))
        return false;
    SDL_PauseAudioDevice(cinematicAudioDevice, SDL_FALSE);
    return true;
}

bool QueueCinematicAudio(std::span<const uint8_t> samples)
{
    return SDL_QueueAudio(cinematicAudioDevice, samples.data(), static_cast<uint32_t>(samples.size())) == 0;
}

void CloseCinematicAudio()
{
    SDL_ClearQueuedAudio(cinematicAudioDevice);
    SDL_CloseAudioDevice(cinematicAudioDevice);
    cinematicAudioDevice = 0;
}

} // namespace vrk
