// The title screen, the main menu and the credits.

#include "KavrothUI/screen.h"
#include "engine/palette.h"
#include "port/clock.h"
#include "startup.h"
#include "support/sdl/sdl_test.h"

namespace vrk {
namespace {

using MenusTest = FrontEndTest;

// At namespace scope, so the callback can fill it without capturing anything.
std::vector<std::string> sounds;

TEST_F(MenusTest, TheTitleEndsOnAKeyOrAfterSevenSeconds)
{
    const uint32_t start = GetTicks();
    ThenPress(SDLK_x);
    UiRunTitleScreen();
    EXPECT_LT(GetTicks() - start, 100U);

    // The clock was read before the first title screen, so the 7050 below spans both runs, and
    // this skip stops short of the time-out.
    Then([] { SkipTime(6500); });
    UiRunTitleScreen();
    EXPECT_NEAR(GetTicks() - start, 7050, 50);
}

TEST_F(MenusTest, TheMainMenuAnswersKeysAndClicks)
{
    uiSoundCallback = [](std::string_view name) { sounds.emplace_back(name); };
    ThenPress(SDLK_UP);
    ThenPress(SDLK_PAGEDOWN); // already there: no sound
    ThenPress(SDLK_RETURN);
    EXPECT_EQ(UiRunMainMenu(""), MainMenuResult::Exit);
    EXPECT_EQ(sounds, (std::vector<std::string>{"sfx\\items\\titlemov.wav", "sfx\\items\\titlslct.wav"}));

    ThenPress(SDLK_TAB, 6);
    ThenPress(SDLK_KP_ENTER);
    EXPECT_EQ(UiRunMainMenu(""), MainMenuResult::MultiPlayer);
    // 192 + 3 * 43 = 321, three rows of 43 pixels below the entry at 192.
    ThenClick({320, 192 + 3 * 43});
    EXPECT_EQ(UiRunMainMenu(""), MainMenuResult::ShowCredits);
    ThenPress(SDLK_ESCAPE);
    EXPECT_EQ(UiRunMainMenu(""), MainMenuResult::Exit);
}

TEST_F(MenusTest, OnlyLettingGoOfAKeyPutsOffTheTimeOut)
{
    // The key event comes at 20 s. Pressing leaves the time-out at 30 s, while letting go starts
    // the 30 s again, which gives 50.
    for (const auto &[type, duration] : {std::pair{SDL_KEYDOWN, 30000}, std::pair{SDL_KEYUP, 50000}}) {
        const uint32_t start = GetTicks();
        Then([] { SkipTime(20000); });
        Then([type = type] { PushKeyEvent(type, SDLK_x); });
        // Stops 500 ms before the expected end, so the menu has to reach the time-out itself.
        Then([rest = duration - 20500] { SkipTime(rest); });
        EXPECT_EQ(UiRunMainMenu(""), MainMenuResult::AttractTimeout);
        EXPECT_NEAR(GetTicks() - start, duration, 100);
    }
}

TEST_F(MenusTest, EveryScreenFadesInEvenAfterOneThatWasCutShort)
{
    Then([] {});
    // Return arrives while the fade is still under way, which leaves it unfinished for the next
    // screen to deal with.
    Then([] { SkipTime(200); });
    ThenPress(SDLK_RETURN);
    UiRunMainMenu("");

    // Time spent between screens must not count towards the next fade: the level still has to
    // start low.
    SkipTime(5000);
    Then([] {});
    Then([] { EXPECT_LT(uiFadeLevel, 20); });
    Then([] { SkipTime(534); });
    Then([] { EXPECT_EQ(outputPalette[224], gammaPalette[224]); });
    ThenPress(SDLK_RETURN);
    UiRunMainMenu("");
}

TEST_F(MenusTest, ClosingTheWindowEndsTheProgram)
{
    // EXPECT_EXIT runs the menu in a child process, so the exit does not end the tests.
    PushEvent(SDL_QUIT);
    EXPECT_EXIT(UiRunMainMenu(""), testing::ExitedWithCode(0), "");
}

// The pixels that differ from the backdrop.
int InkIn(Rect area)
{
    int ink = 0;
    for (const Point pixel : PointsIn(area))
        ink += backBuffer[BufferOffset(ScreenToBuffer(pixel))] != uiBackdrop.at(pixel) ? 1 : 0;
    return ink;
}

TEST_F(MenusTest, TheCreditsScrollInsideTheirBandAndEndOnTime)
{
    const uint32_t start = GetTicks();
    // The text moves a pixel every 40 ms, so after 252 steps the first line has reached the top of
    // the band.
    Then([] { SkipTime(10080); });
    Then([] {
        EXPECT_GT(InkIn({31, 114, 200, 22}), 100);
        SkipTime(400);
    });
    // Ten pixels on, the first line straddles the band's upper edge, so any missing clipping would
    // leave ink above row 114.
    Then([] {
        EXPECT_EQ(InkIn({0, 0, 640, 114}) + InkIn({0, 365, 640, 115}), 0);
        SkipTime(399500);
    });
    UiRunCredits();
    EXPECT_NEAR(GetTicks() - start, (455 * 22 + 252) * 40, 50);
}

TEST_F(MenusTest, WithoutTheFontTheCreditsStillEnd)
{
    std::remove((ScratchFolder() + "LiberationSerif-Bold.ttf").c_str());
    Then([] { SkipTime(20000); });
    Then([] {
        EXPECT_EQ(InkIn({0, 0, 640, 480}), 0);
        // Leaves the clock at about 410 s, just short of the 410.48 s that the credits last;
        // returning at all is the test.
        SkipTime(390000);
    });
    UiRunCredits();
}

} // namespace
} // namespace vrk
