// The pictures of the menus before the game. Each backdrop has the lower half of the palette to itself; all that is
// drawn over it keeps to the common upper half.
#include "core/formats.h"
#include "figures/heroes.h"
#include "groups.h"
#include "interface/emblems.h"
#include "interface/scroll_bar.h"
#include "paint/vistas.h"
#include "scene/render.h"
#include "things/item_models.h"

namespace vrk::datagen {
namespace {

constexpr uint8_t ColourKey = 250;
constexpr int PortraitWidth = 180;
constexpr int PortraitHeight = 76;

// Entries from 1 to just below the green ramp are fitted to the canvas, while entry 0 is left out
// of that range. Trims and text painted later rely on the entries from green up being those of the
// common palette.
Picture Backdrop(const Canvas &canvas)
{
    return canvas.reduced(CommonPalette(), 1, ramp::Green.first - 1);
}

// Writes the picture's own palette, since a backdrop's indices would give wrong colours under the
// common one.
Bytes Encode(const Picture &picture)
{
    return EncodePcx(picture.image, picture.palette);
}

Bytes TitleBackdrop()
{
    Canvas canvas = Valley(Sky::Dusk);
    canvas.dim({-60, 270, 760, 300}, 0.55, 50);
    return Encode(Backdrop(canvas));
}

Bytes MenuBackdrop()
{
    Canvas canvas = Valley(Sky::Dusk);
    canvas.dim({-300, 40, 1240, 800}, 0.58, 240);
    return Encode(Backdrop(canvas));
}

// The valley by night, behind framed boxes for the screen's lists and texts.
Bytes FormBackdrop(std::initializer_list<Rect> boxes)
{
    Canvas canvas = Valley(Sky::Night);
    canvas.dim(Canvas::Area, 0.8);
    for (const Rect box : boxes)
        canvas.dim(box, 0.22);
    // Dimming works on the canvas and so comes before the reduction; the trim is painted in
    // palette entries and has to wait until after it.
    Picture picture = Backdrop(canvas);
    for (const Rect box : boxes)
        PaintTrim(picture.image, box);
    return Encode(picture);
}

Bytes CreditsBackdrop()
{
    constexpr uint8_t TextColour = 224;
    Canvas canvas = Valley(Sky::Night);
    canvas.dim({-40, 90, 720, 300}, 0.35, 30);
    Picture picture = Backdrop(canvas);
    // Set after the reduction, which makes the palette. Entry 224 lies above the backdrop's range,
    // so no pixel of the valley changes with it.
    picture.palette[TextColour] = picture.palette[ramp::Gold.step(1)];
    return Encode(picture);
}

void AddSheet(Catalog &catalog, const std::string &stem, std::function<Frames()> paint, uint8_t key = ColourKey)
{
    catalog.add("ui_art\\" + stem + ".pcx", [=] {
        Image sheet = Stacked(paint());
        // A painted pixel in the key's colour would read as a hole, so it moves one entry up: 250
        // becomes 251. A key of 255 would wrap to 0.
        std::ranges::replace(sheet.pixels, key, static_cast<uint8_t>(key + 1));
        return EncodePcx(sheet, CommonPalette(), key);
    });
}

Frames ShimmeringTitle(int width, int height, int topMargin)
{
    constexpr int FrameCount = 15;
    Frames frames(FrameCount, Image(width, topMargin + height));
    // Times run from 0 to 14/15, since a further frame at 1 would repeat the first and make the
    // loop pause.
    for (int frame = 0; frame < FrameCount; frame++)
        frames[frame].draw(Title(width, height, frame / double{FrameCount}), 0, topMargin);
    return frames;
}

Image Spotlight(Ramp colour)
{
    Image image(PortraitWidth, PortraitHeight);
    for (const Point pixel : PointsIn(AreaOf(image))) {
        const Point offset = pixel - AreaOf(image).centre();
        // The shade falls from 0.30 at the centre to 0.04 at 95 pixels, just short of the corners,
        // which are about 98 away.
        const double light = Ease(Vec(offset.x, offset.y, 0).length(), 95, 0);
        image.set(pixel.x, pixel.y, colour.shade(static_cast<float>(0.04 + 0.26 * light), Dither(pixel.x, pixel.y)));
    }
    return image;
}

// The hero between two tools of the trade.
Image Portrait(HeroClass heroClass)
{
    using enum ItemGraphic;
    // Looked up by class, so the pairs must follow the order of HeroClass, and a new class needs a
    // pair of its own.
    constexpr EnumArray<HeroClass, std::array<ItemGraphic, 2>> Tools = {
        {{{GreatSword, KiteShield}, {HuntersBow, Cloak}, {BishopsStaff, FireBook}}}};
    constexpr Rect Place{8, 9, 44, 58};
    const Biped hero = TypicalHero(heroClass);
    Image portrait = Spotlight(hero.cloth.ramp);
    const Model figure = Sculpted([&](Pen pen) { Sculpt(pen, hero, {Action::Stand}); });
    portrait.draw(RenderFitted(figure, {18, 10, 1}, PortraitWidth, PortraitHeight), 0, 0);
    int left = Place.x;
    for (const ItemGraphic tool : Tools[heroClass]) {
        const Model model = Sculpted([&](Pen pen) { SculptItem(pen, tool); });
        portrait.draw(RenderFitted(model, {0, 5, 1.7}, Place.width, Place.height), left, Place.y);
        // The first tool stands at column 8 and the second at 180 - 8 - 44 = 128, which leaves 8
        // columns free at the right too. A third would land on the second.
        left = PortraitWidth - Place.x - Place.width;
    }
    return portrait;
}

// One for each class, and a question for the hero who is yet to be.
Frames Portraits()
{
    Frames frames;
    for (const HeroClass heroClass : EnumValues<HeroClass>())
        frames.push_back(Portrait(heroClass));
    frames.push_back(Spotlight(ramp::Grey));
    PaintCentred(frames.back(), Font(Typeface::Serif, 64).line("?"), AreaOf(frames.back()), CastGold);
    return frames;
}

Frames ScrollArrows()
{
    Frames frames;
    for (const bool up : {true, false}) {
        // Frames 0 and 1 are the up arrow, pressed and then at rest; 2 and 3 are the down arrow
        // likewise.
        for (const ButtonState state : {ButtonState::Pressed, ButtonState::Up})
            frames.push_back(ScrollArrow(25, 22, up, state));
    }
    return frames;
}

// The empty and the filled bar share size and trim and differ only in tone, so one can lie over
// the other without a seam.
Frames ProgressBar(double tone)
{
    Image bar(227, 30);
    PaintSlate(bar, AreaOf(bar), ramp::Gold, tone);
    PaintTrim(bar, AreaOf(bar));
    return {bar};
}

} // namespace

void AddFrontEnd(Catalog &catalog)
{
    catalog.add("ui_art\\title.pcx", TitleBackdrop);
    catalog.add("ui_art\\mainmenu.pcx", MenuBackdrop);
    catalog.add("ui_art\\credits.pcx", CreditsBackdrop);
    catalog.add("ui_art\\selhero.pcx", [] {
        return FormBackdrop({{27, 208, 186, 82}, {27, 308, 186, 146}, {236, 205, 378, 220}});
    });
    catalog.add("ui_art\\selgame.pcx", [] { return FormBackdrop({{22, 205, 230, 250}, {284, 205, 330, 216}}); });
    catalog.add("ui_art\\selconn.pcx", [] { return FormBackdrop({{22, 205, 236, 216}, {284, 205, 330, 216}}); });
    catalog.add("ui_art\\black.pcx", [] {
        return Encode({Image(Canvas::Area.width, Canvas::Area.height, Black), CommonPalette()});
    });

    AddSheet(catalog, "logo", [] { return ShimmeringTitle(560, 190, 0); });
    AddSheet(catalog, "smlogo", [] { return ShimmeringTitle(400, 134, 14); });
    AddSheet(catalog, "focus16", [] { return TurningGem(20); });
    AddSheet(catalog, "focus", [] { return TurningGem(28); });
    AddSheet(catalog, "focus42", [] { return TurningGem(40); });
    // Keyed on black, unlike the other sheets; Pointer has already turned its own black to gold,
    // so the swap in AddSheet finds nothing to move.
    AddSheet(
        catalog, "cursor", [] { return Frames{Pointer(32, 29)}; }, Black);
    AddSheet(catalog, "heros", Portraits);
    AddSheet(catalog, "sb_bg", [] { return Frames{ScrollTrack(25, 22)}; });
    AddSheet(catalog, "sb_thumb", [] { return Frames{ScrollThumb(19, 19)}; });
    AddSheet(catalog, "sb_arrow", ScrollArrows);
    AddSheet(catalog, "spopup", [] { return Frames{Plate(280, 144, ramp::Blue, 0.16)}; });
    AddSheet(catalog, "srpopup", [] { return Frames{Plate(280, 144, ramp::Red, 0.2)}; });
    AddSheet(catalog, "lpopup", [] { return Frames{Plate(385, 280, ramp::Blue, 0.16)}; });
    AddSheet(catalog, "prog_bg", [] { return ProgressBar(0.06); });
    AddSheet(catalog, "prog_fil", [] { return ProgressBar(0.68); });
}

} // namespace vrk::datagen
