/*
 * Provides the tables that lead from a character to its glyph and width. Any byte is first folded
 * to a code below 128, that code picks a frame in the font's own table, and the frame indexes the
 * font's widths. The three fonts share the fold and the numbering of letters and digits, and
 * differ in their symbols.
 */
#include "engine/panel_font.h"

#include <initializer_list>

namespace vrk {
namespace {

// No font gives code 1 a frame, so whatever folds to it ends at frame 0 and still takes up the
// blank's width.
constexpr uint8_t Blank = 1;

constexpr std::array<uint8_t, 256> BuildFold()
{
    // The plain stand-ins for the codes 128..255; a space where there is none.
    constexpr std::string_view UpperHalf = "CueaaaaceeeiiiAAEaAooouuyOUcLYPf"
                                           "aiounNao?    !<>o+23'uP.,10>   ?"
                                           "AAAAAAACEEEEIIIIDNOOOOOX0UUUUYbB"
                                           "aaaaaaaceeeeiiiionooooo/0uuuuyby";
    static_assert(UpperHalf.size() == 128);

    std::array<uint8_t, 256> fold{};
    for (int code = 1; code < 128; code++)
        fold[code] = code >= ' ' && code <= '~' ? static_cast<uint8_t>(code) : Blank;
    for (int code = 128; code < 256; code++)
        fold[code] = UpperHalf[code - 128] == ' ' ? Blank : UpperHalf[code - 128];
    return fold;
}

struct Symbols {
    std::string_view characters;
    uint8_t frame;
};

// Every font starts with the letters, which serve both cases, and the digits 1..9 and 0.
constexpr std::array<uint8_t, 128> BuildFrames(std::initializer_list<Symbols> symbols)
{
    std::array<uint8_t, 128> frames{};
    uint8_t frame = 1;
    // Letters take the frames 1 .. 26 and digits 27 .. 36, with 0 last, so the symbols of each
    // font begin at 37.
    for (int letter = 0; letter < 26; letter++)
        frames['A' + letter] = frames['a' + letter] = frame++;
    for (const char digit : std::string_view("1234567890"))
        frames[digit] = frame++;
    // Characters in one string share a glyph. A character that no string lists keeps frame 0 and
    // shows as a blank, such as '$' in the medium font.
    for (const Symbols &symbol : symbols) {
        for (const char character : symbol.characters)
            frames[character] = symbol.frame;
    }
    return frames;
}

} // namespace

constinit const std::array<uint8_t, 256> panelFontFold = BuildFold();

// clang-format off
constinit const std::array<uint8_t, 128> panelFontFrame = BuildFrames({
    {"-", 37}, {"=", 38}, {"+", 39}, {"({", 40}, {")}", 41}, {"[", 42}, {"]", 43}, {"\"", 44}, {"'", 47}, {":", 48},
    {";", 49}, {",", 50}, {".", 51}, {"/", 52}, {"?", 53}, {"!", 54}, {"&", 55}, {"%", 56}, {"#", 57}, {"$", 58},
    {"*", 59}, {"<", 60}, {">", 61}, {"@", 62}, {"\\", 63}, {"^", 64}, {"_", 65}, {"|", 66}, {"~", 67},
});

constinit const std::array<uint8_t, 128> medFontFrame = BuildFrames({
    {"!", 37}, {"#", 38}, {"%", 39}, {"&", 40}, {"*", 41}, {"([", 42}, {")]", 43}, {"-", 44}, {"+", 45}, {"=", 46},
    {"'", 47}, {"<{", 48}, {">\"}", 49}, {";", 50}, {":", 51}, {",", 52}, {".", 53}, {"?", 54}, {"/", 55},
});

constinit const std::array<uint8_t, 128> bigFontFrame = BuildFrames({
    {"!", 37}, {"#", 38}, {"%", 39}, {"&", 40}, {"*", 41}, {"([", 42}, {")]", 43}, {"-", 44}, {"+", 45}, {"=", 46},
    {"'", 47}, {"\"", 49}, {";", 50}, {":", 51}, {",", 52}, {".", 53}, {"?", 54}, {"/", 55}, {"{", 20}, {"}", 21},
});

// Indexed by frame: the blank, then a line of letters, one of digits and one of symbols. 'A' is
// frame 1 and 10 wide.
const std::array<uint8_t, PanelFontGlyphs + 1> panelFontWidth = {
    8,
    10, 7, 9, 8, 7, 6, 8, 8, 3, 3, 8, 6, 11, 9, 10, 6, 9, 9, 6, 9, 11, 10, 13, 10, 11, 7,
    5, 7, 7, 8, 7, 7, 7, 7, 7, 10,
    4, 5, 6, 3, 3, 4, 3, 6, 6, 3, 3, 3, 3, 3, 2, 7, 6, 3, 10, 10, 6, 6, 7, 4, 4, 9, 6, 6, 12, 3, 7,
};

const std::array<uint8_t, LargeFontGlyphs + 1> medFontWidth = {
    5,
    15, 10, 13, 14, 10, 9, 13, 11, 5, 5, 11, 10, 16, 13, 16, 10, 15, 12, 10, 14, 17, 17, 22, 17, 16, 11,
    5, 11, 11, 11, 10, 11, 11, 11, 11, 15,
    5, 10, 18, 15, 8, 6, 6, 7, 10, 9, 6, 10, 10, 5, 5, 5, 5, 11, 12,
};

const std::array<uint8_t, LargeFontGlyphs + 1> bigFontWidth = {
    18,
    33, 21, 26, 28, 19, 19, 26, 25, 11, 12, 25, 19, 34, 28, 32, 20, 32, 28, 20, 28, 36, 35, 46, 33, 33, 24,
    11, 23, 22, 22, 21, 22, 21, 21, 21, 32,
    10, 20, 36, 31, 17, 13, 12, 13, 18, 16, 11, 20, 21, 11, 10, 12, 11, 21, 23,
};
// clang-format on

constinit const BitmapFont panelFont = {panelFontFrame, panelFontWidth, 13};
// In each font the cell is as wide as W, its widest glyph, here 22.
constinit const BitmapFont medFont = {medFontFrame, medFontWidth, 22};
constinit const BitmapFont bigFont = {bigFontFrame, bigFontWidth, 46};

} // namespace vrk
