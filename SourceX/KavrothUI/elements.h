// What front-end screens are made of. Elements point at texts and pictures that their screen owns.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "KavrothUI/art.h"
#include "KavrothUI/events.h"
#include "KavrothUI/style.h"

namespace vrk {

constexpr UiColour UiWhite{243, 243, 243};

// TrueType text, wrapped to the element's width.
struct UiKindText {
    std::string text;
    UiColour colour = UiWhite;
    std::optional<UiPicture> rendering;
};

struct UiKindBitmapText {
    const char *text;
};

struct UiKindBitmapButton {
    const char *text;
    void (*action)();
};

// Centred in an element without a width, it is centred on the screen.
struct UiKindPicture {
    const UiPicture *picture;
    bool animated = false;
    int frame = 0;
};

struct UiKindButton {
    const UiPicture *picture; // released, then pressed
    UiKindText caption;
    void (*action)();
    bool pressed = false;
};

struct UiChoice {
    const char *text;
    int value;
};

struct UiKindList {
    int rowHeight;
    std::vector<UiChoice> rows;
};

// It shows the screen's focus within its range.
struct UiKindScrollBar {
    const UiPicture *background;
    const UiPicture *thumb;
    const UiPicture *arrows;
};

struct UiKindEdit {
    std::span<char> buffer; // Latin-1, with its terminator
};

using UiElementKind = std::variant<UiKindText, UiKindBitmapText, UiKindBitmapButton, UiKindPicture, UiKindButton,
                                   UiKindList, UiKindScrollBar, UiKindEdit>;

struct UiElement {
    Rect rect;
    UiFlags flags;
    UiElementKind content;

    template <class Kind> Kind &as() { return std::get<Kind>(content); }
};

// Every screen opens with these.
UiElement UiBackdropElement();
UiElement UiLogoElement();
UiElement UiTitleElement(const char *title);

// A 30-point heading, and the buttons at the foot of a screen.
UiElement UiHeadingElement(Rect rect, const char *text);
UiElement UiFootButton(Rect rect, const char *text, void (*action)(), UiFlags moreFlags = {});

void UiDrawItem(UiElement &element);
void UiDrawItems(std::span<UiElement> elements);

// Offers a mouse button event to the elements in turn. True when one took it.
bool UiHandleMouseOnItems(const UiEvent &event, std::span<UiElement> elements);

} // namespace vrk
