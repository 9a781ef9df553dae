/*
 * Draws text glyph by glyph from panelFontCel, recoloured through tables built at compile time.
 * The text functions all end in DrawPanelGlyphs, which places and clips; the centring ones only
 * work out an indent first. Functions that take screen positions convert them to the back buffer
 * once, before passing them on.
 */
#include "ui/panel_text.h"

#include <algorithm>

#include "engine/colour_ramps.h"
#include "engine/draw_sprite.h"
#include "port/video.h"
#include "ui/interface_art.h"

namespace vrk {
namespace {

// The glyphs are drawn in grey; a colour moves them onto another ramp, less its palest shades.
constexpr ColourTable TextTint(int ramp, int skippedShades)
{
    ColourTable table{};
    for (int index = 0; index < GreyRamp; index++)
        table[index] = static_cast<uint8_t>(index);
    // Shades pushed past the end of the ramp share its last entry: with two skipped, shade 0
    // becomes 2 and the last three shades come out alike.
    for (int shade = 0; shade < RampLength; shade++)
        table[GreyRamp + shade] = static_cast<uint8_t>(ramp + std::min(shade + skippedShades, RampLength - 1));
    return table;
}

constexpr ColourTable BlueText = TextTint(BlueRamp, 2);
constexpr ColourTable RedText = TextTint(RedRamp, 0);
constexpr ColourTable GoldText = TextTint(GoldRamp, 2);

} // namespace

void DrawPanelGlyph(Point position, int frame)
{
    DrawCel(position, panelFontCel, frame, panelFont.cellWidth);
}

void DrawPanelGlyphColoured(Point position, int frame, PanelTextColour colour)
{
    switch (colour) {
    case PanelTextColour::White:
        return DrawPanelGlyph(position, frame);
    case PanelTextColour::Blue:
        return DrawCelLit(position, panelFontCel, frame, panelFont.cellWidth, BlueText);
    case PanelTextColour::Red:
        return DrawCelLit(position, panelFontCel, frame, panelFont.cellWidth, RedText);
    default:
        return DrawCelLit(position, panelFontCel, frame, panelFont.cellWidth, GoldText);
    }
}

int DrawPanelGlyphs(Point position, std::string_view text, PanelTextColour colour, int maxWidth, int spacing)
{
    const int limit = position.x + maxWidth;
    for (const char character : text) {
        // The spacing counts towards the fit, and the position advances even past a glyph left
        // out, so the result spans the whole text. With a limit of 20 and steps of 10, a third
        // glyph is not drawn but the result is still 30 columns on.
        const int next = position.x + panelFont.width(character) + spacing;
        if (next <= limit)
            DrawPanelGlyphColoured(position, panelFont.frame(character), colour);
        position.x = next;
    }
    return position.x;
}

TextSpan DrawPanelGlyphsCentred(Point position, int boxWidth, std::string_view text, PanelTextColour colour,
                                int maxWidth, int spacing)
{
    const int indent = std::max(0, (boxWidth - panelFont.textWidth(text, spacing)) / 2);
    position.x += indent;
    // The limit counts from the box's left edge, so the indent comes off it: in a box of 257, a
    // text of 100 is indented by 78.
    return {position.x, DrawPanelGlyphs(position, text, colour, maxWidth - indent, spacing)};
}

void DrawPanelText(Point position, std::string_view text, PanelTextColour colour)
{
    DrawPanelGlyphs(ScreenToBuffer(position), text, colour);
}

void DrawPanelTextCentred(int left, int y, int right, std::string_view text, PanelTextColour colour)
{
    // Both end columns belong to the box, hence the one added.
    const int width = right - left + 1;
    DrawPanelGlyphsCentred(ScreenToBuffer({left, y}), width, text, colour, width - 1);
}

TextSpan DrawSidePanelLine(int line, std::string_view text, PanelTextColour colour)
{
    const int width = LeftTextBox.textWidth();
    return DrawPanelGlyphsCentred({LeftTextBox.textLeft(), TextLineRow(line)}, width, text, colour, width);
}

} // namespace vrk
