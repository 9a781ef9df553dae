#include "KavrothUI/bitmap_text.h"

#include <algorithm>
#include <array>

#include "KavrothUI/art.h"
#include "base/text.h"
#include "engine/files.h"
#include "port/clock.h"
#include "port/fatal.h"

namespace vrk {
namespace {

constexpr int GlyphCount = 256;
constexpr uint8_t GlyphKey = 32;
constexpr uint32_t CursorBlinkTime = 500;

struct BitmapFont {
    int points;
    std::array<uint8_t, GlyphCount> advances{};
    UiPicture silver;
    UiPicture gold;

    int advance(char character) const { return advances[static_cast<uint8_t>(character)]; }
};

BitmapFont font16{16};
BitmapFont font24{24};
BitmapFont font30{30};
BitmapFont font42{42};

const BitmapFont &FontOf(UiFlags flags)
{
    if (flags.has(UiFlag::Font24))
        return font24;
    if (flags.has(UiFlag::Font30))
        return font30;
    return flags.has(UiFlag::Font42) ? font42 : font16;
}

// The file holds the default advance, a spare byte, and each character's advance or 0 for the default.
void LoadAdvances(BitmapFont &font)
{
    constexpr size_t HeaderSize = 2;
    const std::string name = Format("ui_art\\font%d.bin", font.points);
    const FileData file = ReadFileAlloc(name);
    if (file.size() < HeaderSize + GlyphCount)
        FatalFileError(name);
    const uint8_t *table = file.data() + HeaderSize;
    std::replace_copy(table, table + GlyphCount, font.advances.begin(), uint8_t{0}, file.data()[0]);
}

UiPicture LoadGlyphs(const BitmapFont &font, char metal)
{
    return UiLoadKeyedArt(Format("ui_art\\font%d%c.pcx", font.points, metal), GlyphCount, GlyphKey);
}

} // namespace

void UiLoadBitmapFonts()
{
    for (BitmapFont *font : {&font16, &font24, &font30, &font42}) {
        LoadAdvances(*font);
        if (font != &font42) // which comes only in gold
            font->silver = LoadGlyphs(*font, 's');
        font->gold = LoadGlyphs(*font, 'g');
    }
}

void UiFreeBitmapFonts()
{
    for (BitmapFont *font : {&font16, &font24, &font30, &font42})
        *font = {font->points};
}

int UiBitmapTextWidth(std::string_view text, UiFlags font)
{
    int width = 0;
    for (const char character : text)
        width += FontOf(font).advance(character);
    return width;
}

void UiDrawBitmapText(std::string_view text, Rect rect, UiFlags flags, bool withCursor)
{
    const BitmapFont &font = FontOf(flags);
    const UiPicture &glyphs = flags.has(UiFlag::Gold) ? font.gold : font.silver;
    const Point start = UiAlign(rect, flags, UiBitmapTextWidth(text, flags), glyphs.frameHeight);

    Point pen = start;
    for (const char character : text) {
        if (character == '\n') {
            pen = {start.x, pen.y + glyphs.frameHeight};
            continue;
        }
        UiBlitArtFrame(pen, glyphs, static_cast<uint8_t>(character), font.advance(character));
        pen.x += font.advance(character);
    }
    if (withCursor && GetTicks() / CursorBlinkTime % 2 != 0)
        UiBlitArtFrame(pen, glyphs, '|');
}

std::string UiWrapBitmapText(std::string text, int width, UiFlags font)
{
    size_t lineStart = 0;
    for (size_t wordStart = 0; wordStart < text.size();) {
        const size_t wordEnd = std::min(text.find_first_of(" \n", wordStart), text.size());
        const std::string_view line = std::string_view(text).substr(lineStart, wordEnd - lineStart);
        if (wordStart > lineStart + 1 && UiBitmapTextWidth(line, font) > width) {
            text[wordStart - 1] = '\n';
            lineStart = wordStart;
        }
        wordStart = wordEnd + 1;
        if (wordEnd < text.size() && text[wordEnd] == '\n')
            lineStart = wordStart;
    }
    return text;
}

} // namespace vrk
