// The two programs, played with real key and mouse events, must look alike and share their saves.

#include <filesystem>

#include <gtest/gtest.h>

#include "base/bytes.h"
#include "engine/pcx.h"
#include "port/files.h"
#include "support/folders.h"
#include "support/program.h"

namespace vrk {
namespace {

using namespace test;

constexpr Rect View{0, 0, ScreenWidth, 352};

// The pointer, the hero and the townsfolk make two looks at the same place differ a little.
constexpr double SamePlace = 0.95;

Screenshot InColour(std::span<const uint8_t> pixels, const Palette &palette)
{
    Screenshot shot;
    for (const uint8_t pixel : pixels)
        shot.push_back(palette[pixel].red << 16 | palette[pixel].green << 8 | palette[pixel].blue);
    return shot;
}

Screenshot ReadPicture(const std::string &path)
{
    const PcxImage image = DecodePcx(AsBytes(ReadTextFile(path))).value();
    return InColour(image.pixels, image.palette);
}

class BothProgramsTest : public testing::Test {
protected:
    void SetUp() override { InstallGameData(); }

    // Until the backdrop has faded in.
    bool Shows(const std::string &backdrop) const
    {
        const Screenshot expected = ReadPicture(DataFolder() + "loose/ui_art/" + backdrop + ".pcx");
        return Likeness(display.capture(), expected) > 0.7;
    }

    void PassTheOpening()
    {
        ASSERT_TRUE(Eventually([&] {
            display.press("x"); // which ends a cinematic and the title, and means nothing to the menu
            return Shows("mainmenu");
        }));
    }

    // Only a running game answers Print Screen. The picture that it saves must be what the display shows.
    void WaitForTheGame()
    {
        const std::string path = ScratchFolder() + "screen00.PCX";
        ASSERT_TRUE(Eventually([&] {
            std::filesystem::remove(path);
            display.press("Print sleep 0.5");
            return FileExists(path) && Likeness(display.capture(), ReadPicture(path)) > SamePlace;
        }));
    }

    Screenshot WalkAndStop(Point towards)
    {
        const Screenshot start = display.capture();
        display.click(towards);
        EXPECT_TRUE(Eventually([&] { return Likeness(display.capture(), start, View) < SamePlace; }))
            << "Nobody walked";
        Screenshot before;
        EXPECT_TRUE(Eventually([&] {
            before = display.capture();
            WaitForTheGame(); // a game that has stalled stands still too
            display.press("x sleep 1");
            return Likeness(display.capture(), before, View) > SamePlace;
        }));
        return before;
    }

    void SaveAndQuit(Program &program)
    {
        const std::string path = ScratchFolder() + "single_0.sv";
        const std::string before = ReadTextFile(path);
        display.press("Escape Return");
        EXPECT_TRUE(Eventually([&] { return ReadTextFile(path) != before; }));
        WaitForTheGame();
        display.press("Escape Up Return");
        EXPECT_EQ(program.waitForExit(), 0) << program.output();
    }

    void LoadTheGame()
    {
        PassTheOpening();
        display.click({320, 210}); // Single Player
        ASSERT_TRUE(Eventually([&] { return Shows("selhero"); }));
        display.press("Return Return");
        WaitForTheGame();
    }

    Display display;
};

TEST_F(BothProgramsTest, EachContinuesWhereTheOtherSaved)
{
    Screenshot place;
    {
        Program program("duskhollow-sdl1", display);
        const Screenshot black(ScreenWidth * ScreenHeight);
        ASSERT_TRUE(program.waitForOutput("VFileSetBasePath"));
        EXPECT_TRUE(Eventually([&] { return Likeness(display.capture(), black) < 0.98; }));
        EXPECT_FALSE(ReadTextFile(ScratchFolder() + "kavroth.ini").ends_with("Intro=0\n")) << "No cinematic was shown";

        PassTheOpening();
        display.press("Return");
        ASSERT_TRUE(Eventually([&] { return Shows("selhero"); }));
        display.press("Down Return");
        display.type("Ann");
        display.click({350, 445}); // OK
        WaitForTheGame();
        place = WalkAndStop({120, 80});
        SaveAndQuit(program);
    }
    {
        Program program("duskhollow", display);
        LoadTheGame();
        EXPECT_GT(Likeness(display.capture(), place), SamePlace);
        place = WalkAndStop({520, 180});
        SaveAndQuit(program);
    }
    Program program("duskhollow-sdl1", display);
    LoadTheGame();
    EXPECT_GT(Likeness(display.capture(), place), SamePlace);
}

} // namespace
} // namespace vrk
