// SDL_ttf 2.0 places each letter's monochrome bitmap by the edges of its outline rounded outwards, while the FreeType
// beneath it rounds them to the nearest pixel when it makes the bitmap. So a letter whose outline begins left of a
// pixel's middle, such as r, t and the stems of E or F, lands a pixel left of where it belongs, opening a gap after
// it, and a few, such as q, land a row too high. And the library of the SDL 2 program kerns the font's pairs even with
// kerning turned off. So this program has FreeType set the letters: each bitmap where FreeType made it, the pen moved
// by the hinted advance and the font's kerning.
#include "KavrothUI/true_type_lines.h"

#include <algorithm>
#include <cstdio>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <ft2build.h>
#include FT_FREETYPE_H

namespace vrk {
namespace {

FT_Library library;
FT_Face face;

constexpr char32_t Replacement = 0xFFFD;

// The lead byte of a UTF-8 sequence tells its length; its other bits begin the code point.
struct SequenceKind {
    uint8_t markMask;
    uint8_t mark;
    int length;
    char32_t least; // that the sequence may stand for, so that each code point has one form
};

constexpr SequenceKind SequenceKinds[] = {
    {0x80, 0x00, 1, 0},
    {0xE0, 0xC0, 2, 0x80},
    {0xF0, 0xE0, 3, 0x800},
    {0xF8, 0xF0, 4, 0x10000},
};

bool IsContinuation(char byte)
{
    return (static_cast<uint8_t>(byte) & 0xC0) == 0x80;
}

// Takes one code point off the front of `text`. A byte that begins no well-formed sequence is taken alone, and stands
// for the replacement.
char32_t TakeCodePoint(std::string_view &text)
{
    const auto lead = static_cast<uint8_t>(text.front());
    const auto *kind =
        std::ranges::find_if(SequenceKinds, [&](const SequenceKind &k) { return (lead & k.markMask) == k.mark; });
    const auto size = static_cast<size_t>(kind == std::end(SequenceKinds) ? 0 : kind->length);
    bool wellFormed = size != 0 && text.size() >= size;
    char32_t codePoint = wellFormed ? lead & static_cast<uint8_t>(~kind->markMask) : 0;
    for (size_t i = 1; wellFormed && i < size; i++) {
        wellFormed = IsContinuation(text[i]);
        codePoint = codePoint << 6 | (static_cast<uint8_t>(text[i]) & 0x3F);
    }
    const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
    if (!wellFormed || codePoint < kind->least || codePoint > 0x10FFFF || surrogate) {
        text.remove_prefix(1);
        return Replacement;
    }
    text.remove_prefix(size);
    return codePoint;
}

// A letter as FreeType renders it: its bitmap, where that lies from the pen on the baseline, and how far it moves the
// pen.
struct Letter {
    Point offset;
    UiPicture ink;
    FT_Pos advance = 0;
};

// Wrapping measures the same letters again and again.
std::unordered_map<FT_UInt, Letter> letters;

const Letter *RenderedLetter(FT_UInt glyph)
{
    if (const auto known = letters.find(glyph); known != letters.end())
        return &known->second;
    if (FT_Load_Glyph(face, glyph, FT_LOAD_DEFAULT | FT_LOAD_TARGET_MONO) != 0
        || FT_Render_Glyph(face->glyph, FT_RENDER_MODE_MONO) != 0)
        return nullptr;
    const FT_GlyphSlotRec &slot = *face->glyph;
    const FT_Bitmap &bitmap = slot.bitmap;
    Letter letter{{slot.bitmap_left, -slot.bitmap_top},
                  UiPicture::Blank(static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows)),
                  slot.advance.x};
    for (const Point pixel : PointsIn({0, 0, letter.ink.width, letter.ink.frameHeight})) {
        const uint8_t *row = bitmap.buffer + static_cast<ptrdiff_t>(pixel.y) * bitmap.pitch;
        letter.ink.at(pixel) = (row[pixel.x / 8] >> (7 - pixel.x % 8)) & 1;
    }
    return &letters.emplace(glyph, std::move(letter)).first->second;
}

struct PlacedLetter {
    Point position; // of the bitmap's top left corner, with the baseline at the font's ascent
    const Letter *letter;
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

FT_Pos Kerning(FT_UInt left, FT_UInt right)
{
    FT_Vector kerning{};
    if (left == 0 || !FT_HAS_KERNING(face) || FT_Get_Kerning(face, left, right, FT_KERNING_UNFITTED, &kerning) != 0)
        return 0;
    return kerning.x;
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
        pen += Kerning(previous, glyph);
        previous = glyph;
        const Letter *letter = RenderedLetter(glyph);
        if (letter == nullptr)
            continue;
        const Point position = Point{PenPixel(pen), ascent} + letter->offset;
        pen += letter->advance;
        line.left = std::min(line.left, position.x);
        line.right = std::max({line.right, position.x + letter->ink.width, PenPixel(pen)});
        line.bottom = std::max(line.bottom, position.y + letter->ink.frameHeight);
        line.letters.push_back({position, letter});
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
    letters.clear();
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
    for (const auto &[position, letter] : line.letters) {
        const UiPicture &ink = letter->ink;
        for (const Point pixel : PointsIn({0, 0, ink.width, ink.frameHeight})) {
            const Point target = position + pixel - Point{line.left, 0};
            if (ink.at(pixel) != 0 && bounds.contains(target))
                mask.at(target) = 1;
        }
    }
    return mask;
}

} // namespace vrk
