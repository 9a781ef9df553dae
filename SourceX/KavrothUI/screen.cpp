#include "KavrothUI/screen.h"

#include <algorithm>
#include <cstring>

#include "base/text.h"
#include "port/clock.h"
#include "world/sounds/sounds.h"

namespace vrk {

UiScreenState uiScreen;
void (*uiSoundCallback)(std::string_view fileName) = PlaySoundByName;
uint32_t uiLastActivity;

namespace {

// The field that receives the typing; empty while there is none.
std::span<char> uiEditText;

void PlayMoveSound()
{
    uiSoundCallback("sfx\\items\\titlemov.wav");
}

void PlaySelectSound()
{
    uiSoundCallback("sfx\\items\\titlslct.wav");
}

void SetEditTarget(std::span<char> buffer)
{
    uiEditText = buffer;
    UiSetTextInput(!buffer.empty());
}

// Turns to the page that `rowOnPage` lies on, and keeps the focus at its place within the page.
void TurnPage(int rowOnPage)
{
    const int placeOnPage = uiScreen.focusedIndex - *uiScreen.scrollPosition;
    UiMoveFocus(rowOnPage, false);
    UiMoveFocus(*uiScreen.scrollPosition + placeOnPage, false);
}

void Perform(MenuAction action)
{
    switch (action) {
    case MenuAction::Select:
        UiActivateSelection();
        break;
    case MenuAction::Back:
        if (uiScreen.onEscape != nullptr)
            UiActivateEscape();
        break;
    case MenuAction::Delete:
        UiActivateYesNo();
        break;
    case MenuAction::Up:
        UiMoveFocus(uiScreen.focusedIndex - 1, uiScreen.focusWraps);
        break;
    case MenuAction::Down:
        UiMoveFocus(uiScreen.focusedIndex + 1, uiScreen.focusWraps);
        break;
    case MenuAction::PageUp:
        UiMoveFocusPageUp();
        break;
    case MenuAction::PageDown:
        UiMoveFocusPage();
        break;
    case MenuAction::None:
    case MenuAction::Left:
    case MenuAction::Right:
        break;
    }
}

void Edit(const UiEvent &event)
{
    if (!event.erases)
        UiAppendUtf8ToEdit(event.text, uiEditText);
    else if (const size_t length = std::strlen(uiEditText.data()); length > 0)
        uiEditText[length - 1] = '\0';
}

void Handle(const UiEvent &event)
{
    if (event.showsActivity)
        uiLastActivity = GetTicks();
    if (!uiEditText.empty())
        Edit(event);
    if (event.isMouseButton())
        UiHandleMouseOnItems(event, uiScreen.elements);
    else
        Perform(event.action);
}

bool IsContinuationByte(char byte)
{
    return (byte & 0xC0) == 0x80;
}

// Takes one character off the front of the text.
char TakeAsLatin1(std::string_view &text)
{
    const auto lead = static_cast<uint8_t>(text.front());
    size_t length = 1;
    while (lead >= 0x80 && length < text.size() && IsContinuationByte(text[length]))
        length++;
    const uint8_t last = text[length - 1];
    text.remove_prefix(length);

    if (lead < 0x80)
        return static_cast<char>(lead);
    // U+0080..U+00FF are the two-byte sequences that start with one of these.
    return length == 2 && (lead == 0xC2 || lead == 0xC3) ? static_cast<char>(lead << 6 | (last & 0x3F)) : '?';
}

} // namespace

void UiShowScreen(const UiScreenState &screen)
{
    uiScreen = screen;
    std::span<char> field;
    for (UiElement &element : screen.elements) {
        if (const auto *edit = std::get_if<UiEdit>(&element.content))
            field = edit->buffer;
    }
    SetEditTarget(field);
}

void UiEndScreen()
{
    UiShowScreen({});
}

void UiPumpAndDraw()
{
    for (UiEvent event; UiIsScreenUp() && UiPollEvent(event);)
        Handle(event);
    if (!UiIsScreenUp())
        return;

    if (!uiBackdrop.loaded())
        UiClearScreen();
    UiDrawItems(uiScreen.behind);
    UiDrawItems(uiScreen.elements);
    UiDrawPointer();
    UiFadeInAndPresent();
}

void UiRunScreen()
{
    while (UiIsScreenUp())
        UiPumpAndDraw();
    UiCloseBackdrop();
}

void UiMoveFocus(int index, bool wrap)
{
    if (index < uiScreen.listMin || index > uiScreen.listMax) {
        if (!wrap)
            return;
        index = index < uiScreen.listMin ? uiScreen.listMax : uiScreen.listMin;
    }
    if (index == uiScreen.focusedIndex)
        return;
    uiScreen.focusedIndex = index;
    PlayMoveSound();
    if (uiScreen.onFocus != nullptr)
        uiScreen.onFocus(index);
}

void UiMoveFocusPage()
{
    const int *top = uiScreen.scrollPosition;
    if (top == nullptr || *top + uiScreen.listViewport > uiScreen.listMax)
        UiMoveFocus(uiScreen.listMax, false);
    else
        TurnPage(std::min(uiScreen.listMin + *top + 2 * uiScreen.listViewport - 1, uiScreen.listMax));
}

void UiMoveFocusPageUp()
{
    const int *top = uiScreen.scrollPosition;
    if (top == nullptr || *top == 0)
        UiMoveFocus(uiScreen.listMin, false);
    else
        TurnPage(std::max(uiScreen.listMin + *top - uiScreen.listViewport, 0));
}

void UiActivateSelection()
{
    PlaySelectSound();
    if (!uiEditText.empty() && uiEditText.front() == '\0')
        return;
    SetEditTarget({});
    if (uiScreen.onSelect != nullptr)
        uiScreen.onSelect(uiScreen.focusedIndex);
}

void UiActivateEscape()
{
    PlaySelectSound();
    SetEditTarget({});
    if (uiScreen.onEscape != nullptr)
        uiScreen.onEscape();
}

void UiActivateYesNo()
{
    if (uiScreen.onDelete != nullptr && uiScreen.onDelete())
        PlaySelectSound();
}

void UiAppendUtf8ToEdit(std::string_view text, std::span<char> buffer)
{
    std::string edited = buffer.data();
    while (!text.empty()) {
        const char character = TakeAsLatin1(text);
        if (static_cast<uint8_t>(character) >= ' ')
            edited += character;
    }
    CopyText(buffer, edited);
}

} // namespace vrk
