/*
 * Runs the message and progress dialogs with scripted input and judges them by the pixels on the
 * display. A dialog call does not return until it is closed, so the Then steps are queued before
 * it and carried out while it is open. The tests also check that a dialog gives back the palettes
 * and picture it covered, how text is wrapped, and that a bad font file ends the program.
 */
#include "KavrothUI/dialogs.h"

#include "KavrothUI/bitmap_text.h"
#include "engine/palette.h"
#include "host/host.h"
#include "port/front_end.h"
#include "support/sdl/sdl_test.h"

namespace vrk {
namespace {

using DialogsTest = FrontEndTest;

constexpr Rect CaptionArea{147, 110, 345, 20};
constexpr Rect TextArea{147, 141, 345, 190};

int CountOnDisplay(Rect area, bool (*matches)(int red, int green, int blue))
{
    int count = 0;
    for (const Point pixel : PointsIn(area)) {
        // The pixel is 0xRRGGBB with nothing above the red, so red needs no mask.
        const uint32_t colour = OutputPixel(pixel);
        count += matches(colour >> 16, colour >> 8 & 0xFF, colour & 0xFF) ? 1 : 0;
    }
    return count;
}

bool IsWhite(int red, int green, int blue)
{
    return red > 200 && green > 200 && blue > 200;
}

bool IsYellow(int red, int green, int blue)
{
    return red > 200 && green > 180 && blue < 120;
}

void ThenLookAfterTheFade(std::function<void()> look)
{
    Then([] {});
    // Text can only be judged at full brightness, so this skips past the dialog's fade before
    // looking.
    Then([] { SkipTime(600); });
    Then(std::move(look));
}

TEST_F(DialogsTest, AnErrorIsReadableWithAndWithoutTheGamesData)
{
    // The list holds copies, so assigning looseFileRoot below does not change what root refers to.
    // The second root is the scratch folder, without the game's data.
    for (const std::string &root : {looseFileRoot, ScratchFolder()}) {
        looseFileRoot = root;
        ThenLookAfterTheFade([] {
            EXPECT_GT(CountOnDisplay(CaptionArea, IsYellow), 100);
            EXPECT_GT(CountOnDisplay(TextArea, IsWhite), 1000);
            // The upper limit, out of 345 * 190 = 65550 pixels, makes sure that the white is text
            // and not a blank white area.
            EXPECT_LT(CountOnDisplay(TextArea, IsWhite), 10000);
        });
        ThenClick({300, 345});
        UiRunErrorDialog("Data File Error", "Unable to open kavrdat.mpq.\n\nMake sure that it is in the game folder "
                                            "and that the file name is in all lowercase.");
    }
}

TEST_F(DialogsTest, ARunningGameGetsItsColoursAndPictureBack)
{
    // Three different values, so that restoring one palette from another would be noticed.
    loadedPalette[5] = {1, 1, 1};
    gammaPalette[5] = {2, 2, 2};
    outputPalette[5] = {3, 3, 3};
    backBuffer[BufferOffset(ScreenToBuffer({320, 240}))] = 5;
    ThenPress(SDLK_ESCAPE);
    UiRunErrorDialog("Out of Disk Space", "Text");
    EXPECT_EQ(loadedPalette[5].red, 1);
    EXPECT_EQ(gammaPalette[5].red, 2);
    // Colour 5 of the old picture, shown through outputPalette.
    EXPECT_EQ(OutputPixel({320, 240}), 0x030303U);
    EXPECT_FALSE(uiBackdrop.loaded());
}

TEST_F(DialogsTest, ItStaysWhenTheButtonIsLetGoElsewhereAndASecondOneGoesToTheSystem)
{
    Then([] {
        // Pressed on the button but let go far from it, which must not count as a click.
        PushMouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, {300, 275});
        PushMouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, {10, 10});
    });
    Then([] {
        // Runs only if the first dialog is still open. The second one does not show itself but
        // writes to stderr and returns at once.
        testing::internal::CaptureStderr();
        UiRunErrorDialog("Nested", "");
        EXPECT_NE(testing::internal::GetCapturedStderr().find("Nested"), std::string::npos);
    });
    ThenPress(SDLK_RETURN);
    UiRunErrorDialog("First", "");
}

// Global because the progress callback is a lambda without captures. Four calls take it from 0 to
// 100.
int percent;

TEST_F(DialogsTest, TheProgressDialogShowsItsTextAndEndsWhenFullOrCancelled)
{
    Then([] { EXPECT_GT(CountOnDisplay({230, 176, 200, 22}, IsWhite), 300); });
    EXPECT_TRUE(UiRunProgressDialog("Waiting for game data...", [] { return percent += 25; }));
    EXPECT_EQ(percent, 100);
    ThenClick({1, 1});
    // The callback stays at 50, so only the click can end this dialog.
    EXPECT_FALSE(UiRunProgressDialog("Waiting for game data...", [] { return 50; }));
}

TEST_F(DialogsTest, DescriptionsBreakAtTheLastSpaceThatFits)
{
    // The width is exactly that of "aa aa", so a line that just fits must not be broken.
    const int width = UiBitmapTextWidth("aa aa", {});
    EXPECT_EQ(UiWrapBitmapText("aa aa aa aa aa", width), "aa aa\naa aa\naa");
    // Line breaks in the text are kept, and a word wider than the line gets one to itself without
    // being split.
    EXPECT_EQ(UiWrapBitmapText("aa\naa aa aaaaaaaaa aa", width), "aa\naa aa\naaaaaaaaa\naa");
}

TEST_F(DialogsTest, AShortWidthTableIsADataFileError)
{
    looseFileRoot = ScratchFolder();
    WriteDataFile("ui_art/font16.bin", Bytes(257, 8));
    // Without a visible window the message goes to stderr, where EXPECT_EXIT can match it.
    windowVisible = false;
    EXPECT_EXIT(UiLoadBitmapFonts(), testing::ExitedWithCode(1), "Data File Error.*font16.bin");
}

} // namespace
} // namespace vrk
