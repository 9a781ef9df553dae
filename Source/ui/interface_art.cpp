/*
 * Loads and frees the pictures of the interface and draws the pieces that several screens share:
 * text boxes, separators, darkened areas and the spinner. The two load functions also close panels
 * and reset their state, so that a game starts with a clear view, and FreeInterfaceArt releases
 * what both of them loaded. The drawing functions write straight into the back buffer, so their
 * results depend on the order of the calls.
 */
#include "ui/interface_art.h"

#include <algorithm>

#include "engine/draw_sprite.h"
#include "port/clock.h"
#include "port/video.h"
#include "ui/automap.h"
#include "ui/character_panel.h"
#include "ui/control_panel.h"
#include "ui/full_screen_map.h"
#include "ui/game_menu.h"
#include "ui/gold_split.h"
#include "ui/info_box.h"
#include "ui/panel_state.h"
#include "ui/panel_text.h"
#include "ui/screen_messages.h"
#include "ui/speech.h"
#include "ui/spell_book.h"
#include "ui/talk_line.h"
#include "world/players/player.h"

namespace vrk {

SpriteFile panelFontCel;
SpriteFile speechFontCel;
SpriteFile speechBoxCel;
SpriteFile shopBoxCel;
SpriteFile shopSpinnerCel;
SpriteFile textSlideCel;
SpriteFile inventoryPanelCel;
SpriteFile characterPanelCel;
SpriteFile charButtonCel;
SpriteFile questLogCel;
SpriteFile spellIconCel;
SpriteFile spellBookCel;
SpriteFile spellBookTabCel;
SpriteFile spellBookIconCel;
SpriteFile goldSplitCel;
SpriteFile durabilityIconCel;
SpriteFile talkButtonCel;

int shopSpinnerFrame = 1;

namespace {

// Holds a reference to the global sprite, so one table serves both to load the pictures and to
// free them.
struct Picture {
    SpriteFile &file;
    const char *name;
};

constexpr Picture TextBoxPictures[] = {
    {speechFontCel, "Data\\MedTextS.CEL"},  {speechBoxCel, "Data\\TextBox.CEL"},  {shopBoxCel, "Data\\TextBox2.CEL"},
    {shopSpinnerCel, "Data\\PentSpn2.CEL"}, {textSlideCel, "Data\\TextSlid.CEL"},
};

constexpr Picture PanelPictures[] = {
    {panelFontCel, "CtrlPan\\SmalText.CEL"}, {characterPanelCel, "Data\\Char.CEL"},
    {charButtonCel, "Data\\CharBut.CEL"},    {questLogCel, "Data\\Quest.CEL"},
    {spellIconCel, "CtrlPan\\SpelIcon.CEL"}, {spellBookCel, "Data\\SpellBk.CEL"},
    {spellBookTabCel, "Data\\SpellBkB.CEL"}, {spellBookIconCel, "Data\\SpellI2.CEL"},
    {goldSplitCel, "CtrlPan\\Golddrop.cel"}, {durabilityIconCel, "Items\\DurIcons.CEL"},
};

// Looked up by HeroClass, so the order has to match that enum.
constexpr EnumArray<HeroClass, const char *> InventoryPictures = {
    "Data\\Inv\\Inv.CEL",
    "Data\\Inv\\Inv_rog.CEL",
    "Data\\Inv\\Inv_Sor.CEL",
};

constexpr int TextBoxTop = 185;
constexpr int TextBoxBottom = 487;
constexpr int TextBoxBorder = 3;

uint32_t spinnerLastStep;

void Load(std::span<const Picture> pictures)
{
    for (const Picture &picture : pictures)
        picture.file = LoadSprite(picture.name, SpriteFormat::Cel);
}

void Free(std::span<const Picture> pictures)
{
    for (const Picture &picture : pictures)
        picture.file = {};
}

void DrawTextBox(Sprite frame, TextBoxColumns box)
{
    DrawCel({box.left, TextBoxBottom}, frame, 1, box.width);
    // Leaves the three-pixel border at full brightness and darkens only the inside.
    DarkenArea(Rect::Spanning({box.left + TextBoxBorder, TextBoxTop + TextBoxBorder},
                              {box.left + box.width - 1 - TextBoxBorder, TextBoxBottom - TextBoxBorder}));
}

} // namespace

void LoadInventoryArt()
{
    // Depends on the hero's class, so the player has to be set up before this runs.
    inventoryPanelCel = LoadSprite(InventoryPictures[MyPlayer().heroClass], SpriteFormat::Cel);
    Load(TextBoxPictures);
    inventoryOpen = false;
    redrawBelt = false;
    speechActive = false;
    helpOpen = false;
    automapOn = false;
    SetAutomapScale(MinAutomapScale);
}

void LoadInterfaceArt()
{
    Load(PanelPictures);
    // The talk button is loaded for multiplayer only; elsewhere its sprite stays empty.
    if (!IsSinglePlayer())
        talkButtonCel = LoadSprite("CtrlPan\\TalkButt.CEL", SpriteFormat::Cel);
    LoadControlPanel();

    ResetTalkLine();
    ResetCharacterPanel();
    CloseGoldSplitDialog();
    ClearInfoBox();
    // ClearInfoBox leaves this flag alone, and a stale one would keep old button text in the box.
    panelHover = false;
    questLogOpen = false;
    spellBookOpen = false;
    spellBookPage = 0;
    spellListOpen = false;
    uniqueItemBoxOpen = false;
    shopSpinnerFrame = 1;
}

void FreeInterfaceArt()
{
    Free(TextBoxPictures);
    Free(PanelPictures);
    inventoryPanelCel = {};
    talkButtonCel = {};
    FreeControlPanel();
    FreeGameMenuArt();
    CloseFullScreenMap();
    ClearScreenMessages();
}

void DrawSpeechTextBackdrop()
{
    DrawTextBox(speechBoxCel, WideTextBox);
}

void DrawNarrowTextBackdrop(TextBoxColumns box)
{
    DrawTextBox(shopBoxCel, box);
}

// Blackens every second pixel in a checkerboard, so the picture below shows through at half
// strength: even rows start at column 0, odd rows at column 1. Nothing is clipped, so the area has
// to lie inside the back buffer.
void DarkenArea(Rect area)
{
    for (int row = 0; row < area.height; row++) {
        uint8_t *pixels = backBuffer + BufferOffset({area.x, area.y + row});
        for (int column = row % 2; column < area.width; column += 2)
            pixels[column] = 0;
    }
}

void DrawTextBoxSeparator(TextBoxColumns box, int line)
{
    constexpr int Inset = 2;
    constexpr int Rise = 6;
    const int left = box.left + Inset;
    for (int row = 0; row < TextBoxBorder; row++) {
        // Copies the box's own top border down to just above the given text line, so the box must
        // already be drawn. Leaving out 2 pixels on the left and 3 on the right keeps the side
        // borders whole: a box 271 wide copies 266 pixels a row.
        std::copy_n(backBuffer + BufferOffset({left, TextBoxTop + row}), box.width - Inset - TextBoxBorder,
                    backBuffer + BufferOffset({left, TextLineRow(line) - Rise + row}));
    }
}

// The caller owns the frame and the time of the last step, so each marker can run at its own pace.
void AdvanceMarker(int &frame, uint32_t &lastStep)
{
    constexpr uint32_t FrameMilliseconds = 50;
    constexpr int FrameCount = 8;
    const uint32_t now = GetTicks();
    // Unsigned subtraction stays right when the tick counter wraps: from 4294967290 to 50 is 56
    // milliseconds, enough for a step.
    if (now - lastStep <= FrameMilliseconds)
        return;
    // Frames count from 1, so 3 becomes 4 and 8 goes back to 1. A long delay still moves only one
    // frame.
    frame = frame % FrameCount + 1;
    lastStep = now;
}

void DrawSpinner(Point position)
{
    constexpr int Width = 12;
    DrawCel(position, shopSpinnerCel, shopSpinnerFrame, Width);
}

void DrawSpinnersAround(int left, int right, int row)
{
    // The left spinner is 12 wide and starts 20 before the text, which leaves a gap of 8; the
    // right one starts 4 after it.
    constexpr int Lead = 20;
    constexpr int Gap = 4;
    DrawSpinner({left - Lead, row + 1});
    DrawSpinner({right + Gap, row + 1});
}

// Kept apart from drawing so that both spinners around a line show the same frame.
void AdvanceSpinner()
{
    AdvanceMarker(shopSpinnerFrame, spinnerLastStep);
}

} // namespace vrk
