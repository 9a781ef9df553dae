// The fixture of tests that play a real program as a user would. Every step waits for what it needs to see, never for
// a time, so that a busy machine only makes it slower.
#pragma once

#include <filesystem>

#include <gtest/gtest.h>

#include "base/bytes.h"
#include "engine/pcx.h"
#include "support/folders.h"
#include "support/program.h"

namespace vrk {

using namespace test;

class ProgramTest : public testing::Test {
protected:
    // The pointer, the hero and the townsfolk make two looks at the same place differ a little.
    static constexpr double SamePlace = 0.95;

    static std::string Settings() { return ReadTextFile(ScratchFolder() + "kavroth.ini"); }

    // Not until the backdrop has faded in.
    bool Shows(const std::string &backdrop) const
    {
        return Likeness(display.capture(), ReadPicture(DataFolder() + "loose/ui_art/" + backdrop + ".pcx")) > 0.7;
    }

    void WaitFor(const std::string &backdrop) const
    {
        ASSERT_TRUE(Eventually([&] { return Shows(backdrop); })) << backdrop;
    }

    // On a first run the settings tell when the cinematics are over.
    void WaitForACinematic() const
    {
        const Screenshot black(ScreenWidth * ScreenHeight);
        EXPECT_TRUE(Eventually([&] { return Likeness(display.capture(), black) < 0.98; }));
        EXPECT_EQ(Settings().find("Intro=0"), std::string::npos) << "No cinematic was shown";
    }

    void SkipToTheMenu() const
    {
        ASSERT_TRUE(Eventually([&] {
            display.press("x"); // which ends a cinematic and the title, and means nothing to the menu
            return Shows("mainmenu");
        }));
    }

    void StartAsANewHero()
    {
        ASSERT_NO_FATAL_FAILURE(SkipToTheMenu());
        display.press("Return");
        ASSERT_NO_FATAL_FAILURE(WaitFor("selhero"));
        display.press("Down Return");
        display.awaitFrame(); // Letters are lost until there is a field for them.
        display.type("Ann");
        display.click({350, 445}); // OK
        WaitForTheGame();
    }

    void LoadTheGame()
    {
        ASSERT_NO_FATAL_FAILURE(SkipToTheMenu());
        display.click({320, 210}); // Single Player
        ASSERT_NO_FATAL_FAILURE(WaitFor("selhero"));
        display.press("Return Return");
        WaitForTheGame();
    }

    // Returns what the hero sees where he stops.
    Screenshot WalkAndStop(Point towards)
    {
        const Screenshot start = display.capture();
        display.click(towards);
        EXPECT_TRUE(Eventually([&] { return Likeness(display.capture(), start, View) < SamePlace; }))
            << "Nobody walked";
        Screenshot place;
        EXPECT_TRUE(Eventually([&] {
            place = display.capture();
            LetTicksPass(4);
            return Likeness(display.capture(), place, View) > SamePlace;
        }));
        return place;
    }

    void SaveAndQuit(Program &program)
    {
        const std::string path = ScratchFolder() + "single_0.sv";
        const std::string before = ReadTextFile(path);
        display.press("Escape Return");
        ASSERT_TRUE(Eventually([&] { return ReadTextFile(path) != before; }));
        ASSERT_NO_FATAL_FAILURE(WaitForTheGame());
        display.press("Escape Up Return");
        ASSERT_EQ(program.waitForExit(), 0) << program.output();
    }

    Display display;

private:
    static constexpr Rect View{0, 0, ScreenWidth, 352};

    static Screenshot ReadPicture(const std::string &path)
    {
        const PcxImage image = DecodePcx(AsBytes(ReadTextFile(path))).value();
        Screenshot shot;
        for (const uint8_t pixel : image.pixels)
            shot.push_back(image.palette[pixel].red << 16 | image.palette[pixel].green << 8
                           | image.palette[pixel].blue);
        return shot;
    }

    // Only a running game answers Print Screen. The picture that it saves must be what the display shows.
    void WaitForTheGame()
    {
        const std::string path = ScratchFolder() + "screen00.PCX";
        std::filesystem::remove(path);
        ASSERT_TRUE(Eventually([&] {
            display.press("Print sleep 0.5");
            return std::filesystem::exists(path);
        }));
        display.awaitFrame();
        EXPECT_TRUE(Eventually([&] { return Likeness(display.capture(), ReadPicture(path)) > SamePlace; }));
    }

    // A game that has stalled stands still too. But a frame that follows a tick's worth of time follows a tick.
    void LetTicksPass(int count)
    {
        while (count-- > 0) {
            display.press("x sleep 0.05");
            display.awaitFrame();
        }
    }
};

} // namespace vrk
