// The strip below the view: flasks, belt, info box and buttons.
#include "base/enum_array.h"
#include "groups.h"
#include "interface/cel.h"
#include "interface/icons.h"
#include "paint/decor.h"
#include "scene/space.h"
#include "ui/panel_layout.h"
#include "world/items/item.h"

namespace vrk::datagen {
namespace {

constexpr int Overhang = 16; // rows above the panel, for the tops of the flasks
constexpr int FlaskSize = 88;
constexpr std::array ButtonNames{"HERO", "QUESTS", "MAP", "MENU", "PACK", "SPELLS"};
constexpr int TalkRowHeight = 18;

constexpr Rect OnPanel(Rect onScreen)
{
    return Moved(onScreen, {0, Overhang - ControlPanelRect.y});
}

enum class Fill { Empty, Full };

constexpr int FlaskTop = 3;
constexpr int FlaskFoot = 85;
constexpr int FullLevel = 80; // the fill at which the liquid reaches the lip

// The row that the liquid's top reaches at a share of the full level.
constexpr int LevelRow(double share)
{
    return FlaskFoot - static_cast<int>(share * FullLevel);
}

// A lip, a short neck and a straight jar, so that the height of the liquid reads as its share. The neck and the
// shoulders must stay within the 59 columns that the game draws above the panel.
double FlaskRadius(double row)
{
    constexpr double Body = 32;
    constexpr double Corner = 8; // of the jar's foot
    if (row < FlaskTop + 3)
        return 17;
    if (row < FlaskTop + 6)
        return 13;
    const double shoulder = 13 + (Body - 13) * std::sqrt(Progress(row, FlaskTop + 6, 19));
    const double foot = FlaskFoot - Corner - row;
    return foot >= 0 ? shoulder : shoulder - Corner + std::sqrt(std::max(Corner * Corner - foot * foot, 0.0));
}

void PaintFlask(Image &panel, int left, Ramp liquid, Fill fill)
{
    const int middle = left + 41;
    const auto inside = [&](Point p) { return p.y >= FlaskTop && std::abs(p.x + 0.5 - middle) < FlaskRadius(p.y); };
    for (const Point pixel : PointsIn({left, 0, FlaskSize, FlaskFoot})) {
        if (!inside(pixel))
            continue;
        const double across = (pixel.x + 0.5 - middle) / FlaskRadius(pixel.y);
        const double light =
            0.34 + 0.36 * std::sqrt(1 - across * across) - 0.1 * across - 0.06 * Progress(pixel.y, 45, FlaskFoot);
        const double glint = 0.34 * Progress(std::abs(across + 0.55), 0.15, 0.03) * Progress(pixel.y, 72, 35);
        const float dither = Dither(pixel.x, pixel.y);
        uint8_t colour = fill == Fill::Full ? liquid.shade(static_cast<float>(light + glint), dither)
                                            : ramp::Grey.shade(static_cast<float>(light * 0.16 + glint * 0.7), dither);
        if (!inside(pixel + Point{2, 0}) || !inside(pixel - Point{2, 0}) || !inside(pixel - Point{0, 2}))
            colour = ramp::Gold.shade(static_cast<float>(0.62 - 0.2 * across));
        panel.set(pixel.x, pixel.y, colour);
    }
    // Marks on the glass at a quarter, a half and three quarters, the half longest, on both sides.
    for (const auto &[share, length] : {std::pair{0.25, 6}, {0.5, 11}, {0.75, 6}}) {
        const int row = LevelRow(share);
        const int reach = static_cast<int>(FlaskRadius(row));
        for (int step = 0; step < length; step++) {
            for (const int x : {middle - reach + 2 + step, middle + reach - 3 - step}) {
                panel.set(x, row, ramp::Gold.shade(0.8F));
                panel.set(x, row + 1, Black);
            }
        }
    }
    const Rect foot{middle - 29, FlaskFoot, 58, 17};
    PaintSlate(panel, foot, ramp::Orange, 0.24);
    PaintBevel(panel, foot, ramp::Gold.step(5), ramp::Gold.step(10));
    PaintCentred(panel, ButtonLabel(liquid == ramp::Red ? "LIFE" : "MANA"), foot, {});
}

Image PanelButtonPicture(size_t index, ButtonState state)
{
    const Rect rect = panelButtonRects[index];
    return Button(rect.width - 1, rect.height - 1, ButtonLabel(ButtonNames[index]), state);
}

// What playing and talking share. The info box is part of it, since its corners lie in the empty flasks' pictures.
Image PanelFrame(Fill fill)
{
    Image panel(ControlPanelRect.width, Overhang + ControlPanelRect.height, Black);
    PaintSlate(panel, OnPanel(ControlPanelRect));
    PaintTrim(panel, OnPanel(ControlPanelRect));
    PaintFlask(panel, LifeFlaskRect.x, ramp::Red, fill);
    PaintFlask(panel, ManaFlaskRect.x, ramp::Blue, fill);
    for (size_t index = 0; index < ButtonNames.size(); index++) {
        const Rect rect = OnPanel(panelButtonRects[index]);
        panel.draw(PanelButtonPicture(index, ButtonState::Up), rect.x, rect.y);
    }
    PaintWell(panel, OnPanel(CurrentSpellRect));
    const Rect box = Grown(OnPanel(InfoBoxRect), 4);
    PaintWell(panel, Grown(box, -1));
    PaintTrim(panel, box);
    return panel;
}

Image PlayPanel()
{
    Image panel = PanelFrame(Fill::Full);
    for (int slot = 0; slot < BeltSlots; slot++)
        PaintWell(panel, OnPanel(BeltSlotRect(slot)));
    return panel;
}

Image RecipientButton(bool listening, ButtonState state)
{
    return Button(TalkButtonsRect.width - 1, TalkRowHeight - 2, ButtonLabel(listening ? "HEARS" : "MUTED"), state,
                  listening ? ramp::Green : ramp::Red);
}

Image TalkPanel()
{
    Image panel = PanelFrame(Fill::Full);
    // A card laid over the info box, whose ends the game leaves in sight.
    const int left = LifeFlaskRect.x + LifeFlaskRect.width;
    const Rect card = OnPanel({left, ControlPanelRect.y, ManaFlaskRect.x - left, ControlPanelRect.height});
    PaintSlate(panel, card);
    PaintTrim(panel, card);
    PaintWell(panel, OnPanel({192, 359, 266, 50}));
    for (int row = 0; row < 3; row++) {
        const Rect rect = OnPanel(Moved(TalkButtonsRect, {0, row * TalkRowHeight}));
        panel.draw(RecipientButton(true, ButtonState::Up), rect.x, rect.y);
        PaintWell(panel, {rect.x + 68, rect.y + 1, 218, TalkRowHeight - 3});
    }
    return panel;
}

Frames EmptyFlasks()
{
    constexpr int ManaTopShift = 2; // The game reads the top of the mana flask this much further right.
    const Image panel = PanelFrame(Fill::Empty);
    Image mana = panel.cut(ManaFlaskRect.x, 0, FlaskSize, FlaskSize);
    mana.draw(panel.cut(ManaFlaskRect.x - ManaTopShift, 0, FlaskSize, Overhang), 0, 0);
    return {panel.cut(LifeFlaskRect.x, 0, FlaskSize, FlaskSize), mana};
}

Frames PressedButtons()
{
    Frames frames;
    for (size_t index = 0; index < ButtonNames.size(); index++)
        frames.push_back(PanelButtonPicture(index, ButtonState::Pressed));
    return frames;
}

Frames MultiplayerButtons()
{
    const std::string talk = "W 22 L 22 30 78 30 78 54 22 54 22 30 P 20 30 80 30 80 56 20 56 P 26 60 52 60 20 92";
    const std::string attack = "W 10 L 10 10 88 88 L 90 10 12 88 L 58 82 82 58 L 18 58 42 82";
    const Rect rect = panelButtonRects[ToInt(PanelButton::Talk)];
    Frames frames;
    for (const std::string &sign : {talk, SpellSign(SpellId::Telekinesis), attack}) {
        for (const ButtonState state : {ButtonState::Up, ButtonState::Pressed})
            frames.push_back(Button(rect.width - 1, rect.height - 1, Trace(sign, 22), state));
    }
    return frames;
}

// Each state twice: for the first row, and for the others.
Frames RecipientButtons()
{
    const Image muted = RecipientButton(false, ButtonState::Up);
    const Image hearsPressed = RecipientButton(true, ButtonState::Pressed);
    const Image mutedPressed = RecipientButton(false, ButtonState::Pressed);
    return {muted, muted, hearsPressed, hearsPressed, mutedPressed, mutedPressed};
}

} // namespace

void AddControlPanel(Catalog &catalog)
{
    AddCel(catalog, "CtrlPan\\Panel8.CEL", PlayPanel);
    AddCel(catalog, "CtrlPan\\TalkPanl.CEL", TalkPanel);
    AddCel(catalog, "CtrlPan\\P8Bulbs.CEL", EmptyFlasks);
    AddCel(catalog, "CtrlPan\\Panel8bu.CEL", PressedButtons);
    AddCel(catalog, "CtrlPan\\P8But2.CEL", MultiplayerButtons);
    AddCel(catalog, "CtrlPan\\TalkButt.CEL", RecipientButtons);
}

} // namespace vrk::datagen
