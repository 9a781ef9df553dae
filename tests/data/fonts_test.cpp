// Reads the game's three bitmap fonts against the front end's letters, which are drawn straight from their codes.
#include <algorithm>
#include <array>
#include <limits>
#include <map>

#include "base/text.h"
#include "engine/draw_sprite.h"
#include "engine/files.h"
#include "engine/panel_font.h"
#include "engine/pcx.h"
#include "support/game_test.h"

namespace vrk {
namespace {

using FontsTest = GameTest;

constexpr uint8_t Black = 0; // the outline of the game's letters

// The game's three fonts, each as the game sets it, with the columns that the panels, the speech and the menu put
// between letters, and the size of the front end's letters nearest its own.
constexpr struct {
    const char *name;
    const BitmapFont &font;
    int spacing;
    int points;
} GameFonts[] = {
    {"CtrlPan\\SmalText.CEL", panelFont, 1, 16},
    {"Data\\MedTextS.CEL", medFont, 2, 24},
    {"Data\\BigTGold.CEL", bigFont, 2, 30},
};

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

constexpr uint8_t FrontEndKey = 32; // the colour around the front end's letters

// The front end's letters stand in square cells, one below the other, in the order of their codes.
std::vector<uint8_t> FrontEndPicture(const PcxImage &sheet, char character)
{
    const int cell = sheet.width;
    const auto top = sheet.pixels.begin() + static_cast<uint8_t>(character) * cell * cell;
    return {top, top + cell * cell};
}

Shape FrontEndLetter(const PcxImage &sheet, char character)
{
    return ShapeOf(FrontEndPicture(sheet, character), sheet.width, InksOf(sheet.palette, FrontEndKey));
}

std::vector<uint8_t> FramePicture(const SpriteFile &file, int frame, int cellWidth)
{
    constexpr int Rows = 64; // more than any frame has
    std::vector<uint8_t> picture(static_cast<size_t>(cellWidth * Rows));
    DecodeCelToBuffer(picture, Rows - 1, cellWidth, file.sprite(), frame, cellWidth);
    return picture;
}

Shape FrameShape(const SpriteFile &file, int frame, int cellWidth, const Inks &inks)
{
    return ShapeOf(FramePicture(file, frame, cellWidth), cellWidth, inks);
}

TEST_F(FontsTest, EveryLetterAndDigitIsDrawnAsItself)
{
    // Each beside the front end's silver letters of a size near its own.
    for (const auto &[name, font, spacing, points] : GameFonts) {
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

// Ink as bright as this reads as part of a letter on the dark panels; the fainter edges do not.
constexpr double Legible = 0.35;

// The first and the last column of legible ink, in a row or in a whole letter.
struct Span {
    int first = std::numeric_limits<int>::max();
    int last = -1;
    bool empty() const { return last < 0; }
};

struct LetterInk {
    std::vector<Span> rows;
    Span all;
};

LetterInk InkOf(std::span<const uint8_t> picture, int width, const Inks &inks)
{
    LetterInk ink;
    ink.rows.resize(picture.size() / width);
    for (const Point p : PointsIn({0, 0, width, static_cast<int>(ink.rows.size())})) {
        if (inks[picture[p.y * width + p.x]] < Legible)
            continue;
        for (Span *span : {&ink.rows[p.y], &ink.all}) {
            span->first = std::min(span->first, p.x);
            span->last = std::max(span->last, p.x);
        }
    }
    return ink;
}

// A letter as a line sets it: its ink, and the room that it has before the next one starts.
struct SetLetter {
    LetterInk ink;
    int room = 0;
};
using Setting = std::map<char, SetLetter>;

Setting GameSetting(const BitmapFont &font, const SpriteFile &file, const Inks &inks)
{
    Setting setting;
    for (char character = ' '; character <= '~'; character++) {
        if (const int frame = font.frame(character); frame != 0)
            setting[character] = {InkOf(FramePicture(file, frame, font.cellWidth), font.cellWidth, inks),
                                  font.width(character)};
    }
    return setting;
}

// The front end's capitals, which stand as far apart as the typeface spaces them.
Setting FrontEndSetting(int points)
{
    const PcxImage sheet = LoadPcxImage(Format("ui_art\\font%ds.pcx", points)).value();
    std::array<uint8_t, 2 + 256> widths; // the space's, the height, then each character's
    LoadFileOfSize(Format("ui_art\\font%d.bin", points), widths);
    const Inks inks = InksOf(sheet.palette, FrontEndKey);
    Setting setting;
    for (char character = 'A'; character <= 'Z'; character++)
        setting[character] = {InkOf(FrontEndPicture(sheet, character), sheet.width, inks),
                              widths[2 + static_cast<uint8_t>(character)]};
    return setting;
}

// Every letter's room starts where the H's stem does.
int Origin(const Setting &setting)
{
    return setting.at('H').ink.all.first;
}

// The words in which the letters stood apart.
constexpr std::string_view Words[] = {"MIRA", "VITALITY", "SCIMITAR", "STAFF", "MORNING STAR", "BRANN", "YSOLDE"};

TEST_F(FontsTest, EveryLetterFillsTheRoomThatTheTableGivesIt)
{
    const Inks inks = InksOf(LoadPcxImage("ui_art\\font16s.pcx").value().palette, Black);
    for (const auto &[name, font, spacing, points] : GameFonts) {
        const Setting setting = GameSetting(font, LoadSprite(name, SpriteFormat::Cel), inks);
        const int origin = Origin(setting);
        // The nought keeps a margin of its own, nearer the other digits' width.
        for (const char character : std::string_view("ABCDEFGHIJKLMNOPQRSTUVWXYZ123456789()[]")) {
            const Span ink = setting.at(character).ink.all;
            // The outline may be cut off at the right of the frame, and so is the room.
            const int end = std::min(origin + setting.at(character).room, font.cellWidth);
            EXPECT_LE(ink.first - origin, 1) << name << ": blank columns before " << character;
            EXPECT_LE(end - 1 - ink.last, 1) << name << ": blank columns after " << character;
            // Each leaves a column clear on either side, which keeps it from the next letter.
            EXPECT_GT(ink.first, origin - spacing) << name << ": " << character << " reaches the letter before it";
            EXPECT_LT(ink.last, end + spacing - 1) << name << ": " << character << " reaches the letter after it";
        }
    }
}

TEST_F(FontsTest, NoTwoLettersOfAWordStandApart)
{
    const Inks inks = InksOf(LoadPcxImage("ui_art\\font16s.pcx").value().palette, Black);
    for (const auto &[name, font, spacing, points] : GameFonts) {
        const Setting setting = GameSetting(font, LoadSprite(name, SpriteFormat::Cel), inks);
        for (const std::string_view word : Words) {
            for (size_t i = 0; i + 1 < word.size(); i++) {
                if (word[i] == ' ' || word[i + 1] == ' ')
                    continue;
                const SetLetter &first = setting.at(word[i]);
                const int blank = first.room + spacing + setting.at(word[i + 1]).ink.all.first - first.ink.all.last - 1;
                EXPECT_LE(blank, spacing + 1) << name << ": " << word[i] << word[i + 1] << " of " << word;
            }
        }
    }
}

// How far a letter's ink is from one side of its room beyond how far the H's is, row by row down the H, in parts of
// its height. The sloping sides of an A leave the most.
double HollowOf(const Setting &setting, char character, bool right)
{
    const auto hollow = [&](const SetLetter &letter) {
        const std::vector<Span> &rows = setting.at('H').ink.rows;
        const int origin = Origin(setting);
        const int height =
            static_cast<int>(std::count_if(rows.begin(), rows.end(), [](Span row) { return !row.empty(); }));
        double sum = 0;
        for (size_t row = 0; row < rows.size(); row++) {
            if (rows[row].empty())
                continue;
            const Span &span = letter.ink.rows[row];
            sum += span.empty() ? letter.room : right ? origin + letter.room - 1 - span.last : span.first - origin;
        }
        return sum / height / height;
    };
    return hollow(setting.at(character)) - hollow(setting.at('H'));
}

TEST_F(FontsTest, TheSidesOfAnAAreAsFullAsTheTypefaceDrawsThem)
{
    constexpr double Tolerance = 0.07; // of the height of the capitals
    const Inks inks = InksOf(LoadPcxImage("ui_art\\font16s.pcx").value().palette, Black);
    for (const auto &[name, font, spacing, points] : GameFonts) {
        const Setting game = GameSetting(font, LoadSprite(name, SpriteFormat::Cel), inks);
        const Setting frontEnd = FrontEndSetting(points);
        for (const bool right : {false, true}) {
            EXPECT_LE(HollowOf(game, 'A', right), HollowOf(frontEnd, 'A', right) + Tolerance)
                << name << (right ? ": the right" : ": the left") << " side of the A";
        }
    }
}

} // namespace
} // namespace vrk
