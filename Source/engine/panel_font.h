// The interface's three bitmap fonts: which glyph stands for a character, and how wide it is.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace vrk {

enum class PanelTextColour : int8_t { White, Blue, Red, Gold };

constexpr int PanelFontGlyphs = 67; // frames 1..67; in every font frame 0 is the blank, which is never drawn
constexpr int LargeFontGlyphs = 55; // the medium and the big font

extern const std::array<uint8_t, 256> panelFontFold; // any byte to a plain character
extern const std::array<uint8_t, 128> panelFontFrame;
extern const std::array<uint8_t, 128> medFontFrame;
extern const std::array<uint8_t, 128> bigFontFrame;
extern const std::array<uint8_t, PanelFontGlyphs + 1> panelFontWidth; // item names depend on these widths
extern const std::array<uint8_t, LargeFontGlyphs + 1> medFontWidth;
extern const std::array<uint8_t, LargeFontGlyphs + 1> bigFontWidth;

struct BitmapFont {
    std::span<const uint8_t> frames;
    std::span<const uint8_t> widths;
    int cellWidth; // of every frame in the sprite file

    int frame(char character) const { return frames[panelFontFold[static_cast<uint8_t>(character)]]; }
    int width(char character) const { return widths[frame(character)]; }

    // Counts the spacing after every character, the last one too.
    int textWidth(std::string_view text, int spacing) const
    {
        int total = 0;
        for (const char character : text)
            total += width(character) + spacing;
        return total;
    }
};

extern const BitmapFont panelFont;
extern const BitmapFont medFont; // speech
extern const BitmapFont bigFont; // the in-game menu

} // namespace vrk
