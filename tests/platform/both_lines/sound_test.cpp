/*
 * Checks the loudness and panning of sounds, the holding back of repeats, the replacing of one
 * speech by another and the cycle of the menu music. The fixture starts the platform and puts the
 * player on a fixed cell, from which distances are measured. Tests that need sound first write
 * long WAV files under the game's own file names, then open the mixer. What was played is read
 * back from SDL_mixer, by counting busy channels or asking for a volume, so the long files matter:
 * a short one could end before it was counted.
 */
#include "world/sounds/sounds.h"

#include "base/text.h"
#include "engine/random.h"
#include "host/disk.h"
#include "sound/mixer.h"
#include "startup.h"
#include "support/sdl/sdl_test.h"
#include "world/monsters/monster.h"
#include "world/players/player.h"

namespace vrk {
namespace {

constexpr Point Listener{50, 50};

class SoundTest : public SdlTest {
protected:
    void SetUp() override
    {
        SdlTest::SetUp();
        InitPlatform();
        players[myPlayerIndex].setCell(Listener);
    }

    // The effects are freed while the mixer is still open, and the base fixture's part comes last,
    // in the reverse of the order of set-up.
    void TearDown() override
    {
        FreeSoundEffects();
        CloseMixer();
        SdlTest::TearDown();
    }

    // Table names may hold capitals and backslashes, so the name is brought to lower case with
    // forward slashes before it is used on disk.
    static void Provide(const char *fileName) { WriteDataFile(ToLower(WithForwardSlashes(fileName)), LongWav()); }

    static void OpenMixerWith(std::initializer_list<Sfx> sounds)
    {
        for (const Sfx id : sounds)
            Provide(soundEffects[id].fileName);
        InitAudio();
        // A failed assertion leaves only this helper, not the test that called it.
        ASSERT_TRUE(audioOpened);
    }

    static int ChannelsPlaying() { return Mix_Playing(-1); }
};

TEST(SoundLevels, EffectsAndSpeechHaveLawsOfTheirOwn)
{
    // Effects follow decibels, in hundredths: -1600 gives 128 * 10^(-1600/2000) = 20, and a pan of
    // 2048 lowers one side to 255 * 10^(-2048/2000) = 24. At 4813 that side is just 1; at 4814 it
    // would round down to 0, and the expected result is then no panning.
    EXPECT_EQ(EffectLevels(0, 2048), (ChannelLevels{128, 24, 255}));
    EXPECT_EQ(EffectLevels(-1600, -2048), (ChannelLevels{20, 255, 24}));
    EXPECT_EQ(EffectLevels(0, 4813), (ChannelLevels{128, 1, 255}));
    EXPECT_EQ(EffectLevels(0, 4814), (ChannelLevels{128, 255, 255}));
    // Speech falls in a straight line to nothing at -1600, so -100 gives 128 * 1500 / 1600 = 120.
    EXPECT_EQ(SpeechLevels(-1600, 0), (ChannelLevels{0, 255, 255}));
    EXPECT_EQ(SpeechLevels(-100, -2048), (ChannelLevels{120, 255, 203}));
}

TEST_F(SoundTest, WithoutAMixerNothingIsLoadedButTheDrawsAreMade)
{
    SetSeed(1);
    LoadFrontEndSounds(); // there are no files: a load would be fatal
    LoadLevelSounds();
    StartMenuMusic();
    PlaySoundEffect(Sfx::Gold);
    PlaySoundEffect(Sfx::ButcherGreeting);
    EXPECT_EQ(rngDrawCount, 0);
    EXPECT_FALSE(IsSoundEffectPlaying(Sfx::ButcherGreeting));

    // These calls must add three draws though nothing can be heard and the second cell is far off,
    // or a machine without sound would get a different random sequence.
    PlaySoundEffect(Sfx::Swing);
    PlaySoundEffectAt(Sfx::Warrior14, {0, 111});
    PlayMonsterModeSound(0, MonsterSound::Special);
    EXPECT_EQ(rngDrawCount, 3);
    players[myPlayerIndex].levelLoadCountdown = 1;
    PlayMonsterModeSound(0, MonsterSound::Hit);
    EXPECT_EQ(rngDrawCount, 3);
}

TEST_F(SoundTest, RepeatsAreHeldBackExceptForFootsteps)
{
    OpenMixerWith({Sfx::Gold, Sfx::Walk1, Sfx::Cow1});
    // Moves the clock on before playing. Earlier sounds are still running, so a rise of one means
    // that the new one was accepted.
    const auto channelsAfter = [](uint32_t pause, Sfx id) {
        SkipTime(pause);
        PlaySoundEffectAt(id, Listener);
        return ChannelsPlaying();
    };
    EXPECT_EQ(channelsAfter(0, Sfx::Gold), 1);
    EXPECT_EQ(channelsAfter(79, Sfx::Gold), 1);
    // 79 + 1 = 80 ms after the first one it plays again, so the refused attempt in between did not
    // restart the wait.
    EXPECT_EQ(channelsAfter(1, Sfx::Gold), 2);
    EXPECT_EQ(channelsAfter(0, Sfx::Walk1), 3);
    EXPECT_EQ(channelsAfter(0, Sfx::Walk1), 4);
    EXPECT_EQ(channelsAfter(0, Sfx::Cow1), 5);
    EXPECT_EQ(channelsAfter(500, Sfx::Cow1), 5); // it may not overlap itself
    // Five sounds are playing, yet channel 0 is idle: effects begin at channel 1, which the next
    // test relies on.
    EXPECT_EQ(Mix_Playing(0), 0);
}

TEST_F(SoundTest, DistanceSoftensASoundAndFarToOneSideItIsNotHeard)
{
    OpenMixerWith({Sfx::Gold});
    PlaySoundEffectAt(Sfx::Gold, Listener + Point{13, -13});
    EXPECT_EQ(ChannelsPlaying(), 0);
    PlaySoundEffectAt(Sfx::Gold, Listener + Point{13, -12});
    // The distance counts as 13, here the larger of the two offsets, and costs 13 * 64 = 832
    // hundredths of a decibel.
    EXPECT_EQ(Mix_Volume(1, -1), EffectLevels(-13 * 64, 0).volume);

    PlayMonsterSound(0, MonsterSound::Special); // which its kind does not have
    EXPECT_EQ(ChannelsPlaying(), 1);
}

TEST_F(SoundTest, OneSpeechPlaysAtATimeAndItsEndIsNoticed)
{
    OpenMixerWith({Sfx::Smith01, Sfx::Witch01});
    PlaySoundEffect(Sfx::Smith01);
    PlaySoundEffect(Sfx::Witch01);
    UpdateStreamedSound();
    EXPECT_FALSE(IsSoundEffectPlaying(Sfx::Smith01));
    EXPECT_TRUE(IsSoundEffectPlaying(Sfx::Witch01));
    EXPECT_EQ(ChannelsPlaying(), 1);

    // The channels are stopped without telling the speech code, so only the update can find out
    // that the speech is over.
    HaltAllChannels();
    UpdateStreamedSound();
    EXPECT_FALSE(IsSoundEffectPlaying(Sfx::Witch01));

    WriteDataFile("sfx/towners/drunk01.wav", AsBytes("RIFF, and then nothing of use"));
    // One of these has a damaged file and the other has none; neither may be fatal or count as
    // playing.
    for (const Sfx unplayable : {Sfx::Drunk01, Sfx::Drunk02}) {
        PlaySoundEffect(unplayable);
        EXPECT_FALSE(IsSoundEffectPlaying(unplayable));
    }
}

TEST_F(SoundTest, TheMenusLowerCaseNamesAreFound)
{
    OpenMixerWith({Sfx::MenuMove, Sfx::MenuSelect, Sfx::Blank});
    LoadFrontEndSounds();
    PlaySoundByName("sfx\\items\\titlslct.wav");
    EXPECT_TRUE(IsSoundEffectPlaying(Sfx::MenuSelect));
}

TEST_F(SoundTest, TheMenuMusicCyclesAndAMissingTrackIsSilence)
{
    for (const char *track : musicTracks)
        Provide(track);
    std::remove((ScratchFolder() + "music/dlvlc.wav").c_str());
    OpenMixerWith({});
    musicVolume = -800;
    using enum MusicTrack;
    // The removed track takes its turn as None, and the next call moves on to Hell instead of
    // sticking there.
    for (const MusicTrack expected : {Intro, Catacombs, None, Hell, Intro}) {
        StartMenuMusic();
        EXPECT_EQ(currentMusicTrack, expected);
        EXPECT_EQ(Mix_PlayingMusic() != 0, expected != None);
    }
    // Music uses the straight line of speech: 128 * 800 / 1600 = 64.
    EXPECT_EQ(Mix_VolumeMusic(-1), 64);
}

} // namespace
} // namespace vrk
