// The progress dialog.

#include "KavrothUI/builtin_art.h"
#include "KavrothUI/elements.h"
#include "KavrothUI/true_type.h"
#include "engine/palette.h"
#include "port/front_end.h"

namespace vrk {
namespace {

constexpr int Complete = 100;
constexpr Point BarPosition{206, 220};
constexpr int BarWidth = 227;

// Only the message is passed in; the remaining pictures are made by their initialisers when the
// object is built, once per dialog rather than per frame.
struct ProgressArt {
    UiPicture message;
    UiPicture cancel = RenderTrueTypeLine("Cancel");
    UiPicture frame = UiLoadKeyedArt("ui_art\\spopup.pcx", 1, ArtKey);
    UiPicture barBackground = UiLoadArtFrames("ui_art\\prog_bg.pcx");
    UiPicture barFill = UiLoadArtFrames("ui_art\\prog_fil.pcx");
    UiPicture button = MakeDialogButton();
};

void DrawProgress(const ProgressArt &art, int percent)
{
    UiClearScreen();
    UiBlitArtFrame({0, 0}, uiBackdrop);
    UiBlitArtFrame({180, 168}, art.frame);
    UiBlitArtFrame(BarPosition, art.barBackground, 0, BarWidth);
    // The fill is cut to its share of the width, rounded down: 50 percent gives 50 * 227 / 100 =
    // 113 pixels.
    if (percent > 0)
        UiBlitArtFrame(BarPosition, art.barFill, 0, percent * BarWidth / Complete);
    UiBlitArtFrame({265, 267}, art.button);

    const uint8_t white = UiNearestColour(UiWhite);
    UiBlitMask({230, 176}, art.message, white);
    UiBlitMask({(ScreenWidth - art.cancel.width) / 2 - 1, 271}, art.cancel, white);
    UiDrawPointer();
    SetPaletteFade(FullBrightness);
}

// Any mouse button press counts, wherever the pointer is, not just one on the button.
bool IsCancelled()
{
    for (UiEvent event; UiPollEvent(event);) {
        if (event.kind == UiEvent::Kind::MouseDown || (event.kind == UiEvent::Kind::KeyDown && event.dismisses()))
            return true;
    }
    return false;
}

} // namespace

// Calls advance at least once, and redraws after each step. Completion is tested before
// cancellation, so input arriving with the last step cannot undo it.
bool UiRunProgressDialog(const char *text, int (*advance)())
{
    UiLoadBackdrop("ui_art\\black.pcx");
    // Declared before the art, whose text is rendered while the font is open.
    const TrueTypeScope font;
    const ProgressArt art{RenderTrueTypeLine(text)};

    int percent = 0;
    do {
        percent = advance();
        DrawProgress(art, percent);
    } while (percent < Complete && !IsCancelled());

    UiCloseBackdrop();
    return percent >= Complete;
}

} // namespace vrk
