// The mixer: 24 channels for effects, one for streamed speech, and looping music. Main thread only.
// Volumes and pans are in hundredths of a decibel; a positive pan lies to the right.
#pragma once

#include <cstdint>
#include <memory>
#include <span>

namespace vrk {

constexpr int SilentVolume = -1600;
constexpr int FullVolume = 0;

// While this is false nothing may be loaded or played.
extern bool audioOpened;

// A decoded sound. Destroying it stops it.
class IDirectSoundBuffer {
public:
    virtual ~IDirectSoundBuffer() = default;

    // True while any channel plays it.
    virtual bool QueryStatus() const = 0;
    virtual void Play(int volume, int pan) = 0;
};

// Decodes a WAV file; one that cannot be decoded is fatal.
std::unique_ptr<IDirectSoundBuffer> CreateSoundBuffer(std::span<const uint8_t> wav);

// Silences the effects and the speech.
void HaltAllChannels();

// Replaces what the speech channel plays. False when the file cannot be decoded.
bool PlaySpeechChannel(std::span<const uint8_t> wav, int volume, int pan);
bool IsSpeechChannelPlaying();
void HaltSpeechChannel();

// Loops the file, whose bytes must stay in place until HaltMusicChannel.
void PlayMusicChannel(std::span<const uint8_t> wav, int volume);
void SetMusicChannelVolume(int volume);
void HaltMusicChannel();

} // namespace vrk
