// Reads the game's three bitmap fonts against the front end's letters, which are drawn straight from their codes.
#include <algorithm>
#include <array>

#include "base/text.h"
#include "engine/draw_sprite.h"
#include "engine/panel_font.h"
#include "engine/pcx.h"
#include "support/game_test.h"

namespace vrk {
namespace {

using FontsTest = GameTest;

constexpr uint8_t Black = 0; // the outline of the game's letters

// A letter's ink, stretched over a square grid so that letters of different sizes can be laid over each other, and
// the shape of the box that it filled.
constexpr int Grid = 10;
struct Shape {
    std::array<double, Grid * Grid> cells{};
    double aspect = 0; // width by height
};

// How much ink each colour is: its brightness, since the faint edges of a letter are drawn dark.
using Inks = std::array<double, 256>;

Shape ShapeOf(const std::vector<uint8_t> &picture, int width, const Inks &inks)
{
    const auto isInk = [&](uint8_t colour) { return inks[colour] > 0; };
    const int height = static_cast<int>(picture.size()) / width;
    int left = width, right = -1, top = height, bottom = -1;
    for (const Point p : PointsIn({0, 0, width, height})) {
        if (isInk(picture[p.y * width + p.x])) {
            left = std::min(left, p.x);
            right = std::max(right, p.x);
            top = std::min(top, p.y);
            bottom = std::max(bottom, p.y);
        }
    }
    Shape shape;
    if (right < 0)
        return shape;
    shape.aspect = (right + 1.0 - left) / (bottom + 1.0 - top);
    const double scaleX = Grid / (right + 1.0 - left); // cells a pixel
    const double scaleY = Grid / (bottom + 1.0 - top);
    // Each pixel adds what it covers of every cell.
    for (const Point p : PointsIn({0, 0, width, height})) {
        if (!isInk(picture[p.y * width + p.x]))
            continue;
        const double x0 = (p.x - left) * scaleX;
        const double y0 = (p.y - top) * scaleY;
        for (int y = static_cast<int>(y0); y < std::min(static_cast<int>(y0 + scaleY) + 1, Grid); y++) {
            for (int x = static_cast<int>(x0); x < std::min(static_cast<int>(x0 + scaleX) + 1, Grid); x++) {
                const double across = std::min(x0 + scaleX, x + 1.0) - std::max(x0, static_cast<double>(x));
                const double down = std::min(y0 + scaleY, y + 1.0) - std::max(y0, static_cast<double>(y));
                if (across > 0 && down > 0)
                    shape.cells[y * Grid + x] += across * down * inks[picture[p.y * width + p.x]];
            }
        }
    }
    return shape;
}

double Distance(const Shape &a, const Shape &b)
{
    constexpr double AspectWeight = 100;
    double sum = AspectWeight * (a.aspect - b.aspect) * (a.aspect - b.aspect);
    for (size_t cell = 0; cell < a.cells.size(); cell++)
        sum += (a.cells[cell] - b.cells[cell]) * (a.cells[cell] - b.cells[cell]);
    return sum;
}

// A letter or digit, and the characters that a reader might take it for. The nought is struck through, as is the front
// end's letter that the game's fonts fold to it.
constexpr char StruckNought = '\xD8';
constexpr struct {
    char character;
    std::string_view lookAlikes;
} Readings[] = {
    {'S', "$"}, {'0', "ODQ"}, {'O', "0"}, {'D', "0"}, {'Q', "0"}, {'5', "$"}, {'8', "B"}, {'1', "I"},
    {'I', "1"}, {'2', "Z"},   {'Z', "2"}, {'6', "G"}, {'G', "6"}, {'7', "T"}, {'T', "7"},
};

char LookOf(char character)
{
    return character == '0' ? StruckNought : character;
}

// The letters share the common colours, which the front end's palettes hold too.
Inks InksOf(const Palette &palette, uint8_t key)
{
    Inks inks{};
    for (size_t colour = 0; colour < inks.size(); colour++) {
        const PaletteEntry &entry = palette[colour];
        inks[colour] = colour == 0 || colour == key ? 0 : std::max({entry.red, entry.green, entry.blue}) / 255.0;
    }
    return inks;
}

Shape FrontEndLetter(const PcxImage &sheet, char character)
{
    constexpr uint8_t Key = 32;
    const int cell = sheet.width;
    const auto top = sheet.pixels.begin() + static_cast<uint8_t>(character) * cell * cell;
    return ShapeOf({top, top + cell * cell}, cell, InksOf(sheet.palette, Key));
}

Shape FrameShape(const SpriteFile &file, int frame, int cellWidth, const Inks &inks)
{
    constexpr int Rows = 64; // more than any frame has
    std::vector<uint8_t> picture(static_cast<size_t>(cellWidth * Rows));
    DecodeCelToBuffer(picture, Rows - 1, cellWidth, file.sprite(), frame, cellWidth);
    return ShapeOf(picture, cellWidth, inks);
}

TEST_F(FontsTest, EveryLetterAndDigitIsDrawnAsItself)
{
    // Each beside the front end's silver letters of a size near its own.
    const struct {
        const char *name;
        const BitmapFont &font;
        int points;
    } fonts[] = {
        {"CtrlPan\\SmalText.CEL", panelFont, 16},
        {"Data\\MedTextS.CEL", medFont, 24},
        {"Data\\BigTGold.CEL", bigFont, 30},
    };
    for (const auto &[name, font, points] : fonts) {
        const PcxImage sheet = LoadPcxImage(Format("ui_art\\font%ds.pcx", points)).value();
        const Inks inks = InksOf(sheet.palette, Black);
        const SpriteFile file = LoadSprite(name, SpriteFormat::Cel);
        for (const auto &[character, lookAlikes] : Readings) {
            const Shape shape = FrameShape(file, font.frame(character), font.cellWidth, inks);
            for (const char other : lookAlikes) {
                EXPECT_LT(Distance(shape, FrontEndLetter(sheet, LookOf(character))),
                          Distance(shape, FrontEndLetter(sheet, LookOf(other))))
                    << name << ": " << character << " looks like " << other;
            }
        }
    }
}

} // namespace
} // namespace vrk
