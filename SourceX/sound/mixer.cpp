/*
 * Plays effects, speech and music through SDL_mixer. Effects take whichever channel is free from 1
 * to 24, speech has channel 0, and music runs beside the channels. OpenMixer and CloseMixer may
 * alternate during a run, and audioOpened tells the other functions which state holds. Speech and
 * music are freed on closing, while the chunk of an effect belongs to its buffer and survives.
 */
#include "sound/mixer.h"

#include <cmath>
#include <cstdlib>

#include "port/audio.h"
#include "sdl_compat.h"
#include "startup.h"

namespace vrk {
namespace {

constexpr int SampleRate = 22050;
constexpr int SamplesPerChunk = 1024;
constexpr int ChannelCount = 25;
constexpr int SpeechChannel = 0;
constexpr int FirstEffectChannel = 1;
constexpr int AnyChannel = -1;
constexpr int AllChannels = -1;
constexpr int Forever = -1;
constexpr int FullSide = 255;

struct FreeChunk {
    void operator()(Mix_Chunk *chunk) const { Mix_FreeChunk(chunk); } // which halts it first
};
using Chunk = std::unique_ptr<Mix_Chunk, FreeChunk>;

Chunk streamedChunk;
Mix_Music *currentMusic;

SDL_RWops *OpenMemoryStream(std::span<const uint8_t> bytes)
{
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

// The mixer keeps all the room that converting the samples took, which is twice what they fill.
void ShrinkToFit(Mix_Chunk &chunk)
{
    // A chunk with `allocated` of 0 does not own its samples, and resizing to 0 bytes could free
    // them. Should the resizing fail, the old block is still valid and stays.
    if (chunk.allocated == 0 || chunk.alen == 0)
        return;
    if (void *samples = SDL_realloc(chunk.abuf, chunk.alen))
        chunk.abuf = static_cast<uint8_t *>(samples);
}

Chunk DecodeChunk(std::span<const uint8_t> wav)
{
    // SDL_TRUE hands the stream to the mixer, which closes it even when decoding fails.
    SDL_RWops *stream = OpenMemoryStream(wav);
    Chunk chunk(stream != nullptr ? Mix_LoadWAV_RW(stream, SDL_TRUE) : nullptr);
    if (chunk != nullptr)
        ShrinkToFit(*chunk);
    return chunk;
}

int Attenuate(int level, int hundredthsOfDecibel)
{
    // The divisor is 20 for amplitude times 100 for the hundredths. A level of 128 at -600, which
    // is -6 dB, becomes 64.
    return static_cast<int>(std::pow(10.0, hundredthsOfDecibel / 2000.0) * level);
}

int LinearVolume(int volume)
{
    // A volume of 0 gives the full 128 and SilentVolume gives 0.
    return MIX_MAX_VOLUME - volume * MIX_MAX_VOLUME / SilentVolume;
}

ChannelLevels WithFarSide(int volume, int pan, int farSide)
{
    return pan >= 0 ? ChannelLevels{volume, farSide, FullSide} : ChannelLevels{volume, FullSide, farSide};
}

void SetLevels(int channel, ChannelLevels levels)
{
    Mix_Volume(channel, levels.volume);
    Mix_SetPanning(channel, static_cast<uint8_t>(levels.left), static_cast<uint8_t>(levels.right));
}

class DirectSoundBuffer final : public IDirectSoundBuffer {
public:
    explicit DirectSoundBuffer(Chunk chunk) : chunk_(std::move(chunk)) {}

    // One buffer can sound on several channels at once, so all effect channels are searched. A
    // channel remembers its last chunk after the end, hence the second test.
    bool QueryStatus() const override
    {
        for (int channel = FirstEffectChannel; channel < ChannelCount; channel++) {
            if (Mix_GetChunk(channel) == chunk_.get() && Mix_Playing(channel) != 0)
                return true;
        }
        return false;
    }

    void Play(int volume, int pan) override
    {
        // Gives -1 when all effect channels are busy, and the sound is dropped. The levels can
        // only be set afterwards, when the channel is known.
        const int channel = Mix_PlayChannel(AnyChannel, chunk_.get(), 0);
        if (channel < 0)
            SDL_Log("Too few channels, skipping sound\n");
        else
            SetLevels(channel, EffectLevels(volume, pan));
    }

private:
    Chunk chunk_;
};

} // namespace

ChannelLevels EffectLevels(int volume, int pan)
{
    // A sound so far to one side that the other would fall silent plays centred.
    const int farSide = Attenuate(FullSide, -std::abs(pan));
    // At a pan of 4813 the far side still gets 1 of 255; at 4814 it is cut to 0 and both sides get
    // 255.
    return WithFarSide(Attenuate(MIX_MAX_VOLUME, volume), pan, farSide == 0 ? FullSide : farSide);
}

ChannelLevels SpeechLevels(int volume, int pan)
{
    constexpr int PanOfOneSideOnly = 10000;
    // A pan of -5000 leaves the left at 255 and gives the right 255 - 127 = 128. Beyond 10000
    // either way the share would fall below 0.
    return WithFarSide(LinearVolume(volume), pan, FullSide - std::abs(pan) * FullSide / PanOfOneSideOnly);
}

void OpenMixer()
{
    constexpr int Stereo = 2;
    audioOpened = CheckSdl(OpenMixerExactly(SampleRate, AUDIO_S16LSB, Stereo, SamplesPerChunk) == 0);
    if (!audioOpened)
        return;
    Mix_AllocateChannels(ChannelCount);
    // Keeps channel 0 out of the search for a free channel, so that effects never take the place
    // of speech.
    Mix_ReserveChannels(FirstEffectChannel);
}

void CloseMixer()
{
    // The exit hook may run while a cinematic has the mixer closed, and then there is nothing to
    // do.
    if (!audioOpened)
        return;
    // Music and speech must be freed while the mixer is still open.
    HaltMusicChannel();
    streamedChunk.reset();
    Mix_CloseAudio();
    audioOpened = false;
}

void InitAudio()
{
    OpenMixer();
    // Registered here and not in OpenMixer, which runs again after a cinematic with sound.
    std::atexit(CloseMixer);
}

std::unique_ptr<IDirectSoundBuffer> CreateSoundBuffer(std::span<const uint8_t> wav)
{
    Chunk chunk = DecodeChunk(wav);
    RequireSdl(chunk != nullptr);
    return std::make_unique<DirectSoundBuffer>(std::move(chunk));
}

void HaltAllChannels()
{
    if (audioOpened)
        Mix_HaltChannel(AllChannels);
}

bool PlaySpeechChannel(std::span<const uint8_t> wav, int volume, int pan)
{
    // The assignment frees the previous speech, which also stops it.
    streamedChunk = DecodeChunk(wav);
    if (!CheckSdl(streamedChunk != nullptr))
        return false;
    SetLevels(SpeechChannel, SpeechLevels(volume, pan));
    return CheckSdl(Mix_PlayChannel(SpeechChannel, streamedChunk.get(), 0) == SpeechChannel);
}

bool IsSpeechChannelPlaying()
{
    return audioOpened && Mix_Playing(SpeechChannel) != 0;
}

void HaltSpeechChannel()
{
    if (audioOpened)
        Mix_HaltChannel(SpeechChannel);
}

// The stream reads `wav` in place, so the bytes must stay valid for as long as the music plays.
void PlayMusicChannel(std::span<const uint8_t> wav, int volume)
{
    HaltMusicChannel();
    SDL_RWops *stream = OpenMemoryStream(wav);
    RequireSdl(stream != nullptr);
    // MUS_NONE lets the mixer recognise the format from the data.
    currentMusic = Mix_LoadMUSType_RW(stream, MUS_NONE, SDL_TRUE);
    if (!CheckSdl(currentMusic != nullptr))
        return;
    SetMusicChannelVolume(volume);
    CheckSdl(Mix_PlayMusic(currentMusic, Forever) == 0);
}

void SetMusicChannelVolume(int volume)
{
    Mix_VolumeMusic(LinearVolume(volume));
}

void HaltMusicChannel()
{
    if (currentMusic == nullptr)
        return;
    Mix_HaltMusic();
    Mix_FreeMusic(currentMusic);
    // Makes a second halt do nothing, so CloseMixer and PlayMusicChannel can call this without
    // asking.
    currentMusic = nullptr;
}

} // namespace vrk
