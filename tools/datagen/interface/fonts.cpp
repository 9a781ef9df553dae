// The three fonts of the game screen, fitted to the game's width tables, and the four sizes of the front end.
#include "base/text.h"
#include "core/formats.h"
#include "engine/panel_font.h"
#include "groups.h"
#include "paint/decor.h"

#include <algorithm>
#include <cmath>

namespace vrk::datagen {
namespace {

struct FontStyle {
    Typeface typeface;
    int size;
    int height; // of a frame
    int baseline;
    double narrowest = 0.68; // of the stretches that keep a letter's shape
};

// Of several that share a frame: the capital, or the plainest sign, which both have the lowest code.
char CharacterOfFrame(const BitmapFont &font, int frame)
{
    for (char character = ' '; character <= '~'; character++) {
        if (font.frame(character) == frame)
            return character;
    }
    return ' ';
}

// As wide as comes nearest to filling its place, without being stretched out of shape.
Glyph FittedGlyph(const Font &font, char character, int width, double narrowest)
{
    double stretch = 1.2;
    Glyph glyph = font.glyph(character, stretch);
    while (glyph.mask.width > width && stretch > narrowest) {
        stretch -= 0.02;
        glyph = font.glyph(character, stretch);
    }
    return glyph;
}

// The tables give the nought the room of an O. It fills that room but a tenth at each side, which keeps it nearer the
// width of the other digits, and a stroke across its middle tells it from the letter.
Glyph Nought(const Font &font, int width)
{
    constexpr double Widest = 1.8;
    double stretch = Widest;
    Glyph glyph = font.glyph('0', stretch);
    const int margin = std::max((width + 9) / 10, 1);
    while (glyph.mask.width > width - 2 * margin && stretch > 1) {
        stretch -= 0.02;
        glyph = font.glyph('0', stretch);
    }
    Mask &mask = glyph.mask;
    const double half = std::max(font.stem() * 0.3, 0.5);
    const double x0 = mask.width * 0.3, y0 = mask.height * 0.74, x1 = mask.width * 0.7, y1 = mask.height * 0.26;
    for (const Point p : PointsIn(mask.area())) {
        const double along = std::clamp(((p.x + 0.5 - x0) * (x1 - x0) + (p.y + 0.5 - y0) * (y1 - y0))
                                            / ((x1 - x0) * (x1 - x0) + (y1 - y0) * (y1 - y0)),
                                        0.0, 1.0);
        const double distance = std::hypot(p.x + 0.5 - (x0 + along * (x1 - x0)), p.y + 0.5 - (y0 + along * (y1 - y0)));
        mask[p] = std::max(mask[p], std::clamp(half + 0.5 - distance, 0.0, 1.0));
    }
    return glyph;
}

Bytes MakeGameFont(const BitmapFont &table, FontStyle style, const Ink &ink)
{
    const Font font(style.typeface, style.size);
    Frames frames;
    for (size_t frame = 1; frame < table.widths.size(); frame++) {
        const int width = std::min<int>(table.widths[frame], table.cellWidth - 2 * ink.outline);
        const char character = CharacterOfFrame(table, static_cast<int>(frame));
        const Glyph glyph =
            character == '0' ? Nought(font, width) : FittedGlyph(font, character, width, style.narrowest);
        const int spare = width - glyph.mask.width; // A J that is still too wide takes the gap after it too.
        const int top = std::min(style.baseline - glyph.ascent, style.height - glyph.mask.height);
        Image image(table.cellWidth, style.height);
        PaintMask(image, glyph.mask, {ink.outline + (spare < 0 ? spare + 1 : spare / 2), std::max(top, 0)}, ink);
        frames.push_back(image);
    }
    return EncodeCel(frames, FrameHeader::Without);
}

struct MenuFont {
    int points; // in its files' names
    FontStyle style;
    bool hasSilver;
};

constexpr MenuFont MenuFonts[] = {
    {16, {Typeface::Serif, 16, 19, 14}, true},
    {24, {Typeface::Serif, 22, 26, 19}, true},
    {30, {Typeface::Serif, 28, 33, 25}, true},
    {42, {Typeface::Serif, 37, 43, 33}, false},
};

constexpr int MenuGlyphs = 256;

Glyph MenuGlyph(const Font &font, int code)
{
    const bool printable = (code >= ' ' && code <= '~') || code >= 0xA0;
    Glyph glyph = font.glyph(printable ? static_cast<unsigned char>(code) : ' ');
    // The front end cuts each glyph off at its advance, which must therefore hold all of it and its shadow.
    glyph.left = std::max(glyph.left, 0);
    glyph.advance = std::max(glyph.advance, glyph.left + glyph.mask.width) + (code == ' ' ? 1 : 0);
    return glyph;
}

Bytes MakeWidthTable(FontStyle style)
{
    const Font font(style.typeface, style.size);
    Bytes widths;
    Append8(widths, MenuGlyph(font, ' ').advance);
    Append8(widths, style.height);
    for (int code = 0; code < MenuGlyphs; code++)
        Append8(widths, MenuGlyph(font, code).advance);
    return widths;
}

Bytes MakeGlyphSheet(FontStyle style, const Ink &ink)
{
    constexpr uint8_t ColourKey = 32;
    const Font font(style.typeface, style.size);
    Frames frames;
    for (int code = 0; code < MenuGlyphs; code++) {
        const Glyph glyph = MenuGlyph(font, code);
        frames.emplace_back(style.height, style.height);
        PaintMask(frames.back(), glyph.mask, {glyph.left, style.baseline - glyph.ascent}, ink);
    }
    return EncodePcx(Stacked(frames), CommonPalette(), ColourKey);
}

} // namespace

void AddFonts(Catalog &catalog)
{
    // The small font must be grey: the game makes its other colours by moving that ramp.
    catalog.add("CtrlPan\\SmalText.CEL", [] {
        return MakeGameFont(panelFont, {Typeface::Sans, 12, 11, 9, 0.84}, {ramp::Grey, 1, 0.93});
    });
    catalog.add("Data\\MedTextS.CEL", [] {
        return MakeGameFont(medFont, {Typeface::Serif, 21, 22, 17}, {ramp::Gold, 1, 0.82, 0, 1});
    });
    catalog.add("Data\\BigTGold.CEL", [] {
        return MakeGameFont(bigFont, {Typeface::Serif, 40, 45, 33}, {ramp::Gold, 1.05, 0.66, 0.16, 2});
    });

    for (const MenuFont &font : MenuFonts) {
        const FontStyle style = font.style;
        const double relief = font.points >= 30 ? 0.12 : 0;
        catalog.add(Format("ui_art\\font%d.bin", font.points), [=] { return MakeWidthTable(style); });
        catalog.add(Format("ui_art\\font%dg.pcx", font.points), [=] {
            return MakeGlyphSheet(style, {ramp::Gold, 1, 0.7, relief});
        });
        if (font.hasSilver)
            catalog.add(Format("ui_art\\font%ds.pcx", font.points), [=] {
                return MakeGlyphSheet(style, {ramp::Grey, 1, 0.82, relief});
            });
    }
}

} // namespace vrk::datagen
