// UTF-8 text in the TrueType font, which needs no game data and so can report its absence.
#pragma once

#include <optional>
#include <string>

#include "KavrothUI/art.h"
#include "KavrothUI/style.h"

namespace vrk {

// Without the font file, TrueType text is invisible.
void UiOpenTrueTypeFont();
void UiCloseTrueTypeFont();

// Keeps the font open while it lives, and leaves it as it was found.
class TrueTypeScope {
public:
    TrueTypeScope();
    ~TrueTypeScope();
    TrueTypeScope(const TrueTypeScope &) = delete;

private:
    bool wasOpen_;
};

// A mask for UiBlitMask, unloaded when there is nothing to show.
UiPicture RenderTrueTypeLine(const std::string &text);

// Breaks the text into lines of at most `wrapWidth` pixels, and aligns each of them.
UiPicture RenderWrappedTrueTypeText(const std::string &text, int wrapWidth, UiFlags alignment);

// Draws the text with a black shadow. `cache` keeps the rendering: reset it when the text changes.
void UiDrawTrueTypeText(const std::string &text, Rect rect, UiFlags flags, UiColour colour,
                        std::optional<UiPicture> &cache);

} // namespace vrk
