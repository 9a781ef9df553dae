/*
 * Paints a palette, a dialog frame and a two-state button in code, without reading a file.
 * PaintPlate turns its colours into palette indices at once, so the palette must be in use before
 * a picture is made, and a later change of palette recolours the picture.
 */
#include "KavrothUI/builtin_art.h"

#include <algorithm>
#include <span>

namespace vrk {
namespace {

// One pixel's width of a border, lit from the top left.
struct Bevel {
    UiColour lit;
    UiColour shaded;
};

constexpr UiColour Black{0, 0, 0};
constexpr UiColour BrightGold{224, 184, 96};
constexpr UiColour Gold{160, 128, 64};
constexpr UiColour DarkGold{88, 72, 40};
constexpr UiColour Blood{112, 16, 16};
constexpr UiColour DriedBlood{32, 8, 8};
constexpr UiColour LightIron{144, 144, 144};
constexpr UiColour Iron{64, 64, 64};
constexpr UiColour DarkIron{40, 40, 40};

// Listed from the outermost pixel inwards; PaintPlate uses the distance from the edge as the
// index.
constexpr Bevel FrameBorder[] = {
    {Black, Black}, {BrightGold, DarkGold}, {Gold, Gold}, {DarkGold, BrightGold}, {Black, Black}, {Blood, Blood},
};
constexpr Bevel ReleasedBorder[] = {{Black, Black}, {BrightGold, DarkGold}, {LightIron, DarkIron}};
// The gold ring has its two sides swapped against ReleasedBorder, which makes the button look sunk
// in.
constexpr Bevel PressedBorder[] = {{Black, Black}, {DarkGold, BrightGold}, {Black, Iron}};

void PaintPlate(UiPicture &picture, int frame, std::span<const Bevel> border, UiColour face)
{
    const uint8_t faceIndex = UiNearestColour(face);
    for (const Point pixel : PointsIn({0, 0, picture.width, picture.frameHeight})) {
        const int fromTopLeft = std::min(pixel.x, pixel.y);
        const int fromBottomRight = std::min(picture.width - 1 - pixel.x, picture.frameHeight - 1 - pixel.y);
        // On a plate of 10 by 6, pixel (7, 1) is 1 from the top left edges and 2 from the others:
        // depth 1, lit side. Ties, as in the top right corner, count as lit.
        const int depth = std::min(fromTopLeft, fromBottomRight);
        uint8_t &target = picture.at({pixel.x, frame * picture.frameHeight + pixel.y});
        if (depth >= std::ssize(border))
            target = faceIndex;
        else
            target = UiNearestColour(fromTopLeft <= fromBottomRight ? border[depth].lit : border[depth].shaded);
    }
}

} // namespace

// Four ramps up from black: grey, gold, red and yellow.
Palette BuiltInPalette()
{
    constexpr UiColour Peaks[] = {{255, 255, 255}, {255, 208, 108}, {255, 40, 40}, {255, 255, 0}};
    constexpr int RampLength = PaletteSize / std::size(Peaks);

    Palette palette;
    for (int i = 0; i < PaletteSize; i++) {
        const UiColour peak = Peaks[i / RampLength];
        // Step 0 is black and the last step is the full peak. With 64 steps, step 36 turns a level
        // of 255 into 255 * 36 / 63 = 145.
        const auto dim = [step = i % RampLength](int level) {
            return static_cast<uint8_t>(level * step / (RampLength - 1));
        };
        palette[i] = {dim(peak.red), dim(peak.green), dim(peak.blue)};
    }
    return palette;
}

UiPicture MakeErrorFrame(int width, int height)
{
    UiPicture picture = UiPicture::Blank(width, height);
    PaintPlate(picture, 0, FrameBorder, DriedBlood);
    return picture;
}

UiPicture MakeDialogButton()
{
    UiPicture picture = UiPicture::Blank(DialogButtonWidth, DialogButtonHeight, 2);
    PaintPlate(picture, 0, ReleasedBorder, Iron);
    PaintPlate(picture, 1, PressedBorder, DarkIron);
    return picture;
}

} // namespace vrk
