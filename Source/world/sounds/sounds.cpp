/*
 * Plays the game's sound effects, hero lines and monster sounds, with volume and pan worked out
 * from the local player's cell. An effect request first settles its random variant, then its
 * placement, and ends either on the single speech channel or in a buffer held in memory. Effect
 * buffers live in a table shared by the whole file and monster buffers in the monster types; both
 * are filled by the load functions and emptied by the free functions. An effect not yet loaded is
 * read on first use, while a monster sound has to be loaded beforehand.
 */
#include "world/sounds/sounds.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "base/text.h"
#include "engine/files.h"
#include "engine/random.h"
#include "net/send.h"
#include "port/clock.h"
#include "port/fatal.h"
#include "port/files.h"
#include "world/levels/level.h"
#include "world/monsters/monster.h"
#include "world/monsters/monster_types.h"
#include "world/players/player.h"

namespace vrk {
namespace {

// A sound does not start again within this many milliseconds, so that repeats cannot fill the channels.
constexpr uint32_t RestartInterval = 80;

// Pan reaches its limit at a difference of 25 cells (25 * 256 = 6400), and a cell further to the
// side is not heard at all.
constexpr int PanPerCell = 256;
constexpr int MaxPan = 6400;
constexpr int AttenuationPerCell = 64;
constexpr int HearingDistance = 100;

constexpr EnumArray<MonsterSound, char> MonsterSoundLetters = {{'a', 'h', 'd', 's'}};

EnumArray<Sfx, LoadedSound> loadedEffects;
// The effect that holds the speech channel, or None. It is set only once playback has started.
Sfx streamedSound = Sfx::None;

// How a sound reaches the local player's ears.
struct Placement {
    int attenuation = 0;
    int pan = 0;
};

// Nothing when the cell is out of earshot.
std::optional<Placement> PlacementOf(Point cell)
{
    const Point listener = players[myPlayerIndex].cell();
    const Point offset = cell - listener;
    // Moving along +x shifts the sound one way and along +y the other, so equal steps on both
    // cancel out. An offset of (10, -5) gives 15 * 256 = 3840.
    const int pan = (offset.x - offset.y) * PanPerCell;
    const int distance = CellDistance(cell, listener);
    if (std::abs(pan) > MaxPan || distance >= HearingDistance)
        return std::nullopt;
    return Placement{distance * AttenuationPerCell, pan};
}

// Variants sit next to each other in Sfx, so a count of 3 covers the id itself and the two after
// it.
int VariantCount(Sfx id)
{
    switch (id) {
    case Sfx::Swing:
    case Sfx::BlowHit:
    case Sfx::FlipMagic:
    case Sfx::Magic:
    case Sfx::Acid:
    case Sfx::Sorcerer69:
    case Sfx::Rogue69:
    case Sfx::Warrior69:
        return 2;
    case Sfx::Warrior02:
    case Sfx::Warrior14:
    case Sfx::Warrior15:
    case Sfx::Warrior16:
        return 3;
    default:
        return 1;
    }
}

// Comes before every reason to stay silent: machines with and without sound must draw alike.
Sfx PickVariant(Sfx id)
{
    const int count = VariantCount(id);
    // An id with a single variant draws no random number, so changing a count also changes the
    // random sequence.
    return count == 1 ? id : static_cast<Sfx>(ToInt(id) + RandomBelow(count));
}

bool IsSoundWanted()
{
    return audioOpened && soundOn && commandBufferMode == CommandBufferMode::Normal;
}

bool IsLevelStillLoading()
{
    return players[myPlayerIndex].levelLoadCountdown != 0;
}

bool IsPlaying(const LoadedSound &sound)
{
    return audioOpened && sound.buffer != nullptr && sound.buffer->QueryStatus();
}

// Backdates a start time by 81 ms, just past the interval, so that Start accepts the sound at
// once. Unsigned arithmetic keeps the difference right even when the clock wraps.
uint32_t LongEnoughAgo()
{
    return GetTicks() - RestartInterval - 1;
}

void Start(LoadedSound &sound, Placement placement)
{
    const uint32_t now = GetTicks();
    // A refused start leaves startTime alone, so repeated requests do not extend the wait.
    if (sound.buffer == nullptr || now - sound.startTime < RestartInterval)
        return;
    sound.buffer->Play(std::clamp(soundVolume - placement.attenuation, SilentVolume, FullVolume), placement.pan);
    sound.startTime = now;
}

void Stream(Sfx id, Placement placement)
{
    // The old stream ends even if the new one turns out too quiet or its file cannot be read.
    StopStreamedSound();
    const int volume = soundVolume - placement.attenuation;
    if (volume < SilentVolume)
        return;
    const std::vector<uint8_t> wav = ReadOptionalFile(soundEffects[id].fileName);
    if (!wav.empty() && PlaySpeechChannel(wav, std::min(volume, FullVolume), placement.pan))
        streamedSound = id;
}

// A missing file is fatal. Loads nothing while the mixer is closed.
LoadedSound LoadSoundFile(std::string_view fileName)
{
    if (!audioOpened)
        return {};
    return {CreateSoundBuffer(ReadFileAlloc(fileName).bytes()), LongEnoughAgo()};
}

LoadedSound &Loaded(Sfx id)
{
    // While the mixer is closed the entry stays empty, and Start ignores it.
    LoadedSound &sound = loadedEffects[id];
    if (sound.buffer == nullptr)
        sound = LoadSoundFile(soundEffects[id].fileName);
    return sound;
}

void PlayEffect(Sfx id, Placement placement)
{
    // The contains test must come first, since the id indexes both tables below. During level
    // loading only multiplayer games are muted.
    if (!soundEffects.contains(id) || !IsSoundWanted() || (IsLevelStillLoading() && !IsSinglePlayer()))
        return;
    const SoundEffect &effect = soundEffects[id];
    // Streamed effects replace one another, Overlaps effects may restart while still sounding, and
    // the rest wait until their buffer has finished.
    if (effect.has(SoundEffect::Streamed))
        Stream(id, placement);
    else if (effect.has(SoundEffect::Overlaps) || !IsPlaying(loadedEffects[id]))
        Start(Loaded(id), placement);
}

uint8_t AudibleVoices()
{
    if (!IsSinglePlayer())
        return SoundEffect::AnyVoice;
    switch (players[myPlayerIndex].heroClass) {
    case HeroClass::Warrior:
        return SoundEffect::WarriorVoice;
    case HeroClass::Rogue:
        return SoundEffect::RogueVoice;
    case HeroClass::Sorcerer:
        return SoundEffect::SorcererVoice;
    default:
        FatalError("effects:1");
    }
}

} // namespace

void LoadFrontEndSounds()
{
    for (const Sfx id : EnumValues<Sfx>()) {
        if (soundEffects[id].has(SoundEffect::FrontEnd))
            Loaded(id);
    }
}

void LoadLevelSounds()
{
    if (!audioOpened)
        return;
    const uint8_t voices = AudibleVoices();
    for (const Sfx id : EnumValues<Sfx>()) {
        const SoundEffect &effect = soundEffects[id];
        // Spoken effects are loaded only for voices that can be heard: the player's own class in
        // single player, all of them in multiplayer. Streamed effects are read when played.
        if (!effect.has(SoundEffect::Streamed) && (!effect.has(SoundEffect::AnyVoice) || effect.has(voices)))
            Loaded(id);
    }
}

void FreeSoundEffects()
{
    StopMusic();
    StopStreamedSound();
    FreeMonsterSounds();
    for (LoadedSound &sound : loadedEffects)
        sound = {};
}

void PlaySoundEffect(Sfx id)
{
    PlayEffect(PickVariant(id), {});
}

void PlaySoundEffectAt(Sfx id, Point cell)
{
    id = PickVariant(id);
    // Lifts the restart interval for the chosen step sound only.
    if (id >= Sfx::Walk1 && id <= Sfx::Walk4) // several heroes may step at once
        loadedEffects[id].startTime = LongEnoughAgo();
    if (const std::optional<Placement> placement = PlacementOf(cell))
        PlayEffect(id, *placement);
}

// Plays only what is already in memory and stops at the first entry with that name, whether or not
// it starts. It draws no variant.
void PlaySoundByName(std::string_view fileName)
{
    if (!audioOpened || !soundOn)
        return;
    for (const Sfx id : EnumValues<Sfx>()) {
        LoadedSound &sound = loadedEffects[id];
        if (sound.buffer == nullptr || !EqualsIgnoreCase(soundEffects[id].fileName, fileName))
            continue;
        if (!IsPlaying(sound))
            Start(sound, {});
        return;
    }
}

void PlayHeroLine(HeroLine line)
{
    PlaySoundEffect(HeroSound(line, players[myPlayerIndex].heroClass));
}

bool IsSoundEffectPlaying(Sfx id)
{
    return soundEffects.contains(id) && (id == streamedSound || IsPlaying(loadedEffects[id]));
}

void StopStreamedSound()
{
    if (streamedSound == Sfx::None)
        return;
    HaltSpeechChannel();
    streamedSound = Sfx::None;
}

// Needs calling regularly: until it notices that the channel has run out, IsSoundEffectPlaying
// still reports the finished stream.
void UpdateStreamedSound()
{
    if (streamedSound != Sfx::None && !IsSpeechChannelPlaying())
        StopStreamedSound();
}

void LoadMonsterSounds(int typeIndex)
{
    MonsterType &type = monsterTypes[typeIndex];
    const MonsterTemplate &kind = *type.templ;
    for (const MonsterSound sound : EnumValues<MonsterSound>()) {
        if (sound == MonsterSound::Special && !kind.hasSpecialSound)
            continue;
        // Numbering restarts at 1 for each kind of sound, so the first kind asks for 'a' with 1,
        // then 'a' with 2.
        int number = 1;
        for (LoadedSound &variant : type.sounds[sound])
            variant = LoadSoundFile(Format(kind.soundFormat, MonsterSoundLetters[sound], number++));
    }
}

void FreeMonsterSounds()
{
    for (MonsterType &type : monsterTypes)
        type.sounds = {};
}

void PlayMonsterSound(int monsterIndex, MonsterSound sound)
{
    // Drawn before any test for silence or distance, for the same reason as in PickVariant.
    const int variant = RandomBelow(2);
    if (!IsSoundWanted())
        return;
    const Monster &monster = monsters[monsterIndex];
    LoadedSound &loaded = monsterTypes[monster.typeIndex].sounds[sound][variant];
    const std::optional<Placement> placement = PlacementOf(monster.cell());
    if (placement && !IsPlaying(loaded))
        Start(loaded, *placement);
}

void PlayMonsterModeSound(int monsterIndex, MonsterSound sound)
{
    if (!IsLevelStillLoading())
        PlayMonsterSound(monsterIndex, sound);
}

} // namespace vrk
