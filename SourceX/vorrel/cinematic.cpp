/*
 * Plays a Smacker film and returns when it ends, is broken off or fails. PlayCinematic silences
 * the game and opens the file; Play then repeats three steps: take the waiting messages, decode a
 * frame, and show it until its time is up. A Soundtrack object closes the mixer for that time and
 * opens it again afterwards. The flag cinematicPlaying links this loop to the input code:
 * PadButtonMessage reads it, and the message pump clears it to stop the film.
 */
#include "port/cinematics.h"

#include "dx/video.h"
#include "engine/palette.h"
#include "miniwin/misc.h"
#include "port/clock.h"
#include "port/files.h"
#include "port/messages.h"
#include "sound/cinematic_audio.h"
#include "sound/mixer.h"
#include "vorrel/smacker.h"
#include "world/sounds/sounds.h"

namespace vrk {
namespace {

// While it lives, the cinematic's own audio device stands in for the mixer.
class Soundtrack {
public:
    // Reads audioOpened before CloseMixer clears it. Without a track, or with the mixer closed
    // already, nothing is replaced and the film runs without sound from here.
    explicit Soundtrack(const std::optional<SmackerAudioFormat> &track) : replacesMixer_(track && audioOpened)
    {
        if (!replacesMixer_)
            return;
        CloseMixer();
        SDL_AudioSpec format{};
        format.freq = track->rate;
        format.format = track->sixteenBit ? AUDIO_S16SYS : AUDIO_U8;
        format.channels = static_cast<uint8_t>(track->channels);
        open_ = OpenCinematicAudio(format);
    }

    ~Soundtrack()
    {
        if (open_)
            CloseCinematicAudio();
        // The mixer comes back even if the cinematic's device failed to open, and only after that
        // device is closed.
        if (replacesMixer_)
            OpenMixer();
    }

    Soundtrack(const Soundtrack &) = delete;

    // Having no device counts as success, or a film would stop at its first frame on a machine
    // without sound.
    bool queue(std::span<const uint8_t> samples) const { return !open_ || QueueCinematicAudio(samples); }

private:
    bool replacesMixer_;
    bool open_ = false;
};

struct Playback {
    SmackerDecoder &cinematicDecoder;
    Soundtrack soundtrack;
    Surface cinematicSurface;
    uint64_t cinematicNextFrameTime; // absolute, so that one slow frame does not delay the rest

    bool isLate() const { return GetMicroseconds() >= cinematicNextFrameTime; }
};

// A film that cannot be skipped still ends on Quit and on the Escape character, which a pad button
// can send too.
bool EndsCinematic(const WindowMessage &message, bool skippable)
{
    switch (message.message) {
    case MessageId::Quit:
        return true;
    case MessageId::Character:
        return skippable || message.key() == VirtualKey::Escape;
    case MessageId::KeyDown:
    case MessageId::LeftButtonDown:
    case MessageId::RightButtonDown:
        return skippable;
    default:
        return false;
    }
}

// Takes them all, or the character of the key that ended this cinematic would end the next one too.
void PumpCinematicMessages(bool skippable)
{
    bool ended = false;
    for (WindowMessage message; FetchMessage(message);) {
        TranslateMessage(message);
        // Once `ended` is true the test is skipped, but the loop goes on fetching until no message
        // is left.
        ended = ended || EndsCinematic(message, skippable);
    }
    cinematicPlaying = !ended;
}

bool PresentPicture(SDL_Surface &picture, const Palette &palette)
{
    if (!SetSurfacePalette(picture, palette) || !BlitCinematicPicture(picture))
        return false;
    frameDirty = true;
    PresentFrame();
    return true;
}

// A frame that is late already is dropped with its sound. False after a failure.
bool ShowCinematicFrame(Playback &playback)
{
    const SmackerFrame &frame = playback.cinematicDecoder.frame();
    // Set for a dropped frame too, so the palette keeps up with the film.
    gammaPalette = frame.palette;
    if (!playback.isLate() && !playback.soundtrack.queue(frame.samples))
        return false;
    // Asked again, because queueing the sound takes time: a frame can lose its picture and keep
    // its sound.
    if (!playback.isLate() && !PresentPicture(*playback.cinematicSurface, frame.palette))
        return false;

    // Testing first keeps the unsigned difference from wrapping. The division rounds down, so
    // 33,900 microseconds left become a delay of 33 milliseconds, early rather than late.
    if (const uint64_t now = GetMicroseconds(); now < playback.cinematicNextFrameTime)
        Delay(static_cast<uint32_t>((playback.cinematicNextFrameTime - now) / 1000));
    // Counts from the due time and not from now. With frames of 100,000 microseconds, one that
    // took 150,000 leaves the next 50,000 to catch up.
    playback.cinematicNextFrameTime += playback.cinematicDecoder.frameMicros();
    return true;
}

void Play(SmackerDecoder &decoder, bool skippable)
{
    const int cinematicWidth = decoder.width();
    const int cinematicHeight = decoder.height();
    BeginCinematicOutput(cinematicWidth, cinematicHeight);
    // The surface is wrapped once around the decoder's pixels, so the loop relies on the decoder
    // putting each frame into that same buffer.
    Playback playback{decoder, Soundtrack(decoder.audioFormat()),
                      WrapIndexedPixels(decoder.frame().pixels.data(), cinematicWidth, cinematicHeight, cinematicWidth),
                      GetMicroseconds() + decoder.frameMicros()};
    // Messages come first, so a waiting key can end the film before anything is shown.
    do {
        PumpCinematicMessages(skippable);
    } while (cinematicPlaying && decoder.next() && CheckSdl(ShowCinematicFrame(playback)));
    EndCinematicOutput();
}

} // namespace

void PlayCinematic(std::string_view fileName, bool skippable)
{
    cinematicPlaying = true;
    StopMusic();
    StopStreamedSound();
    PlaySoundByName(soundEffects[Sfx::Blank].fileName);

    // Declared before the decoder, so the bytes outlive it.
    const std::vector<uint8_t> cinematicFileData = ReadOptionalFile(fileName);
    // Without a decoder the cinematic is simply passed over.
    if (const std::unique_ptr<SmackerDecoder> decoder = SmackerDecoder::Open(cinematicFileData))
        Play(*decoder, skippable);
    // After a natural end the flag is still true, and pad buttons would go on being sent as
    // characters.
    cinematicPlaying = false;
}

} // namespace vrk
