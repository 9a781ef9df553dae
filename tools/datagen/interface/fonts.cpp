// The three fonts of the game screen, fitted to the game's width tables, and the four sizes of the front end.
#include "base/text.h"
#include "core/formats.h"
#include "engine/panel_font.h"
#include "groups.h"
#include "paint/decor.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>

namespace vrk::datagen {
namespace {

struct FontStyle {
    Typeface typeface;
    int size;
    int height; // of a frame
    int baseline;
    int overhang = 0; // columns of the gap after a letter that it may take, where the game leaves more than one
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

// How far the top of a letter's two halves part, in parts of its room: an A with steep sides fills its room as the
// letters beside it fill theirs, so that it does not stand apart from them.
double SpreadOf(char character)
{
    return character == 'A' ? 0.3 : 0;
}

// Without the columns at either side that are too faint to read, which would only push the letter's ink away from
// the edges of its room.
Glyph Trimmed(Glyph glyph)
{
    constexpr double Faint = 0.3;
    const Mask &mask = glyph.mask;
    const auto strongest = [&](int x) {
        double cover = 0;
        for (int y = 0; y < mask.height; y++)
            cover = std::max(cover, mask.get({x, y}));
        return cover;
    };
    int left = 0, right = mask.width;
    while (left < right && strongest(left) < Faint)
        left++;
    while (right > left && strongest(right - 1) < Faint)
        right--;
    Mask trimmed(right - left, mask.height);
    for (const Point p : PointsIn(trimmed.area()))
        trimmed[p] = mask.get(p + Point{left, 0});
    glyph.mask = trimmed;
    glyph.left += left;
    return glyph;
}

// How much of its ink lies in strong pixels rather than in faint edges.
double Sharpness(const Mask &mask)
{
    double ink = 0, squares = 0;
    for (const double cover : mask.cover) {
        ink += cover;
        squares += cover * cover;
    }
    return ink > 0 ? squares / ink : 0;
}

// As wide as comes nearest to filling its place. The table's rooms are wider than these letters are drawn, most of
// all for the Y, the U and the W, and a letter that does not fill its room leaves a gap in the word. One that is too
// wide even at the narrowest stretch that keeps its shape, such as a 1 with its flag, may take `overhang` columns of
// the gap after it. Past that it is made narrower still, as a J or a bracket of the small font is, since a letter
// that runs into the next one is worse.
Glyph FittedGlyph(const Font &font, char character, int width, int overhang, double scale)
{
    // Signs are not widened as far: the thin stroke of a slash would all but vanish.
    const double widest = std::isalnum(static_cast<unsigned char>(character)) != 0 ? 1.8 : 1.2;
    constexpr double Shapely = 0.68, Narrowest = 0.4, Step = 0.02;
    // A quarter of a pixel to one side may keep a stroke out of a column, or draw it in one column and not two.
    constexpr double Shifts[] = {0, 0.25, 0.5, 0.75};
    GlyphShape shape{.spread = SpreadOf(character) * width, .scale = scale};
    std::optional<Glyph> narrowest;
    for (shape.stretch = widest; shape.stretch >= Narrowest; shape.stretch -= Step) {
        const int room = width + (shape.stretch < Shapely ? overhang : 0);
        std::optional<Glyph> sharpest;
        for (const double shift : Shifts) {
            shape.shift = shift;
            const Glyph glyph = Trimmed(font.glyph(character, shape));
            if (glyph.mask.width <= room && (!sharpest || Sharpness(glyph.mask) > Sharpness(sharpest->mask)))
                sharpest = glyph;
            if (!narrowest || glyph.mask.width < narrowest->mask.width)
                narrowest = glyph;
        }
        if (sharpest)
            return *sharpest;
    }
    return *narrowest;
}

// The tables give the nought the room of an O. It fills that room but a tenth at each side, which keeps it nearer the
// width of the other digits, and a stroke across its middle tells it from the letter.
Glyph Nought(const Font &font, int width)
{
    constexpr double Widest = 1.8;
    double stretch = Widest;
    Glyph glyph = font.glyph('0', {.stretch = stretch});
    const int margin = std::max((width + 9) / 10, 1);
    while (glyph.mask.width > width - 2 * margin && stretch > 1) {
        stretch -= 0.02;
        glyph = font.glyph('0', {.stretch = stretch});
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
        // The outline may be cut off at the right of the frame, but not the letter.
        const int width = std::min<int>(table.widths[frame], table.cellWidth - ink.outline);
        const char character = CharacterOfFrame(table, static_cast<int>(frame));
        Glyph glyph = character == '0' ? Nought(font, width) : FittedGlyph(font, character, width, style.overhang, 1);
        // A bracket is taller than the small font's frames: it is drawn smaller, not cut off.
        if (glyph.mask.height > style.height) {
            const double scale = static_cast<double>(style.height) / glyph.mask.height;
            glyph = FittedGlyph(font, character, width, style.overhang, scale);
        }
        const int spare = width - glyph.mask.width; // less than nought where the letter overhangs its room
        const int top = std::min(style.baseline - glyph.ascent, style.height - glyph.mask.height);
        Image image(table.cellWidth, style.height);
        PaintMask(image, glyph.mask, {ink.outline + std::max(spare, 0) / 2, std::max(top, 0)}, ink);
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
        return MakeGameFont(panelFont, {Typeface::Sans, 12, 11, 9}, {ramp::Grey, 1, 0.93});
    });
    catalog.add("Data\\MedTextS.CEL", [] {
        return MakeGameFont(medFont, {Typeface::Serif, 21, 22, 17, 1}, {ramp::Gold, 1, 0.82, 0, 1});
    });
    catalog.add("Data\\BigTGold.CEL", [] {
        return MakeGameFont(bigFont, {Typeface::Serif, 40, 45, 33, 1}, {ramp::Gold, 1.05, 0.66, 0.16, 2});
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
