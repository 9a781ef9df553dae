// The strip below the view: flasks, belt, info box and buttons.
#include "base/enum_array.h"
#include "groups.h"
#include "interface/cel.h"
#include "interface/icons.h"
#include "paint/decor.h"
#include "scene/space.h"
#include "ui/panel_layout.h"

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

// A tall glass with a rounded shoulder. Its top must stay within the 59 columns that the game draws above the panel.
void PaintFlask(Image &panel, int left, Ramp liquid, Fill fill)
{
    constexpr double Radius = 27;
    constexpr double Top = 3;
    constexpr double Foot = 85;
    const double middle = left + 41;
    for (const Point pixel : PointsIn({left, 0, FlaskSize, static_cast<int>(Foot)})) {
        const Vec out = Vec(pixel.x + 0.5 - middle, std::min(pixel.y + 0.5 - Top - Radius, 0.0), 0) * (1 / Radius);
        const double rim = (out.length() - 1) * Radius;
        if (rim > 0)
            continue;
        const Vec normal(out.x, out.y, std::sqrt(1 - out.dot(out)));
        const double light = 0.3 + 0.42 * normal.dot({-0.35, -0.3, 0.88}) - 0.12 * Progress(pixel.y, 30, Foot);
        const double glint = 0.3 * Progress(std::abs(out.x + 0.48), 0.14, 0.03) * Progress(pixel.y, Foot, 20);
        const bool mark = out.x > 0.55 && pixel.y % 20 == 5 && pixel.y > 20;
        const float dither = Dither(pixel.x, pixel.y);
        uint8_t colour = fill == Fill::Full ? liquid.shade(static_cast<float>(light + glint), dither)
                                            : ramp::Grey.shade(static_cast<float>(light * 0.2 + glint * 0.7), dither);
        if (rim > -2.5 || mark)
            colour = ramp::Gold.shade(static_cast<float>(rim > -1 ? 0.3 : 0.66 - 0.22 * (out.x + out.y)));
        panel.set(pixel.x, pixel.y, colour);
    }
    const Rect foot{static_cast<int>(middle) - 31, static_cast<int>(Foot), 62, 17};
    PaintSlate(panel, foot, ramp::Orange, 0.24);
    PaintBevel(panel, foot, ramp::Gold.step(5), ramp::Gold.step(10));
    PaintCentred(panel, ButtonLabel(liquid == ramp::Red ? "LIFE" : "MANA"), foot, {});
}

Image PanelButtonPicture(size_t index, ButtonState state)
{
    const Rect rect = panelButtonRects[index];
    return Button(rect.width - 1, rect.height - 1, ButtonLabel(ButtonNames[index]), state);
}

// Everything but the middle, which talking changes.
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
    return panel;
}

Image PlayPanel()
{
    Image panel = PanelFrame(Fill::Full);
    for (int slot = 0; BeltRect.contains(BeltSlotRect(slot).origin()); slot++)
        PaintWell(panel, OnPanel(BeltSlotRect(slot)));
    const Rect box = Grown(OnPanel(InfoBoxRect), 4);
    PaintWell(panel, Grown(box, -1));
    PaintTrim(panel, box);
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
