/*
 * Scrolls the credits up over a backdrop until the last line has left the band or the player
 * interrupts. UiRunCredits turns elapsed time into a pixel offset and DrawCredits places the lines
 * from it, so a slow frame skips pixels and does not delay the scroll. Rendered lines stay in a
 * small ring cache that lasts for one run.
 */
#include "KavrothUI/credits.h"

#include <algorithm>

#include "KavrothUI/events.h"
#include "KavrothUI/true_type.h"
#include "port/clock.h"
#include "startup.h"

namespace vrk {
namespace {

constexpr Rect Band{0, 114, ScreenWidth, 251};
constexpr int LineHeight = 22;
constexpr int VisibleLines = 12;
constexpr int LeftMargin = 31;
constexpr int Indent = 40;
constexpr uint32_t MillisecondsPerPixel = 40;
constexpr uint8_t TextColour = 224;
constexpr Point ShadowOffset{2, 2};

// A line of -1 matches no credit, so a fresh entry is rendered on its first use.
struct CreditLineImage {
    int line = -1;
    int x = 0;
    UiPicture mask;
};

// Line n is kept in entry n mod VisibleLines, so each is rendered once.
using CreditLineCache = std::array<CreditLineImage, VisibleLines>;

CreditLineImage RenderCreditLine(int line)
{
    const char *text = creditsTable[line];
    const bool indented = *text == '\t';
    return {line, indented ? LeftMargin + Indent : LeftMargin, RenderTrueTypeLine(indented ? text + 1 : text)};
}

// `offset` is how far the first line has risen above the top of the band.
void DrawCredits(int offset, CreditLineCache &cache)
{
    UiClearScreen();
    UiBlitArtFrame({0, 0}, uiBackdrop);
    const uint8_t shadow = UiNearestColour({});
    const int first = std::max(offset / LineHeight, 0);
    for (int line = first; line < std::min(first + VisibleLines, CreditLineCount); line++) {
        CreditLineImage &image = cache[line % VisibleLines];
        if (image.line != line)
            image = RenderCreditLine(line);
        const Point position{image.x, Band.y + line * LineHeight - offset};
        UiBlitMask(position + ShadowOffset, image.mask, shadow, Band);
        UiBlitMask(position, image.mask, TextColour, Band);
    }
}

bool IsInterrupted()
{
    for (UiEvent event; UiPollEvent(event);) {
        if (event.isPress() || event.dismisses())
            return true;
    }
    return false;
}

} // namespace

void UiRunCredits()
{
    UiLoadBackdrop("ui_art\\credits.pcx");
    const TrueTypeScope font;
    CreditLineCache cache;
    const uint32_t start = GetTicks();

    std::optional<int> drawnOffset;
    while (!IsInterrupted()) {
        const int offset = static_cast<int>((GetTicks() - start) / MillisecondsPerPixel) - (Band.height + 1);
        // At 455 * 22 = 10010 the last line has risen past the top of the band.
        if (offset >= CreditLineCount * LineHeight)
            break;
        if (drawnOffset != offset)
            DrawCredits(offset, cache);
        drawnOffset = offset;
        UiFadeInAndPresent();
    }
    UiCloseBackdrop();
}

} // namespace vrk
