// The title screen and the main menu.

#include "KavrothUI/screen.h"
#include "base/enum_array.h"
#include "port/clock.h"
#include "startup.h"
#include "world/sounds/sounds.h"

namespace vrk {
namespace {

// In the milliseconds of GetTicks, so seven seconds.
constexpr uint32_t TitleDuration = 7000;
constexpr uint32_t AttractSeconds = 30;

MainMenuResult mainMenuResult;

// Takes events off the queue up to the first press or menu action. Anything else, such as mere
// pointer movement, is dropped; what follows the skipping event stays queued for the menu.
bool IsTitleSkipped()
{
    for (UiEvent event; UiPollEvent(event);) {
        if (event.isPress() || event.action != MenuAction::None)
            return true;
    }
    return false;
}

void LeaveMainMenu(MainMenuResult result)
{
    mainMenuResult = result;
    UiEndScreen();
}

// The row values are the results themselves, so a plain cast turns the focus into the answer.
void MainMenuOnSelect(int value)
{
    LeaveMainMenu(static_cast<MainMenuResult>(value));
}

void MainMenuOnEscape()
{
    LeaveMainMenu(MainMenuResult::Exit);
}

// The focus moves by one at a time between SinglePlayer and Exit, so the results listed here must
// be consecutive numbers in this order. Five rows of 43 pixels fill the element's height of 215.
UiKindList MainMenuRows()
{
    return {43,
            {
                {"Single Player", ToInt(MainMenuResult::SinglePlayer)},
                {"Multi Player", ToInt(MainMenuResult::MultiPlayer)},
                {"Replay Intro", ToInt(MainMenuResult::ReplayIntro)},
                {"Show Credits", ToInt(MainMenuResult::ShowCredits)},
                {"Exit Kavroth", ToInt(MainMenuResult::Exit)},
            }};
}

} // namespace

void UiRunTitleScreen()
{
    UiLoadBackdrop("ui_art\\title.pcx");
    const UiPicture logo = UiLoadKeyedArt("ui_art\\logo.pcx", LogoFrames, ArtKey);
    UiElement elements[] = {
        UiBackdropElement(),
        {{0, 182, 0, 0}, UiFlag::Centre, UiKindPicture{.picture = &logo, .animated = true}},
        {{49, 410, 550, 26}, {UiFlag::Font24, UiFlag::Centre}, UiKindBitmapText{"Made by the Duskhollow project"}},
    };

    // The elapsed time is an unsigned difference, which stays right when the tick counter wraps.
    // The first frame is drawn before any check.
    const uint32_t start = GetTicks();
    do {
        UiClearScreen();
        UiDrawItems(elements);
        UiFadeInAndPresent();
    } while (!IsTitleSkipped() && GetTicks() - start < TitleDuration);

    UiCloseBackdrop();
    StartMenuMusic();
}

MainMenuResult UiRunMainMenu(std::string_view versionLine)
{
    // The element needs a terminated string that outlives the loop, and a view promises neither.
    const std::string version(versionLine);
    UiElement elements[] = {
        UiBackdropElement(),
        UiLogoElement(),
        {{64, 192, 510, 215}, {UiFlag::Font42, UiFlag::Gold, UiFlag::Centre}, MainMenuRows()},
        {{17, 444, 605, 21}, UiFlag::Font16, UiKindBitmapText{version.c_str()}},
    };

    UiLoadBackdrop("ui_art\\mainmenu.pcx");
    UiShowScreen({.elements = elements,
                  .focusedIndex = ToInt(MainMenuResult::SinglePlayer),
                  .listMin = ToInt(MainMenuResult::SinglePlayer),
                  .listMax = ToInt(MainMenuResult::Exit),
                  .focusWraps = true,
                  .onSelect = MainMenuOnSelect,
                  .onEscape = MainMenuOnEscape});
    // Must be set before the rearming, which computes the deadline from it.
    uiAttractSeconds = AttractSeconds;
    UiRearmAttractDeadline();
    while (UiIsScreenUp()) {
        UiPumpAndDraw();
        // The screen is tested again because the pump may just have ended it, and a timeout must
        // not overwrite the player's choice. The signed difference copes with a wrapping counter:
        // 16 ticks before the wrap, a deadline 10 ticks after it gives -26, which is not yet due.
        if (UiIsScreenUp() && static_cast<int32_t>(GetTicks() - uiAttractDeadline) >= 0)
            LeaveMainMenu(MainMenuResult::AttractTimeout);
    }
    UiCloseBackdrop();
    return mainMenuResult;
}

} // namespace vrk
