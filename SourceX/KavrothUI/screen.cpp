/*
 * Holds the one current screen in globals and turns input into focus moves and callbacks. Each
 * frame UiPumpAndDraw passes the queued events to Handle, which feeds the text field first and
 * then sends mouse buttons to the elements or the menu action to Perform. UiShowScreen replaces
 * the whole state at once, and UiEndScreen does so with an empty one, which is what stops the
 * loops. A callback may do either in the middle of an event, so code that runs after one cannot
 * count on the earlier state.
 */
#include "KavrothUI/screen.h"

#include <algorithm>
#include <cstring>

#include "base/text.h"
#include "port/clock.h"
#include "world/sounds/sounds.h"

namespace vrk {

int uiFocusedIndex;
int uiListMin;
int uiListMax;
const int *uiScrollPosition;
void (*uiFocusCallback)(int index);
void (*uiSoundCallback)(std::string_view fileName) = PlaySoundByName;
uint32_t uiAttractSeconds;
uint32_t uiAttractDeadline;

namespace {

// Views only: the arrays belong to whoever showed the screen and must last until it is replaced or
// ended.
std::span<UiElement> uiElements;
std::span<UiElement> uiElementsBehind;
bool uiFocusWraps;
int uiListViewport;
void (*uiSelectCallback)(int index);
void (*uiEscapeCallback)();
bool (*uiYesNoCallback)();

// The field that receives the typing; empty while there is none.
std::span<char> uiEditText;

// A field of spaces alone is as good as empty: a name of nothing shows as nothing.
bool IsBlank(std::span<const char> text)
{
    const auto end = std::find(text.begin(), text.end(), '\0');
    return TrimSpaces(std::string_view(text.begin(), end)).empty();
}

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
    // The place is read first, because the focus callback moves the scroll position during the
    // first move and the second move depends on that. With rows 0 to 9, six to a page, top 0 and
    // focus 2, page down goes to row 9, the top becomes 4, and the focus settles on 4 + 2 = 6.
    const int placeOnPage = uiFocusedIndex - *uiScrollPosition;
    UiMoveFocus(rowOnPage, false);
    UiMoveFocus(*uiScrollPosition + placeOnPage, false);
}

void Perform(MenuAction action)
{
    switch (action) {
    case MenuAction::Select:
        UiActivateSelection();
        break;
    case MenuAction::Back:
        // Checked here as well, since UiActivateEscape would play its sound and stop the typing
        // even with nowhere to go back to.
        if (uiEscapeCallback != nullptr)
            UiActivateEscape();
        break;
    case MenuAction::Delete:
        UiActivateYesNo();
        break;
    case MenuAction::Up:
        UiMoveFocus(uiFocusedIndex - 1, uiFocusWraps);
        break;
    case MenuAction::Down:
        UiMoveFocus(uiFocusedIndex + 1, uiFocusWraps);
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
    // The field holds one byte per character, so cutting the last byte erases exactly one
    // character.
    if (!event.erases)
        UiAppendUtf8ToEdit(event.text, uiEditText);
    else if (const size_t length = std::strlen(uiEditText.data()); length > 0)
        uiEditText[length - 1] = '\0';
}

void Handle(const UiEvent &event)
{
    if (event.showsActivity)
        UiRearmAttractDeadline();
    // Typing goes in before the action is performed, because selecting or going back closes the
    // field.
    if (!uiEditText.empty())
        Edit(event);
    if (event.isMouseButton())
        UiHandleMouseOnItems(event, uiElements);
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
    // The text must not be empty. All continuation bytes that follow are taken along, so a
    // three-byte character yields a single "?" and not three.
    const auto lead = static_cast<uint8_t>(text.front());
    size_t length = 1;
    while (lead >= 0x80 && length < text.size() && IsContinuationByte(text[length]))
        length++;
    const uint8_t last = text[length - 1];
    text.remove_prefix(length);

    // For example, C3 A9 gives C3 << 6 | 29, whose low byte is E9, the Latin-1 code of the same
    // letter.
    if (lead < 0x80)
        return static_cast<char>(lead);
    // U+0080..U+00FF are the two-byte sequences that start with one of these.
    return length == 2 && (lead == 0xC2 || lead == 0xC3) ? static_cast<char>(lead << 6 | (last & 0x3F)) : '?';
}

} // namespace

// Does not call onFocus for the starting row; a screen that needs it does so itself afterwards. If
// there are several edit fields, the last one gets the typing.
void UiShowScreen(const UiScreenState &screen)
{
    uiElements = screen.elements;
    uiElementsBehind = screen.behind;
    uiFocusedIndex = screen.focusedIndex;
    uiListMin = screen.listMin;
    uiListMax = screen.listMax;
    uiFocusWraps = screen.focusWraps;
    uiScrollPosition = screen.scrollPosition;
    uiListViewport = screen.listViewport;
    uiFocusCallback = screen.onFocus;
    uiSelectCallback = screen.onSelect;
    uiEscapeCallback = screen.onEscape;
    uiYesNoCallback = screen.onDelete;

    std::span<char> field;
    for (UiElement &element : screen.elements) {
        if (const auto *edit = std::get_if<UiKindEdit>(&element.content))
            field = edit->buffer;
    }
    SetEditTarget(field);
}

void UiEndScreen()
{
    UiShowScreen({});
}

bool UiIsScreenUp()
{
    return !uiElements.empty();
}

void UiRearmAttractDeadline()
{
    uiAttractDeadline = GetTicks() + uiAttractSeconds * 1000;
}

void UiPumpAndDraw()
{
    for (UiEvent event; UiIsScreenUp() && UiPollEvent(event);)
        Handle(event);
    // A callback may have ended the screen during the events, leaving nothing to draw.
    if (!UiIsScreenUp())
        return;

    if (!uiBackdrop.loaded())
        UiClearScreen();
    UiDrawItems(uiElementsBehind);
    UiDrawItems(uiElements);
    UiDrawPointer();
    UiFadeInAndPresent();
}

void UiRunScreen()
{
    while (UiIsScreenUp())
        UiPumpAndDraw();
    UiCloseBackdrop();
}

// Outside the list the move is ignored, or goes to the opposite end with wrap: in 0..2, index 3
// becomes 0. Moving to the focused row does nothing, not even the sound. The new index is stored
// before the callback runs.
void UiMoveFocus(int index, bool wrap)
{
    if (index < uiListMin || index > uiListMax) {
        if (!wrap)
            return;
        index = index < uiListMin ? uiListMax : uiListMin;
    }
    if (index == uiFocusedIndex)
        return;
    uiFocusedIndex = index;
    PlayMoveSound();
    if (uiFocusCallback != nullptr)
        uiFocusCallback(index);
}

void UiMoveFocusPage()
{
    const int *top = uiScrollPosition;
    // When the last row is already in view, or the list does not scroll, there is no page to turn
    // and the focus goes to the end.
    if (top == nullptr || *top + uiListViewport > uiListMax)
        UiMoveFocus(uiListMax, false);
    else
        TurnPage(std::min(uiListMin + *top + 2 * uiListViewport - 1, uiListMax));
}

void UiMoveFocusPageUp()
{
    const int *top = uiScrollPosition;
    if (top == nullptr || *top == 0)
        UiMoveFocus(uiListMin, false);
    else
        TurnPage(std::max(uiListMin + *top - uiListViewport, 0));
}

// A blank field refuses the selection and stays open for typing. Otherwise the field is closed
// before the callback, not after it, because the callback may show a screen with a field of its
// own.
void UiActivateSelection()
{
    PlaySelectSound();
    if (!uiEditText.empty() && IsBlank(uiEditText))
        return;
    SetEditTarget({});
    if (uiSelectCallback != nullptr)
        uiSelectCallback(uiFocusedIndex);
}

void UiActivateEscape()
{
    PlaySelectSound();
    SetEditTarget({});
    if (uiEscapeCallback != nullptr)
        uiEscapeCallback();
}

void UiActivateYesNo()
{
    // The callback goes first here, since a request it turns down is to stay silent.
    if (uiYesNoCallback != nullptr && uiYesNoCallback())
        PlaySelectSound();
}

void UiAppendUtf8ToEdit(std::string_view text, std::span<char> buffer)
{
    std::string edited = buffer.data();
    while (!text.empty()) {
        const char character = TakeAsLatin1(text);
        // Compared as unsigned, because where char is signed the accented letters are negative and
        // would be dropped as control characters.
        if (static_cast<uint8_t>(character) >= ' ')
            edited += character;
    }
    CopyText(buffer, edited);
}

} // namespace vrk
