// Drawing text in the small panel font. A position is the bottom-left corner of the first glyph.
#pragma once

#include <string_view>

#include "base/point.h"
#include "engine/panel_font.h"

namespace vrk {

// At a back-buffer position. Frame 0 draws nothing.
void DrawPanelGlyph(Point position, int frame);
void DrawPanelGlyphColoured(Point position, int frame, PanelTextColour colour);

constexpr int UnlimitedTextWidth = 1 << 16;

// At a back-buffer position, leaving out the glyphs that end beyond maxWidth. Returns the column after the text.
int DrawPanelGlyphs(Point position, std::string_view text, PanelTextColour colour, int maxWidth = UnlimitedTextWidth,
                    int spacing = 1);

// The back-buffer columns that a text spans.
struct TextSpan {
    int left;
    int right;
};

// The same, centred in a box of the given width; a wider text starts at its left edge. maxWidth counts from there.
TextSpan DrawPanelGlyphsCentred(Point position, int boxWidth, std::string_view text, PanelTextColour colour,
                                int maxWidth = UnlimitedTextWidth, int spacing = 1);

// At a screen position.
void DrawPanelText(Point position, std::string_view text, PanelTextColour colour);

// Centred in the screen columns left..right on screen row y.
void DrawPanelTextCentred(int left, int y, int right, std::string_view text, PanelTextColour colour);

// The back-buffer row of a text line of the side panels and the framed boxes.
constexpr int TextLineRow(int line)
{
    return 204 + 12 * line;
}

// Centred on one of the left side panel's text lines.
TextSpan DrawSidePanelLine(int line, std::string_view text, PanelTextColour colour);

} // namespace vrk
