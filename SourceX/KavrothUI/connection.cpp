// The connection screen.

#include "KavrothUI/bitmap_text.h"
#include "KavrothUI/game_select.h"
#include "KavrothUI/screen.h"
#include "base/text.h"
#include "port/front_end.h"

namespace vrk {
namespace {

using enum UiFlag;

constexpr int LoopbackPlayers = 1;

// Set on OK and left false on Cancel, which is how ChooseProvider tells the two apart once the
// screen has ended.
bool connectionChosen;

// Having it makes a click move the focus rather than select.
void ProviderChoiceOnFocus(int) {}

void ProviderChoiceSelected(int provider)
{
    gameSelectProvider = provider;
    connectionChosen = true;
    UiEndScreen();
}

bool ChooseProvider()
{
    // Both strings are named locals because the elements keep bare c_str() pointers, which must
    // stay valid until UiRunScreen returns.
    const std::string playersLine = Format("Players Supported: %d", LoopbackPlayers);
    const std::string connectionDescription =
        UiWrapBitmapText("Play by yourself with no network exposure.", DescriptionWidth);
    UiElement elements[] = {
        UiBackdropElement(),
        UiLogoElement(),
        UiTitleElement("Multi Player Game"),
        {{35, 218, DescriptionWidth, 21}, {}, UiKindBitmapText{playersLine.c_str()}},
        {{35, 256, DescriptionWidth, 21}, {}, UiKindBitmapText{"Requirements:"}},
        {{35, 275, DescriptionWidth, 66}, {}, UiKindBitmapText{connectionDescription.c_str()}},
        {{30, 356, 220, 31}, {Font24, Centre}, UiKindBitmapText{"no gateway needed"}},
        UiHeadingElement({300, 211, 295, 33}, "Select Connection"),
        {{305, 256, 285, 26}, {Gold, Centre, Middle}, UiKindList{26, {{"Loopback", LoopbackProvider}}}},
        UiFootButton({299, 427, 140, 35}, "OK", UiActivateSelection, Middle),
        UiFootButton({454, 427, 140, 35}, "Cancel", UiActivateEscape, Middle),
    };

    // UiRunConnectionScreen comes back here after a failed connect, when the flag would still be
    // true from the previous choice.
    connectionChosen = false;
    UiLoadBackdrop("ui_art\\selconn.pcx");
    UiShowScreen({.elements = elements,
                  .onFocus = ProviderChoiceOnFocus,
                  .onSelect = ProviderChoiceSelected,
                  .onEscape = UiEndScreen});
    UiRunScreen();
    return connectionChosen;
}

} // namespace

// Offers the choice again after each failed connect, so false means that the player cancelled. The
// callback gets the provider that ProviderChoiceSelected stored in gameSelectProvider.
bool UiRunConnectionScreen(bool (*connect)(int provider))
{
    while (ChooseProvider()) {
        if (connect(gameSelectProvider))
            return true;
    }
    return false;
}

} // namespace vrk
