/*
 * Plays one piece of music at a time from a file held whole in memory. A start first stops
 * whatever was playing, then reads the new file and hands it to the music channel. The current
 * track is set only once that has happened, so None means that nothing was started or that it has
 * been stopped. The stop and volume calls rely on this to know whether the channel is in use. The
 * menu has its own cursor, which picks a different track on each visit and goes through the same
 * start path.
 */
#include <vector>

#include "port/files.h"
#include "world/sounds/sounds.h"

namespace vrk {

// Anything but None means that StartMusic reached its end and StopMusic has not run since.
MusicTrack currentMusicTrack = MusicTrack::None;

namespace {

// Holds the bytes of the playing track for as long as it plays; empty when no track is current.
std::vector<uint8_t> musicData;
// The track the next StartMenuMusic call will play, not the one playing now.
MusicTrack menuMusicTrack = MusicTrack::Intro;

} // namespace

// Stops the old track even when the new one cannot start, so a switched-off or unreadable track
// leaves silence and None. The track must be one with a file: None has the same value as Count, 6,
// and the table's entries run from 0 to 5.
void StartMusic(MusicTrack track)
{
    // Comes before the checks and the read, because it empties musicData and resets
    // currentMusicTrack. The track is passed by value, so StartMusic(currentMusicTrack) still
    // knows what to restart after this reset.
    StopMusic();
    if (!audioOpened || !musicOn)
        return;
    musicData = ReadOptionalFile(musicTracks[track]);
    // An empty result counts as no music: currentMusicTrack is still None from the stop above, and
    // the game goes on without a track.
    if (musicData.empty())
        return;
    PlayMusicChannel(musicData, musicVolume);
    // Set last, so that each early return above leaves None in place.
    currentMusicTrack = track;
}

// May be called at any time and repeatedly, since it does nothing while no track is current.
void StopMusic()
{
    if (currentMusicTrack == MusicTrack::None)
        return;
    // The channel is halted before the buffer goes, an order that holds even if the channel reads
    // straight from musicData.
    HaltMusicChannel();
    // Assigning a new vector gives the storage back, where clear() would keep the capacity of a
    // whole music file.
    musicData = std::vector<uint8_t>();
    currentMusicTrack = MusicTrack::None;
}

// Moves the cursor on after each call, whether or not the track could be started. The calls give
// Intro (5), Catacombs (2), Caves (3), Hell (4), then Intro again, as Hell plus one is Intro.
// Intro needs the separate case because 5 + 1 would be Count, which has no file.
void StartMenuMusic()
{
    StartMusic(menuMusicTrack);
    // The tracks of the town and the cathedral are left out: a new game plays them soon enough.
    menuMusicTrack = menuMusicTrack == MusicTrack::Intro ? MusicTrack::Catacombs
                                                         : static_cast<MusicTrack>(ToInt(menuMusicTrack) + 1);
}

// Keeps the volume even in silence, so that the next StartMusic uses it. It leaves musicOn alone
// and neither starts nor stops a track.
void SetMusicVolume(int volume)
{
    musicVolume = volume;
    if (currentMusicTrack != MusicTrack::None)
        SetMusicChannelVolume(volume);
}

} // namespace vrk
