/*
 * Measures, wraps and draws text from glyph sheets that hold one frame for each of the 256
 * character codes. UiLoadBitmapFonts has to run first, since the advances are all 0 until then.
 * Wrapping and drawing use the same advances, so text should be wrapped with the font flag it will
 * be drawn with.
 */
#include "KavrothUI/bitmap_text.h"

#include <algorithm>
#include <array>

#include "KavrothUI/art.h"
#include "engine/files.h"
#include "port/clock.h"
#include "port/fatal.h"

namespace vrk {
namespace {

constexpr int GlyphCount = 256;
constexpr uint8_t GlyphKey = 32;
constexpr uint32_t CursorBlinkTime = 500;

using Advances = std::array<uint8_t, GlyphCount>;

struct BitmapFont {
    Advances advances{};
    UiPicture silver;
    UiPicture gold;

    // Where char is signed, the code 0xE9 would be -23; the cast makes it index 233.
    int advance(char character) const { return advances[static_cast<uint8_t>(character)]; }
};

BitmapFont font16;
BitmapFont font24;
BitmapFont font30;
BitmapFont font42;

const BitmapFont &FontOf(UiFlags flags)
{
    if (flags.has(UiFlag::Font24))
        return font24;
    if (flags.has(UiFlag::Font30))
        return font30;
    return flags.has(UiFlag::Font42) ? font42 : font16;
}

// The file holds the default advance, a spare byte, and each character's advance or 0 for the default.
Advances LoadAdvances(std::string_view name)
{
    constexpr size_t HeaderSize = 2;
    const FileData file = ReadFileAlloc(name);
    if (file.size() < HeaderSize + GlyphCount)
        FatalFileError(name);
    const uint8_t *table = file.data() + HeaderSize;
    Advances advances;
    // Filling in the default matters for drawing too: the advance is passed on as a width limit,
    // where 0 would mean no limit.
    std::replace_copy(table, table + GlyphCount, advances.begin(), uint8_t{0}, file.data()[0]);
    return advances;
}

UiPicture LoadGlyphs(std::string_view name)
{
    return UiLoadKeyedArt(name, GlyphCount, GlyphKey);
}

} // namespace

void UiLoadBitmapFonts()
{
    font16 = {LoadAdvances("ui_art\\font16.bin"), LoadGlyphs("ui_art\\font16s.pcx"), LoadGlyphs("ui_art\\font16g.pcx")};
    font24 = {LoadAdvances("ui_art\\font24.bin"), LoadGlyphs("ui_art\\font24s.pcx"), LoadGlyphs("ui_art\\font24g.pcx")};
    font30 = {LoadAdvances("ui_art\\font30.bin"), LoadGlyphs("ui_art\\font30s.pcx"), LoadGlyphs("ui_art\\font30g.pcx")};
    // This size has no silver sheet, so text in it shows only with UiFlag::Gold.
    font42 = {LoadAdvances("ui_art\\font42.bin"), {}, LoadGlyphs("ui_art\\font42g.pcx")};
}

void UiFreeBitmapFonts()
{
    font16 = font24 = font30 = font42 = {};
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
            // Each new line goes back to the first line's left edge and is not aligned by itself.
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
        // A line's first word is never moved down, however long, and neither is one that follows a
        // single leading space. With advances of 10 and a width of 70, "one two six" keeps "one
        // two" at exactly 70, then breaks before "six" at 110.
        if (wordStart > lineStart + 1 && UiBitmapTextWidth(line, font) > width) {
            // This is always a space, because after a line break lineStart equals wordStart and
            // the test above fails.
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
