// Playing sound effects, speech, monster sounds and music. Main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

#include "base/enum_array.h"
#include "base/point.h"
#include "port/audio.h"
#include "world/sounds/sfx.h"

namespace vrk {

// SilentVolume..FullVolume, in steps of 100.
extern int soundVolume;
extern int musicVolume;
extern bool soundOn;
extern bool musicOn;

// soundOn as it was before the final boss's death silenced everything.
extern bool savedSoundOn;

// Reads both volumes from the settings, and switches off what is silent.
void LoadSoundSettings();
void SaveSoundSettings();

struct LoadedSound {
    std::unique_ptr<IDirectSoundBuffer> buffer; // null while not loaded
    uint32_t startTime = 0;
};

void LoadFrontEndSounds();

// Loads what a game needs and is not loaded yet, including the lines of the classes that can be met.
void LoadLevelSounds();

void FreeSoundEffects();

// An id that stands for several variants draws from the shared random stream, even with the sound off.
void PlaySoundEffect(Sfx id);
void PlaySoundEffectAt(Sfx id, Point cell);

// Plays a sound that is already loaded. Case is ignored.
void PlaySoundByName(std::string_view fileName);

// Plays the line in the voice of the local hero.
void PlayHeroLine(HeroLine line);

bool IsSoundEffectPlaying(Sfx id);

void StopStreamedSound();

// Once a tick: notices that the streamed sound has come to its end.
void UpdateStreamedSound();

enum class MonsterSound : uint8_t { Attack, Hit, Death, Special, Count };

// The sounds of one kind of monster, two variants of each.
using MonsterSounds = EnumArray<MonsterSound, std::array<LoadedSound, 2>>;

// Fills monsterTypes[typeIndex].sounds.
void LoadMonsterSounds(int typeIndex);

// Stops and frees the sounds of every kind on the level.
void FreeMonsterSounds();

// Always draws from the shared random stream.
void PlayMonsterSound(int monsterIndex, MonsterSound sound);

// The same, but silent, and without a draw, while the local player's level-load countdown runs.
void PlayMonsterModeSound(int monsterIndex, MonsterSound sound);

extern MusicTrack currentMusicTrack;

void StartMusic(MusicTrack track);
void StopMusic();

// Starts the next track of the front end's cycle.
void StartMenuMusic();

// Sets musicVolume, also for the track that is playing.
void SetMusicVolume(int volume);

} // namespace vrk
