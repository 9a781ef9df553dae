/*
 * Keeps the panel's pictures decoded in memory and copies rows of them into the back buffer, so
 * that any part can be restored before something is drawn over it. LoadControlPanel must run
 * first, as it fills these pictures and sets how many buttons exist. A press marks a button as
 * held and asks for a redraw; the release clears the marks and carries out the button's action.
 * Flask levels are worked out from the local player before the flasks are drawn.
 */
#include "ui/control_panel.h"

#include <algorithm>
#include <utility>

#include "engine/draw_sprite.h"
#include "ui/automap.h"
#include "ui/game_menu.h"
#include "ui/gold_split.h"
#include "ui/hover_info.h"
#include "ui/inventory_panel.h"
#include "ui/panel_state.h"
#include "ui/side_panels.h"
#include "ui/speech.h"
#include "ui/spell_icons.h"
#include "ui/spell_selector.h"
#include "ui/talk_line.h"
#include "world/players/player.h"

namespace vrk {

int panelButtonCount;
bool panelButtonDown;

namespace {

// Talk is the first multiplayer button, so its number equals the count of those before it.
constexpr int SinglePlayerButtons = ToInt(PanelButton::Talk);
constexpr int ButtonWidth = 71;
constexpr int SmallButtonWidth = 33;

// The released frames of the two multiplayer buttons; each is followed by its pressed one.
constexpr int TalkFrame = 1;
constexpr int FriendlyFrame = 3;
constexpr int AttackFrame = 5;

// The panel's picture starts above the panel, with the tops of the flasks. It shows both full.
constexpr Rect PictureRect = {0, 336, 640, 144};
constexpr int EmptyFlaskSize = 88;
constexpr int FullFlask = 80;
constexpr int FlaskTopHeight = 13;

using PanelPicture = std::array<uint8_t, PictureRect.width * PictureRect.height>;

// Drawn in two parts: the body on the panel and the top over the view. One empty picture serves
// both, its first row standing at screen row 336.
struct Flask {
    Rect body;
    Rect top;
    std::array<uint8_t, EmptyFlaskSize * EmptyFlaskSize> emptyPicture;
};

PanelPicture plainPicture;
PanelPicture talkPicture;
Flask lifeFlask = {LifeFlaskRect, {109, 339, 59, FlaskTopHeight}, {}};
Flask manaFlask = {ManaFlaskRect, {475, 339, 59, FlaskTopHeight}, {}};
SpriteFile pressedButtonCel;
SpriteFile multiplayerButtonCel;
EnumArray<PanelButton, bool> panelButtonPressed;

const Rect &RectOf(PanelButton button)
{
    return panelButtonRects[ToInt(button)];
}

void Decode(std::span<uint8_t> picture, int width, Sprite sprite, int frame)
{
    // Pixels that the sprite leaves out stay 0, which DrawFlaskTop takes as see-through. The
    // decoder is given the picture's last row: 143 for the panel, 87 for a flask.
    std::fill(picture.begin(), picture.end(), 0);
    DecodeCelToBuffer(picture, static_cast<int>(picture.size()) / width - 1, width, sprite, frame, width);
}

const uint8_t *PanelPixels(Point screen)
{
    const PanelPicture &picture = chatOpen ? talkPicture : plainPicture;
    // Nothing checks the bounds: the row must be 336 to 479 and the column 0 to 639. Pixel (109,
    // 339) lies at 3 * 640 + 109 = 2029.
    return &picture[(screen.y - PictureRect.y) * PictureRect.width + screen.x];
}

const uint8_t *EmptyFlaskPixels(const Flask &flask, int column, int screenRow)
{
    // The row is a screen row, but the column counts from the flask picture's own left edge.
    return &flask.emptyPicture[(screenRow - PictureRect.y) * EmptyFlaskSize + column];
}

uint8_t *ScreenPixels(Point screen)
{
    return backBuffer + BufferOffset(ScreenToBuffer(screen));
}

int FlaskFill(int value, int maximum)
{
    if (maximum < 1)
        return 0;
    // Reckoned in double so that the product can't overflow, and clamped because converting a
    // double beyond int's range is undefined. 30 of 40 gives 60. A value above the maximum gives
    // more than 80 and a negative one less than 0, so the drawing code clamps again.
    return static_cast<int>(
        std::clamp(static_cast<double>(value) / maximum * FullFlask, double{INT32_MIN}, double{INT32_MAX}));
}

void DrawFlaskBody(const Flask &flask, int fill)
{
    const Rect &body = flask.body;
    // The two parts together cover the whole body, so no earlier level survives. For a body 69
    // rows high, fill 60 draws 9 empty rows and restores 60.
    const int emptyRows = body.height - std::clamp(fill, 0, body.height);
    for (int y = body.y; y < body.y + emptyRows; y++)
        std::copy_n(EmptyFlaskPixels(flask, 0, y), body.width, ScreenPixels({body.x, y}));
    RestoreControlPanel({body.x, body.y + emptyRows, body.width, body.height - emptyRows});
}

// The liquid never reaches the two rows of the neck.
void DrawFlaskTop(const Flask &flask, int fill)
{
    constexpr int EmptyPictureLeft = 13;
    const Rect &top = flask.top;
    // Only the fill above the body counts here. With a body of 69 rows, fill 75 gives 6 full rows:
    // rows 0 to 6 come from the empty picture and 7 to 12 from the panel's.
    const int fullRows = std::clamp(fill, flask.body.height, FullFlask) - flask.body.height;
    for (int row = 0; row < top.height; row++) {
        const Point start = {top.x, top.y + row};
        const uint8_t *source =
            row < top.height - fullRows ? EmptyFlaskPixels(flask, EmptyPictureLeft, start.y) : PanelPixels(start);
        uint8_t *target = ScreenPixels(start);
        for (int column = 0; column < top.width; column++) {
            if (source[column] != 0)
                target[column] = source[column];
        }
    }
}

// A button's picture is a pixel smaller than the area that takes its clicks.
Point ButtonOrigin(PanelButton button)
{
    return SpriteOrigin(RectOf(button)) - Point{0, 1};
}

void DrawSmallButton(PanelButton button, int frame)
{
    DrawCel(ButtonOrigin(button), multiplayerButtonCel, frame + (panelButtonPressed[button] ? 1 : 0), SmallButtonWidth);
}

void DrawButtons()
{
    for (const PanelButton button : EnumValues<PanelButton, SinglePlayerButtons>()) {
        const Rect &area = RectOf(button);
        // The panel's picture already shows these buttons released, so restoring it is enough to
        // lift one.
        if (panelButtonPressed[button])
            DrawCel(ButtonOrigin(button), pressedButtonCel, ToInt(button) + 1, ButtonWidth);
        else
            RestoreControlPanel({area.x, area.y, ButtonWidth, area.height});
    }
    if (panelButtonCount > SinglePlayerButtons) {
        DrawSmallButton(PanelButton::Talk, TalkFrame);
        DrawSmallButton(PanelButton::Friendly, playerFriendly ? FriendlyFrame : AttackFrame);
    }
}

void PressButton(PanelButton button, Point pointer)
{
    // In a single-player game the count leaves out Talk and Friendly, whose areas then take no
    // press.
    if (ToInt(button) >= panelButtonCount || !RectOf(button).contains(pointer))
        return;
    panelButtonPressed[button] = true;
    panelButtonDown = true;
    panelButtonsChanged = true;
}

void ActOnButton(PanelButton button)
{
    switch (button) {
    case PanelButton::Character:
        return ToggleCharacterPanel();
    case PanelButton::Quests:
        return ToggleQuestLog();
    case PanelButton::Automap:
        return ToggleAutomap();
    case PanelButton::Menu:
        speechActive = false;
        return IsGameMenuOpen() ? CloseGameMenu() : OpenGameMenu();
    case PanelButton::Inventory:
        CloseGoldSplitDialog();
        return ToggleInventory();
    case PanelButton::SpellBook:
        CloseGoldSplitDialog();
        return ToggleSpellBook();
    case PanelButton::Talk:
        return chatOpen ? CloseTalkLine() : OpenTalkLine();
    default:
        playerFriendly = !playerFriendly;
    }
}

} // namespace

void LoadControlPanel()
{
    Decode(plainPicture, PictureRect.width, LoadSprite("CtrlPan\\Panel8.CEL", SpriteFormat::Cel), 1);
    const SpriteFile emptyFlasks = LoadSprite("CtrlPan\\P8Bulbs.CEL", SpriteFormat::Cel);
    Decode(lifeFlask.emptyPicture, EmptyFlaskSize, emptyFlasks, 1);
    Decode(manaFlask.emptyPicture, EmptyFlaskSize, emptyFlasks, 2);
    pressedButtonCel = LoadSprite("CtrlPan\\Panel8bu.CEL", SpriteFormat::Cel);
    if (!IsSinglePlayer()) {
        Decode(talkPicture, PictureRect.width, LoadSprite("CtrlPan\\TalkPanl.CEL", SpriteFormat::Cel), 1);
        multiplayerButtonCel = LoadSprite("CtrlPan\\P8But2.CEL", SpriteFormat::Cel);
    }

    panelButtonCount = IsSinglePlayer() ? SinglePlayerButtons : ToInt(PanelButton::Count);
    panelButtonPressed.fill(false);
    panelButtonDown = false;
    redrawLifeFlask = true;
    redrawManaFlask = true;
}

void FreeControlPanel()
{
    // The decoded pictures are fixed arrays and stay; only the sprites are let go.
    pressedButtonCel = {};
    multiplayerButtonCel = {};
}

void PressControlPanel(Point pointer)
{
    for (const PanelButton button : EnumValues<PanelButton>())
        PressButton(button, pointer);
    if (!spellListOpen && CurrentSpellRect.contains(pointer)) {
        OpenSpellSelector();
        CloseGameMenu();
    }
}

void PressControlPanelWhileDead(Point pointer)
{
    PressButton(PanelButton::Menu, pointer);
    PressButton(PanelButton::Talk, pointer);
}

void ReleaseControlPanel(Point pointer)
{
    if (!std::exchange(panelButtonDown, false))
        return;
    panelButtonsChanged = true;
    bool menuButtonActed = false;
    for (const PanelButton button : EnumValues<PanelButton>()) {
        if (std::exchange(panelButtonPressed[button], false) && RectOf(button).contains(pointer)) {
            ActOnButton(button);
            menuButtonActed |= button == PanelButton::Menu;
        }
    }
    // The menu button is left out, since closing here would undo the opening it just did. A button
    // released off its area does nothing itself, yet the menu still closes.
    if (!menuButtonActed)
        CloseGameMenu();
}

void UpdateFlaskFills()
{
    Player &player = MyPlayer();
    player.lifeFlaskFill = FlaskFill(player.hitPoints, player.maxHitPoints);
    // Negative mana counts as empty here, while a negative life fill is clamped at drawing.
    player.manaFlaskFill = FlaskFill(std::max(player.mana, 0), player.maxMana);
}

void RestoreControlPanel(Rect area)
{
    for (int y = area.y; y < area.y + area.height; y++)
        std::copy_n(PanelPixels({area.x, y}), area.width, ScreenPixels({area.x, y}));
}

void DrawFlasks()
{
    UpdateFlaskFills();
    DrawFlaskTop(lifeFlask, MyPlayer().lifeFlaskFill);
    DrawFlaskTop(manaFlask, MyPlayer().manaFlaskFill);
}

void DrawControlPanel(bool whole)
{
    // The bare picture goes down first, since it would cover everything drawn below.
    if (whole) {
        RestoreControlPanel(ControlPanelRect);
        DrawHoverInfo();
    }
    UpdateFlaskFills();
    if (whole || redrawLifeFlask)
        DrawFlaskBody(lifeFlask, MyPlayer().lifeFlaskFill);
    // The spell icon is redrawn after the mana flask whenever that is, so the flask's pixels can't
    // end up over it.
    if (whole || redrawManaFlask) {
        DrawFlaskBody(manaFlask, MyPlayer().manaFlaskFill);
        DrawCurrentSpellIcon();
    }
    if (whole || panelButtonsChanged)
        DrawButtons();
    // The talk line takes the belt's place and is drawn on each call while chat is open, whatever
    // the flags.
    if (chatOpen)
        DrawTalkLine();
    else if (whole || redrawBelt)
        DrawBelt();
}

} // namespace vrk
