/*
 * Holds the volumes and the on/off switches for sound and music, and moves the volumes to and from
 * the game's ini section. Only the volumes are stored; loading works the switches out again from
 * them, so a switch turned off at an audible volume comes back on after a reload. The variables
 * are global and shared with the code that plays sounds, such as StartMusic, which reads both
 * musicOn and musicVolume. Loading only sets these variables and does not touch a track that is
 * already playing.
 */
#include <algorithm>

#include "port/settings.h"
#include "world/sounds/sounds.h"

namespace vrk {

// Both volumes start at full and the switches start on, which is the state until LoadSoundSettings
// runs.
int soundVolume = FullVolume;
int musicVolume = FullVolume;
bool soundOn = true;
bool musicOn = true;
bool savedSoundOn = true;

namespace {

// Loading and saving share these keys. If the text changes, a value stored under the old key is no
// longer found.
constexpr std::string_view SoundVolumeKey = "Sound Volume";
constexpr std::string_view MusicVolumeKey = "Music Volume";
// The volumes kept after loading are whole multiples of this step.
constexpr int VolumeStep = 100;

// Always gives a volume between SilentVolume and FullVolume, whatever number the ini file holds,
// so a value edited by hand cannot put the mixer out of range.
int ReadSoundVolume(std::string_view key)
{
    // Set before the read, so full volume is the answer when the read leaves the variable as it
    // is.
    int volume = FullVolume;
    ReadIniInt(GameSection, key, volume);
    // Clamps first, then drops the part below a whole step. Integer division cuts towards zero, so
    // within the range 250 becomes 200 and -250 becomes -200; an exact multiple is unchanged.
    return std::clamp(volume, SilentVolume, FullVolume) / VolumeStep * VolumeStep;
}

} // namespace

// Reads both volumes first, as the switches depend on them. It does not ask whether audio is open,
// so the settings are known either way.
void LoadSoundSettings()
{
    soundVolume = ReadSoundVolume(SoundVolumeKey);
    musicVolume = ReadSoundVolume(MusicVolumeKey);
    // Compares the rounded volume, so a stored value that rounds to silence also switches the
    // sound off. The same goes for the music below.
    soundOn = soundVolume > SilentVolume;
    musicOn = musicVolume > SilentVolume;
}

// Writes the volumes as they are, without clamping or rounding; that happens when they are read
// back.
void SaveSoundSettings()
{
    // Without an open audio device nothing is written, so the volumes stored by an earlier run
    // stay as they were.
    if (!audioOpened)
        return;
    WriteIniInt(GameSection, SoundVolumeKey, soundVolume);
    WriteIniInt(GameSection, MusicVolumeKey, musicVolume);
}

} // namespace vrk
