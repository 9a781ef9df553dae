/*
 * Builds small Smacker videos in memory, plays them through the real player and checks picture,
 * sound, pace and what ends them. The writers at the top produce the trees, samples and frames
 * that MakeVideo joins into a file, and Play stores that file and measures the playing time on the
 * test clock. Steps queued with Then run while the video plays, so they must be queued before Play
 * is called. Frame contents follow from the frame number, which lets a step tell which frame is on
 * the screen.
 */
#include "port/cinematics.h"

#include <fcntl.h>
#include <unistd.h>

#include "base/text.h"
#include "engine/palette.h"
#include "host/host.h"
#include "port/clock.h"
#include "sound/mixer.h"
#include "startup.h"
#include "support/sdl/sdl_test.h"
#include "vorrel/smacker.h"
#include "world/sounds/sounds.h"

namespace vrk {
namespace {

constexpr int FrameTime = 100;
constexpr int FrameCount = 10;
constexpr uint32_t Red = 0xFF0000;
constexpr uint32_t Blue = 0x0000FF;

// Lowest bit first.
struct BitWriter {
    Bytes bytes;
    int count = 0;

    void put(uint32_t value, int bits = 1)
    {
        for (int i = 0; i < bits; i++, count++) {
            // Grows by whole 32-bit words, so the length is always a multiple of four: 32 bits
            // take 4 bytes, 33 take 8. New bytes are zero, and only ones need to be set.
            bytes.resize(count / 32 * 4 + 4);
            // Bit number 10, for example, becomes bit 2 of byte 1.
            bytes[count / 8] |= (value >> i & 1) << count % 8;
        }
    }
};

// Only a tree of block types, in which bit 0 is a solid block of colour 1, and bit 1 one of colour 2.
Bytes SolidBlockTrees()
{
    BitWriter trees;
    // Written lowest bit first: three zeros for the trees that are absent, then a one for the tree
    // of block types.
    trees.put(0b1000, 4);
    trees.put(0b01, 2); // the low bytes: a single leaf
    // Eight bits of value and a zero that closes the tree. The 3 in the low byte means a solid
    // block, in a run of one.
    trees.put(3, 9);
    trees.put(0b011, 3); // the high bytes: two leaves
    // The ninth bit is already the mark of the second leaf; after the value 2 it closes the tree.
    trees.put(1, 9);
    trees.put(2, 9);
    // None of these equals 0x0103 or 0x0203, the two block types in use, so no leaf refers back to
    // earlier values.
    for (const uint32_t escape : {0xFFFD, 0xFFFE, 0xFFFF})
        trees.put(escape, 16);
    // In order of writing: 1 for a node, 0 and 0 for a leaf with high byte 1, 0 and 1 for a leaf
    // with high byte 2, and 0 for the end.
    trees.put(0b010001, 6);
    return trees.bytes;
}

// A tenth of a second of 16-bit stereo that no other frame has.
Bytes SamplesOf(int frame)
{
    ByteWriter samples(ByteOrder::Little);
    // 2205 pairs at 22050 Hz last 0.1 seconds. The largest value, in frame 9, is 4410 + 27000 =
    // 31410 and still fits 16 bits.
    for (int i = 0; i < 2 * 2205; i++)
        samples.int16(i + 1 + frame * 3000);
    return samples.release();
}

// In even frames the left half is red and the right half blue; in odd ones the other way round.
Bytes MakeFrame(int frame, int width, int height, bool withSound)
{
    ByteWriter data(ByteOrder::Little);
    if (frame == 0) {
        // The length counts units of four bytes: 193 * 4 = 772 hold this byte, 256 colours of
        // three bytes and padding.
        data.bytes(Bytes{193, 0, 0, 0, 63, 0, 0, 0, 0, 63});
        data.skip(4 * 193 - data.position());
    }
    if (withSound) {
        // The size includes its own four bytes.
        data.uint32(SamplesOf(frame).size() + 4);
        data.bytes(SamplesOf(frame));
    }
    BitWriter blocks;
    // At a width of 200 there are 50 blocks in a row and the halves meet at block 25. The
    // comparison with the parity of the frame swaps the colours.
    for (const Point block : PointsIn({0, 0, width / 4, height / 4}))
        blocks.put((block.x >= width / 8) != (frame % 2 == 1));
    data.bytes(blocks.bytes);
    return data.release();
}

Bytes MakeVideo(int width, int height, bool withSound)
{
    constexpr uint32_t SixteenBitStereo = 0x70000000;
    ByteWriter file(ByteOrder::Little);
    file.bytes(AsBytes("SMK2"));
    for (const int word : {width, height, FrameCount, FrameTime, 0})
        file.uint32(word);
    file.skip(7 * 4);
    for (const size_t treeSize : {SolidBlockTrees().size(), size_t{0}, size_t{0}, size_t{0}, size_t{64}})
        file.uint32(treeSize);
    file.uint32(withSound ? SixteenBitStereo | 22050 : 0);
    file.skip(7 * 4);
    // The sizes precede the data, so each frame is made twice and must come out the same. They
    // must be multiples of four, because the format keeps flags in the two lowest bits.
    for (int frame = 0; frame < FrameCount; frame++)
        file.uint32(MakeFrame(frame, width, height, withSound).size());
    // Bit 0 announces a palette and bit 1 sound of the first track, so with sound the first frame
    // has 3 and the others 2.
    for (int frame = 0; frame < FrameCount; frame++)
        file.uint8((frame == 0 ? 1 : 0) | (withSound ? 2 : 0));
    file.bytes(SolidBlockTrees());
    for (int frame = 0; frame < FrameCount; frame++)
        file.bytes(MakeFrame(frame, width, height, withSound));
    return file.release();
}

class CinematicTest : public SdlTest {
protected:
    void TearDown() override
    {
        // The effects are released while the mixer that plays them is still open.
        FreeSoundEffects();
        CloseMixer();
        SdlTest::TearDown();
    }

    // Returns the number of frame times that it took.
    static int Play(const Bytes &video, bool skippable = true)
    {
        WriteDataFile("video.smk", video);
        const uint32_t start = GetTicks();
        PlayCinematic("video.smk", skippable);
        return static_cast<int>((GetTicks() - start) / FrameTime);
    }

    static void ThenWait()
    {
        Then([] {});
    }
};

TEST_F(CinematicTest, FramesAreShownEnlargedAndCentredAtTheirPace)
{
    OpenWindow();
    loadedPalette[1] = {9, 9, 9};
    // 2^32 microseconds are about 4294967 milliseconds; starting 300 before that puts the wrap
    // inside the one second of video.
    SkipTime(4294967 - GetTicks() - 300); // microseconds in 32 bits would wrap during the video
    ThenWait();
    for (const uint32_t left : {Red, Blue}) {
        Then([=] { // 200 x 100 is tripled
            // 600 x 300 on a screen of 640 x 480 leaves 20 columns and 90 rows on each side, so
            // the picture ends at 619, 389.
            EXPECT_EQ(OutputPixel({20, 90}), left);
            EXPECT_EQ(OutputPixel({619, 389}), left ^ Red ^ Blue);
            EXPECT_EQ(OutputPixel({19, 90}) | OutputPixel({20, 89}) | OutputPixel({620, 390}), 0U);
        });
    }
    EXPECT_EQ(Play(MakeVideo(200, 100, false)), FrameCount);
    EXPECT_EQ(loadedPalette[1], (PaletteEntry{9, 9, 9}));
    EXPECT_FALSE(cinematicPlaying);
}

TEST_F(CinematicTest, ALateFrameIsDroppedWithoutDelayingTheRest)
{
    OpenWindow();
    ThenWait();
    // Skips one and a half frame times, past the blue frame 1, so that the red frame 2 is next.
    Then([] { SkipTime(150); });
    Then([] { EXPECT_EQ(OutputPixel({0, 0}), Red); });
    EXPECT_EQ(Play(MakeVideo(320, 240, false)), FrameCount);
}

TEST_F(CinematicTest, TheSamplesReachTheDeviceAndEffectsPlayAfterwards)
{
    // SDL's "disk" driver writes what the device would play.
    int pipeEnds[2];
    // Without O_NONBLOCK, reading the empty pipe would hang the test; the enlarged pipe holds what
    // the device writes before anybody reads.
    ASSERT_EQ(pipe2(pipeEnds, O_NONBLOCK), 0);
    fcntl(pipeEnds[0], F_SETPIPE_SZ, 1 << 20);
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", Format("/proc/self/fd/%d", pipeEnds[1]).c_str(), 1);
    OpenWindow();
    InitAudio();
    WriteDataFile("sfx/items/gold.wav", LongWav());
    WriteDataFile("music/dintro.wav", LongWav());
    // The effect and the music are playing when the video starts. If they went on, they would mix
    // with its samples and spoil the comparison.
    PlaySoundEffect(Sfx::Gold);
    StartMenuMusic();

    for (int frame = 0; frame < 3; frame++)
        ThenWait();
    Then([&] {
        Bytes expected = SamplesOf(0);
        for (const uint8_t byte : SamplesOf(1))
            expected.push_back(byte);
        // Zeros are taken out of both sides, including those inside samples: 256 loses its low
        // byte here and in what was heard.
        std::erase(expected, 0); // the device plays silence whenever it is ahead of the virtual clock
        Bytes heard;
        EXPECT_TRUE(Eventually([&] {
            for (uint8_t byte; read(pipeEnds[0], &byte, 1) == 1;) {
                if (byte != 0)
                    heard.push_back(byte);
            }
            return heard.size() >= expected.size();
        }));
        // Sound of later frames may already have arrived and is cut off.
        heard.resize(expected.size());
        EXPECT_TRUE(heard == expected);
        setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
    });
    Play(MakeVideo(320, 240, true));

    EXPECT_EQ(Mix_PlayingMusic(), 0);
    EXPECT_FALSE(IsSoundEffectPlaying(Sfx::Gold));
    PlaySoundEffect(Sfx::Gold);
    EXPECT_TRUE(IsSoundEffectPlaying(Sfx::Gold));
    // An argument of -1 only asks for the number of channels.
    EXPECT_EQ(Mix_AllocateChannels(-1), 25);
}

TEST_F(CinematicTest, WithoutASoundCardItPlaysSilently)
{
    setenv("SDL_AUDIODRIVER", "absent", 1);
    ReadPortSetting("upscale", 1);
    OpenWindow();
    InitAudio();
    ASSERT_FALSE(audioOpened);
    ThenWait();
    Then([] { EXPECT_EQ(OutputPixel({0, 0}), Red); });
    // With no device to follow, the pace has to come from the clock alone.
    EXPECT_EQ(Play(MakeVideo(320, 240, true)), FrameCount);
}

TEST_F(CinematicTest, WhatEndsItDependsOnWhetherItIsSkippable)
{
    OpenWindow();
    const Bytes video = MakeVideo(64, 64, false);
    const auto click = [] { PushMouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, {}); };
    const auto letter = [] { PushKeyEvent(SDL_KEYDOWN, SDLK_x); };
    const struct {
        void (*input)();
        bool skippable;
        bool ends;
    } cases[] = {
        {letter, true, true},
        {[] { PushEvent(SDL_MOUSEMOTION); }, true, false}, // nor does the letter of the case before
        {click, true, true},
        {click, false, false},
        {letter, false, false},
        {[] { PushKeyEvent(SDL_KEYDOWN, SDLK_ESCAPE); }, false, true},
        {[] { PushEvent(SDL_QUIT); }, false, true},
    };
    for (const auto &[input, skippable, ends] : cases) {
        Then(input);
        // The input arrives during the first frame, so a video that it ends takes one frame time.
        EXPECT_EQ(Play(video, skippable), ends ? 1 : FrameCount) << "skippable " << skippable;
    }
}

TEST_F(CinematicTest, MissingOversizedAndDamagedVideosArePassedOver)
{
    OpenWindow();
    PlayCinematic("absent.smk", true);
    EXPECT_EQ(Play(MakeVideo(0, 0, false)), 0);
    // Both sizes are divisible by four and exceed 640 x 480 in one direction, so it is the size
    // that gets them refused.
    EXPECT_EQ(Play(MakeVideo(644, 480, false)), 0);
    EXPECT_EQ(Play(MakeVideo(640, 484, false)), 0);

    const Bytes good = MakeVideo(16, 16, true);
    // The file has 89218 bytes, so 45609 remain. The fifth frame ends at 45078 and the sixth would
    // end at 53906, which leaves five whole frames.
    EXPECT_EQ(Play(Bytes(good.begin(), good.begin() + good.size() / 2 + 1000)), FrameCount / 2);
    // The range covers the header, the trees and the start of the first frame. A flipped low byte
    // turns the frame count of 10 into 245, so more frames than before can come out, but decoding
    // must end.
    for (size_t offset = 0; offset < 200; offset++) {
        Bytes damaged = good;
        damaged[offset] ^= 0xFF;
        const std::unique_ptr<SmackerDecoder> decoder = SmackerDecoder::Open(damaged);
        int frames = 0;
        while (decoder != nullptr && decoder->next())
            frames++;
        EXPECT_LE(frames, 255) << offset;
    }
}

} // namespace
} // namespace vrk
