/*
 * Draws the elements of front-end screens and routes mouse buttons to them. Both jobs use
 * std::visit to pick an overload by the element's kind: Draw for the picture, Click for the input.
 * List and scroll bar keep no position of their own but read and move the screen's shared focus,
 * uiFocusedIndex. A left-button event goes through OfferClick first, and a release then goes
 * through LetGo, which raises whatever was held down.
 */
#include "KavrothUI/elements.h"

#include <algorithm>

#include "KavrothUI/bitmap_text.h"
#include "KavrothUI/screen.h"
#include "KavrothUI/true_type.h"
#include "base/enum_array.h"

namespace vrk {
namespace {

constexpr int ScrollBarWidth = 25;
constexpr int ThumbInset = 3;

// Room for the focus markers at both ends of an edit field.
constexpr int EditMargin = 43;

// The order is that of the frames in the arrows picture, as the value is used directly as the
// frame number.
enum class ArrowFrame : uint8_t { UpPressed, Up, DownPressed, Down };

// Set by a press on an arrow and cleared by LetGo on release. They are shared, not kept per scroll
// bar.
bool uiScrollUpPressed;
bool uiScrollDownPressed;

struct ScrollBarLayout {
    int trackTop;
    int trackBottom;
    int thumbTop;
    int thumbBottom;
};

// Works out where the parts lie, for drawing and for clicks alike, so that a click hits what is
// seen. With a track from 100 to 300, a thumb 20 high and focus 5 in a range of 0 to 10, travel is
// 180 and the thumb starts at 100 + 180 * 5 / 10 = 190.
ScrollBarLayout LayOut(Rect rect, const UiKindScrollBar &bar)
{
    const int trackTop = rect.y + bar.arrows->frameHeight;
    const int trackBottom = rect.y + rect.height - bar.arrows->frameHeight;
    const int travel = trackBottom - trackTop - bar.thumb->frameHeight;
    // A list with one entry has a range of 0, which would otherwise divide by zero.
    const int range = std::max(uiListMax - uiListMin, 1);
    const int thumbTop = trackTop + travel * (uiFocusedIndex - uiListMin) / range;
    return {trackTop, trackBottom, thumbTop, thumbTop + bar.thumb->frameHeight};
}

void Draw(Rect rect, UiFlags flags, UiKindText &text)
{
    UiDrawTrueTypeText(text.text, rect, flags, text.colour, text.rendering);
}

void Draw(Rect rect, UiFlags flags, const UiKindBitmapText &text)
{
    UiDrawBitmapText(text.text, rect, flags);
}

void Draw(Rect rect, UiFlags flags, const UiKindBitmapButton &button)
{
    UiDrawBitmapText(button.text, rect, flags);
}

void Draw(Rect rect, UiFlags flags, const UiKindPicture &image)
{
    const UiPicture &picture = *image.picture;
    Point position = rect.origin();
    if (flags.has(UiFlag::Centre))
        position.x += ((rect.width != 0 ? rect.width : ScreenWidth) - picture.width) / 2;
    if (image.animated)
        UiBlitArtFrame(position, picture, picture.animationFrame());
    else
        UiBlitArtFrame(position, picture, image.frame, rect.width);
}

void Draw(Rect rect, UiFlags, UiKindButton &button)
{
    UiBlitArtFrame(rect.origin(), *button.picture, button.pressed ? 1 : 0, rect.width, rect.height);
    // A released caption sits one pixel higher, so it seems to sink with the button. The rect is a
    // copy, so the element does not move.
    if (!button.pressed)
        rect.y--;
    Draw(rect, {UiFlag::Centre, UiFlag::Middle}, button.caption);
}

void Draw(Rect rect, UiFlags flags, const UiKindList &list)
{
    Rect row{rect.x, rect.y, rect.width, list.rowHeight};
    for (const UiChoice &choice : list.rows) {
        // The focus is compared with the row's value, not with its place in the list.
        if (choice.value == uiFocusedIndex)
            UiDrawFocusMarkers(row);
        UiDrawBitmapText(choice.text, row, flags);
        row.y += list.rowHeight;
    }
}

void Draw(Rect rect, UiFlags, const UiKindScrollBar &bar)
{
    const ScrollBarLayout layout = LayOut(rect, bar);
    // Tiles the background down the track, passing the height that is left so that the last tile
    // does not run over the lower arrow. The step is the frame height, which must be above zero
    // for the loop to end.
    for (int y = layout.trackTop; bar.background->loaded() && y < layout.trackBottom; y += bar.background->frameHeight)
        UiBlitArtFrame({rect.x, y}, *bar.background, 0, ScrollBarWidth, layout.trackBottom - y);

    const ArrowFrame up = uiScrollUpPressed ? ArrowFrame::UpPressed : ArrowFrame::Up;
    const ArrowFrame down = uiScrollDownPressed ? ArrowFrame::DownPressed : ArrowFrame::Down;
    UiBlitArtFrame(rect.origin(), *bar.arrows, ToInt(up), ScrollBarWidth);
    UiBlitArtFrame({rect.x, layout.trackBottom}, *bar.arrows, ToInt(down), ScrollBarWidth);
    UiBlitArtFrame({rect.x + ThumbInset, layout.thumbTop}, *bar.thumb);
}

void Draw(Rect rect, UiFlags flags, const UiKindEdit &edit)
{
    UiDrawFocusMarkers(rect);
    // A field 285 wide leaves 285 - 2 * 43 = 199 pixels for the text.
    UiDrawBitmapText(edit.buffer.data(), {rect.x + EditMargin, rect.y + 1, rect.width - 2 * EditMargin, rect.height},
                     flags, true);
}

// Each Click gets a left-button event inside the element, and says whether it took it. An action may replace the
// screen, so nothing touches the element after one.

bool IsDown(const UiEvent &event)
{
    return event.kind == UiEvent::Kind::MouseDown;
}

// Catches the kinds that have no Click of their own, as an exact non-template overload is
// preferred. A new overload must be declared above OfferClick, or this one is chosen for it
// silently.
template <class Inert> bool Click(const UiEvent &, Rect, Inert &)
{
    return false;
}

// A press just lowers the button; the action waits for a release inside it.
bool Click(const UiEvent &event, Rect, UiKindButton &button)
{
    if (IsDown(event))
        button.pressed = true;
    else
        button.action();
    return true;
}

// This kind has no lowered state, so it acts on the press and leaves the release to others.
bool Click(const UiEvent &event, Rect, UiKindBitmapButton &button)
{
    if (!IsDown(event))
        return false;
    button.action();
    return true;
}

bool Click(const UiEvent &event, Rect rect, UiKindList &list)
{
    // With the list at y 255 and rows of 26, a click at y 290 gives 35 / 26 = 1, the second row.
    // The element may be taller than its rows, hence the upper check.
    const int row = (event.position.y - rect.y) / list.rowHeight;
    if (!IsDown(event) || row >= std::ssize(list.rows))
        return false;
    const int value = list.rows[row].value;
    // Without a focus callback one click selects. With one, a click on another row moves the focus
    // there, and the focused row needs a double click.
    if (uiFocusCallback == nullptr) {
        // UiActivateSelection is given no value, so the focus has to be on the clicked row first.
        uiFocusedIndex = value;
        UiActivateSelection();
    } else if (value != uiFocusedIndex) {
        UiMoveFocus(value, false);
    } else if (event.doubleClick) {
        UiActivateSelection();
    }
    return true;
}

bool Click(const UiEvent &event, Rect rect, UiKindScrollBar &bar)
{
    // The element may be wider than the bar, which takes up just its leftmost 25 pixels.
    if (event.position.x >= rect.x + ScrollBarWidth)
        return false;
    const ScrollBarLayout layout = LayOut(rect, bar);
    const int y = event.position.y;
    const bool onUpArrow = y < layout.trackTop;
    const bool onDownArrow = y >= layout.trackBottom;

    // An arrow steps on release, and then just when the press was on the same arrow.
    if (!IsDown(event)) {
        if (onUpArrow && uiScrollUpPressed)
            UiMoveFocus(uiFocusedIndex - 1, false);
        else if (onDownArrow && uiScrollDownPressed)
            UiMoveFocus(uiFocusedIndex + 1, false);
    } else if (onUpArrow || onDownArrow) {
        // A press on the track moves a page towards the pointer, while one on the thumb itself is
        // taken but moves nothing.
        uiScrollUpPressed = onUpArrow;
        uiScrollDownPressed = onDownArrow;
    } else if (y < layout.thumbTop) {
        UiMoveFocusPageUp();
    } else if (y >= layout.thumbBottom) {
        UiMoveFocusPage();
    }
    return true;
}

// The first element that takes the event ends the search, so where elements overlap, the earlier
// one has the first chance.
bool OfferClick(const UiEvent &event, std::span<UiElement> elements)
{
    for (UiElement &element : elements) {
        if (element.flags.hasAny({UiFlag::Hidden, UiFlag::Disabled}) || !element.rect.contains(event.position))
            continue;
        if (std::visit([&](auto &content) { return Click(event, element.rect, content); }, element.content))
            return true;
    }
    return false;
}

// Runs on a release anywhere, so a button whose press was dragged off it does not stay down.
void LetGo(std::span<UiElement> elements)
{
    uiScrollUpPressed = uiScrollDownPressed = false;
    for (UiElement &element : elements) {
        if (auto *button = std::get_if<UiKindButton>(&element.content))
            button->pressed = false;
    }
}

} // namespace

UiElement UiBackdropElement()
{
    // Points at the global picture, so the element shows whichever backdrop is loaded when it is
    // drawn.
    return {{0, 0, ScreenWidth, ScreenHeight}, {}, UiKindPicture{&uiBackdrop}};
}

UiElement UiLogoElement()
{
    return {{}, UiFlag::Centre, UiKindPicture{.picture = &uiSmallLogo, .animated = true}};
}

UiElement UiTitleElement(const char *title)
{
    return UiHeadingElement({24, 161, 590, 35}, title);
}

UiElement UiHeadingElement(Rect rect, const char *text)
{
    return {rect, {UiFlag::Font30, UiFlag::Centre}, UiKindBitmapText{text}};
}

UiElement UiFootButton(Rect rect, const char *text, void (*action)(), UiFlags moreFlags)
{
    return {rect, moreFlags | UiFlags{UiFlag::Font30, UiFlag::Gold, UiFlag::Centre}, UiKindBitmapButton{text, action}};
}

// Hidden elements are skipped, but Disabled ones are still drawn; they just take no clicks.
void UiDrawItem(UiElement &element)
{
    if (!element.flags.has(UiFlag::Hidden))
        std::visit([&](auto &content) { Draw(element.rect, element.flags, content); }, element.content);
}

void UiDrawItems(std::span<UiElement> elements)
{
    for (UiElement &element : elements)
        UiDrawItem(element);
}

bool UiHandleMouseOnItems(const UiEvent &event, std::span<UiElement> elements)
{
    if (!event.leftButton)
        return false;
    // The click must be offered before LetGo, because the scroll bar checks on release the same
    // pressed flags that LetGo clears.
    const bool taken = OfferClick(event, elements);
    if (!IsDown(event))
        LetGo(elements);
    return taken;
}

} // namespace vrk
