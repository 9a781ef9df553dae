/*
 * Runs one modal message in an event loop of its own. UiRunMessageDialog picks the route: a system
 * message when the window is not visible or a dialog is already open, otherwise the loop, drawn
 * over the given elements or over a Blackout. ShowDialog builds the frame, texts and OK button,
 * and RunUntilDismissed handles input and drawing until uiDialogDone is set, by a key or by the
 * button's callback.
 */
#include "KavrothUI/dialogs.h"

#include <algorithm>

#include "KavrothUI/builtin_art.h"
#include "KavrothUI/true_type.h"
#include "engine/palette.h"
#include "engine/viewport.h"
#include "port/front_end.h"
#include "port/messages.h"

namespace vrk {
namespace {

constexpr size_t MaxCaptionLength = 255;
constexpr size_t MaxTextLength = 1023;

// The frame's middle is at x 180 + 140 = 320, and the OK button, 110 wide at x 265, shares it.
constexpr Rect ShortFrame{180, 168, 280, 144};
constexpr Rect LongFrame{127, 100, 385, 280};
constexpr UiColour Yellow{255, 255, 0};

bool uiDialogOpen;
bool uiDialogDone;

// Blacks out whatever is on screen, menu or game, and brings it back when it goes.
class Blackout {
public:
    // The member initialisers have saved the old state by the time this body runs, so it is free
    // to overwrite the globals.
    Blackout()
    {
        UiLoadBackdrop("ui_art\\black.pcx");
        // The art may fail to load, and the dialog still needs a palette to take its colours from.
        if (!uiBackdrop.loaded())
            UiUsePalette(BuiltInPalette());
        outputPalette = {};
    }

    // The saved values go back before the palette is sent and the old pixels are presented, so
    // that the old picture returns with its own colours.
    ~Blackout()
    {
        uiBackdrop = std::move(backdrop_);
        uiFadeLevel = fadeLevel_;
        uiFadeStart = fadeStart_;
        loadedPalette = loaded_;
        gammaPalette = gamma_;
        outputPalette = output_;
        std::copy(pixels_.begin(), pixels_.end(), backBuffer);
        SendPaletteToScreen();
        BlitToOutput({0, 0}, ScreenInBuffer);
        PresentFrame();
        fullRedraw = true;
    }

    Blackout(const Blackout &) = delete;

private:
    // Moved, not copied: the old backdrop is parked here while uiBackdrop holds the black one.
    UiPicture backdrop_ = std::move(uiBackdrop);
    int fadeLevel_ = uiFadeLevel;
    std::optional<uint32_t> fadeStart_ = uiFadeStart;
    Palette loaded_ = loadedPalette;
    Palette gamma_ = gammaPalette;
    Palette output_ = outputPalette;
    std::vector<uint8_t> pixels_{backBuffer, backBuffer + BufferPitch *BufferRows};
};

void MessageDialogOnOk()
{
    uiDialogDone = true;
}

UiPicture LoadFrame(bool isLong, bool isError)
{
    if (isLong && isError)
        return MakeErrorFrame(LongFrame.width, LongFrame.height);
    return UiLoadKeyedArt(isLong    ? "ui_art\\lpopup.pcx"
                          : isError ? "ui_art\\srpopup.pcx"
                                    : "ui_art\\spopup.pcx",
                          1, ArtKey);
}

UiElement OkButton(Point position, const UiPicture &picture)
{
    return {{position.x, position.y, DialogButtonWidth, DialogButtonHeight},
            {},
            UiKindButton{&picture, {"OK"}, MessageDialogOnOk}};
}

// Taking the elements by value keeps button state and text renderings to this one dialog. Those in
// `behind` are drawn but get no input.
void RunUntilDismissed(std::vector<UiElement> elements, std::span<UiElement> behind)
{
    for (uiDialogDone = false; !uiDialogDone;) {
        // Stops at the event that dismisses the dialog, so later ones stay queued for whatever
        // runs next.
        for (UiEvent event; !uiDialogDone && UiPollEvent(event);) {
            if (event.isMouseButton())
                UiHandleMouseOnItems(event, elements);
            else
                uiDialogDone = event.dismisses();
        }
        UiClearScreen();
        UiDrawItems(behind);
        UiDrawItems(elements);
        UiDrawPointer();
        UiFadeInAndPresent();
    }
}

void ShowDialog(const std::string &caption, const std::string &text, bool isError, std::span<UiElement> behind)
{
    const TrueTypeScope font;
    const UiPicture frame = LoadFrame(!text.empty(), isError);
    const UiPicture button = MakeDialogButton();
    if (text.empty()) {
        RunUntilDismissed({{ShortFrame, {}, UiKindPicture{&frame}},
                           {{200, 211, 240, 80}, UiFlag::Centre, UiKindText{caption}},
                           OkButton({265, 265}, button)},
                          behind);
    } else {
        RunUntilDismissed({{LongFrame, {}, UiKindPicture{&frame}},
                           {{147, 110, 345, 20}, UiFlag::Centre, UiKindText{caption, Yellow}},
                           {{147, 141, 345, 190}, UiFlag::Centre, UiKindText{text}},
                           OkButton({264, 335}, button)},
                          behind);
    }
}

} // namespace

void UiRunMessageDialog(std::string_view caption, std::string_view text, bool isError, std::span<UiElement> behind)
{
    const std::string shownCaption(caption.substr(0, MaxCaptionLength));
    const std::string shownText(text.substr(0, MaxTextLength));
    if (!windowVisible || uiDialogOpen) {
        UiShowSystemMessage(shownCaption, shownText);
        return;
    }

    uiDialogOpen = true;
    // The dialog may cover an edit screen, so the typing state is remembered and put back
    // afterwards.
    const bool wasTyping = UiIsTextInputOn();
    UiSetTextInput(false);
    if (behind.empty()) {
        // Must exist before ShowDialog makes its art, since the frame and button take their
        // colours from the palette in use. It is destroyed at the end of this block, before text
        // input is restored.
        const Blackout blackout;
        ShowDialog(shownCaption, shownText, isError, {});
    } else {
        ShowDialog(shownCaption, shownText, isError, behind);
    }
    UiSetTextInput(wasTyping);
    uiDialogOpen = false;
}

void UiRunErrorDialog(std::string_view caption, std::string_view text, bool isError)
{
    UiRunMessageDialog(caption, text, isError);
}

} // namespace vrk
