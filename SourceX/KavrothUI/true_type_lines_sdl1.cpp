// SDL_ttf 2.0 puts each letter's monochrome bitmap at the floor of the outline's left edge and below the floor of its
// top, while the FreeType beneath it rounds the bitmap's edges: a letter whose outline begins left of a pixel's middle,
// such as r, t and the stems of E or F, lands a pixel to the left of its own ink, opening a gap after it. And the
// library of the SDL 2 program kerns the font's pairs even with kerning turned off. So this program has FreeType set
// its letters: each bitmap where FreeType made it, the pen moved by the hinted advance and the font's kerning.
#include "KavrothUI/true_type_lines.h"

#include <algorithm>
#include <cstdio>
#include <string_view>
#include <vector>

#include <ft2build.h>
#include FT_FREETYPE_H

namespace vrk {
namespace {

FT_Library library;
FT_Face face;

constexpr char32_t Replacement = 0xFFFD;

// Takes one code point off the front of `text`. A byte that begins no well-formed sequence stands for the replacement.
char32_t TakeCodePoint(std::string_view &text)
{
    const auto lead = static_cast<uint8_t>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80)
        return lead;
    int following = 0;
    char32_t codePoint = 0;
    char32_t least = 0;
    if ((lead & 0xE0) == 0xC0) {
        following = 1, codePoint = lead & 0x1F, least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        following = 2, codePoint = lead & 0x0F, least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        following = 3, codePoint = lead & 0x07, least = 0x10000;
    } else {
        return Replacement;
    }
    for (int i = 0; i < following; i++) {
        if (text.empty() || (static_cast<uint8_t>(text.front()) & 0xC0) != 0x80)
            return Replacement;
        codePoint = codePoint << 6 | (static_cast<uint8_t>(text.front()) & 0x3F);
        text.remove_prefix(1);
    }
    const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
    return codePoint < least || codePoint > 0x10FFFF || surrogate ? Replacement : codePoint;
}

struct PlacedLetter {
    Point position; // of the bitmap's top left corner, the baseline being at the font's ascent
    int width;
    int rows;
    std::vector<uint8_t> ink; // a byte a pixel
};

struct LaidOutLine {
    std::vector<PlacedLetter> letters;
    int left = 0;  // 0, or where a letter reaches before the pen's start
    int right = 0; // the farthest of the pen and the ink
    int bottom = 0;
};

// FreeType's pen counts 64ths of a pixel.
constexpr int PenPixel(FT_Pos pen)
{
    return static_cast<int>(pen >> 6);
}

PlacedLetter RenderedLetter(const FT_GlyphSlot slot, Point penPixel, int ascent)
{
    const FT_Bitmap &bitmap = slot->bitmap;
    PlacedLetter letter{{penPixel.x + slot->bitmap_left, ascent - slot->bitmap_top},
                        static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows), {}};
    letter.ink.resize(static_cast<size_t>(letter.width) * letter.rows);
    for (int y = 0; y < letter.rows; y++) {
        const uint8_t *row = bitmap.buffer + static_cast<ptrdiff_t>(y) * bitmap.pitch;
        for (int x = 0; x < letter.width; x++)
            letter.ink[y * letter.width + x] = (row[x / 8] >> (7 - x % 8)) & 1;
    }
    return letter;
}

LaidOutLine LayOut(TTF_Font &font, const std::string &text)
{
    LaidOutLine line;
    if (face == nullptr)
        return line;
    const int ascent = TTF_FontAscent(&font);
    line.bottom = TrueTypeFontHeight(font);
    FT_Pos pen = 0;
    FT_UInt previous = 0;
    for (std::string_view rest = text; !rest.empty();) {
        const FT_UInt glyph = FT_Get_Char_Index(face, TakeCodePoint(rest));
        if (previous != 0 && FT_HAS_KERNING(face)) {
            FT_Vector kerning{};
            if (FT_Get_Kerning(face, previous, glyph, FT_KERNING_UNFITTED, &kerning) == 0)
                pen += kerning.x;
        }
        previous = glyph;
        if (FT_Load_Glyph(face, glyph, FT_LOAD_DEFAULT | FT_LOAD_TARGET_MONO) != 0
            || FT_Render_Glyph(face->glyph, FT_RENDER_MODE_MONO) != 0)
            continue;
        PlacedLetter letter = RenderedLetter(face->glyph, {PenPixel(pen), 0}, ascent);
        pen += face->glyph->advance.x;
        line.left = std::min(line.left, letter.position.x);
        line.right = std::max({line.right, letter.position.x + letter.width, PenPixel(pen)});
        line.bottom = std::max(line.bottom, letter.position.y + letter.rows);
        line.letters.push_back(std::move(letter));
    }
    return line;
}

} // namespace

bool StartSettingLines(TTF_Font & /*font*/, const std::string &path, int points)
{
    StopSettingLines();
    if (FT_Init_FreeType(&library) != 0) {
        library = nullptr;
        std::printf("FT_Init_FreeType failed\n");
        return false;
    }
    if (FT_New_Face(library, path.c_str(), 0, &face) != 0 || FT_Set_Char_Size(face, 0, points * 64, 0, 0) != 0) {
        std::printf("FreeType cannot open %s at %d points\n", path.c_str(), points);
        StopSettingLines();
        return false;
    }
    return true;
}

void StopSettingLines()
{
    if (face != nullptr)
        FT_Done_Face(face);
    face = nullptr;
    if (library != nullptr)
        FT_Done_FreeType(library);
    library = nullptr;
}

// Without the row that SDL_ttf 2.0 adds to its own height for the baseline.
int TrueTypeFontHeight(TTF_Font &font)
{
    return TTF_FontAscent(&font) - TTF_FontDescent(&font);
}

int TrueTypeLineWidth(TTF_Font &font, const std::string &text)
{
    const LaidOutLine line = LayOut(font, text);
    return line.right - line.left;
}

UiPicture SetTrueTypeLine(TTF_Font &font, const std::string &text)
{
    const LaidOutLine line = LayOut(font, text);
    UiPicture mask = UiPicture::Blank(line.right - line.left, line.bottom);
    const Rect bounds{0, 0, mask.width, mask.frameHeight};
    for (const PlacedLetter &letter : line.letters) {
        for (const Point pixel : PointsIn({0, 0, letter.width, letter.rows})) {
            const Point target = letter.position + pixel - Point{line.left, 0};
            if (letter.ink[pixel.y * letter.width + pixel.x] != 0 && bounds.contains(target))
                mask.at(target) = 1;
        }
    }
    return mask;
}

} // namespace vrk
