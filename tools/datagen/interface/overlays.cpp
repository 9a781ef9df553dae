// What is laid over the view: text boxes, the in-game menu, the gold dialog and the map of the stars.
#include "base/text.h"
#include "core/noise.h"
#include "groups.h"
#include "interface/cel.h"
#include "interface/emblems.h"
#include "interface/icons.h"
#include "interface/scroll_bar.h"
#include "scene/space.h"

namespace vrk::datagen {
namespace {

// The game blackens every other pixel inside; the box takes half of the rest, so that text is easy to read.
Image TextBox(int width)
{
    Image box(width, 303);
    for (const Point pixel : PointsIn(AreaOf(box))) {
        if (pixel.x % 2 == 1 && pixel.y % 2 == 0)
            box.set(pixel.x, pixel.y, Black);
    }
    PaintTrim(box, AreaOf(box));
    return box;
}

// The corners and edges of the message box, then the shops' scroll bar.
Frames BoxPieces()
{
    constexpr int Size = 12;
    Image box(3 * Size, 3 * Size);
    PaintTrim(box, AreaOf(box));
    Frames pieces;
    for (const Point piece : {Point{0, 0}, {0, 2}, {2, 2}, {2, 0}, {1, 0}, {0, 1}, {1, 2}, {2, 1}})
        pieces.push_back(box.cut(piece.x * Size, piece.y * Size, Size, Size));
    for (const ButtonState state : {ButtonState::Up, ButtonState::Pressed}) {
        for (const bool up : {false, true})
            pieces.push_back(ScrollArrow(Size, Size, up, state));
    }
    pieces.push_back(ScrollThumb(Size, Size));
    pieces.push_back(ScrollTrack(Size, Size));
    return pieces;
}

Image SliderBar()
{
    Image bar(287, 32, Black);
    PaintTrim(bar, AreaOf(bar));
    return bar;
}

Image GoldDialog()
{
    Image dialog = Plate(261, 116);
    PaintWell(dialog, {28, 63, 205, 19});
    return dialog;
}

constexpr int StarMapSteps = 31;

// Three wanderers close in on one line; at the last step they stand in it, and the sign of doom shows.
Image StarMap(int step)
{
    constexpr int ChartSize = 320;
    Image map(640, 352);
    for (const Point pixel : PointsIn(AreaOf(map))) {
        const float star = WhiteNoise(pixel.x, pixel.y, 3);
        map.set(pixel.x, pixel.y,
                star > 0.998F
                    ? ramp::Grey.shade((1 - star) * 500)
                    : ramp::Blue.shade(0.14F * static_cast<float>(pixel.y) / static_cast<float>(map.height), star));
    }
    PaintTrim(map, AreaOf(map));
    PaintCorners(map, AreaOf(map));
    PaintCentred(
        map, Trace("W 0.4 O 50 50 48 O 50 50 46 O 50 50 38 O 50 50 28 O 50 50 18 L 2 50 98 50 L 50 2 50 98", ChartSize),
        AreaOf(map), {ramp::Gold, 0.65, 0.5});
    for (int wanderer = 0; wanderer < 3; wanderer++) {
        const Vec place = Around(-90 + (StarMapSteps - step) * (9 - 7 * wanderer), ChartSize * (0.18 + 0.1 * wanderer));
        const Point centre = AreaOf(map).centre() + Point{static_cast<int>(place.x), static_cast<int>(place.y)};
        PaintCentred(map, Trace("S 50 50 50 8", 27), {centre.x, centre.y, 0, 0},
                     {std::array{ramp::Red, ramp::Yellow, ramp::Blue}[wanderer]});
    }
    PaintCentred(map, Trace(SpellSign(step == StarMapSteps ? SpellId::Apocalypse : SpellId::HolyBolt), 72), AreaOf(map),
                 CastGold);
    return map;
}

} // namespace

void AddOverlays(Catalog &catalog)
{
    AddCel(catalog, "Data\\TextBox.CEL", [] { return TextBox(591); });
    AddCel(catalog, "Data\\TextBox2.CEL", [] { return TextBox(271); });
    AddCel(catalog, "Data\\TextSlid.CEL", BoxPieces);
    AddCel(catalog, "Data\\Kavrsmal.CEL", [] { return Title(296, 94, 0); });
    AddCel(catalog, "Data\\PentSpin.CEL", [] { return TurningGem(48); });
    AddCel(catalog, "Data\\PentSpn2.CEL", [] { return TurningGem(12); });
    AddCel(catalog, "Data\\optbar.CEL", SliderBar);
    AddCel(catalog, "Data\\option.CEL", [] { return ScrollThumb(27, 28); });
    AddCel(catalog, "CtrlPan\\Golddrop.cel", GoldDialog);
    for (int step = 0; step <= StarMapSteps; step++) {
        AddCel(catalog, step < StarMapSteps ? Format("Items\\Map\\MapZ%04d.CEL", step) : "Items\\Map\\MapZDoom.CEL",
               [=] { return StarMap(step); });
    }
}

} // namespace vrk::datagen
