/*
 * Runs a menu over a table of entries that the caller supplies; an empty table means that it is
 * closed. Keys and the mouse move one shared focus, and what they do next applies to the focused
 * entry. Its handler gets true when the entry is chosen and false when a slider's position is set.
 * The table's optional update function runs when the table is installed and again before each
 * drawing.
 */
#include "ui/game_menu.h"

#include <algorithm>

#include "engine/draw_sprite.h"
#include "engine/panel_font.h"
#include "ui/interface_art.h"
#include "ui/panel_layout.h"
#include "ui/panel_state.h"
#include "world/sounds/sounds.h"

namespace vrk {

// Not owned: the table must outlive its use here, and sliders write their positions back into it.
std::span<GameMenuEntry> gameMenuEntries;
int gameMenuFocus;

namespace {

constexpr int GlyphSpacing = 2;
// Disabled labels are drawn dark, though not at the darkest light, which is black and would vanish into the unlit
// ground behind the menu.
constexpr int DisabledLabelLight = 11;

// On the screen.
constexpr int MiddleColumn = ScreenWidth / 2;
constexpr int FirstEntryTop = 117;
constexpr int FirstBaseline = 160;
constexpr int EntryHeight = 45;
constexpr int SliderEntryWidth = 490;
constexpr int TrackLeft = 282;
constexpr int TrackWidth = 256;

SpriteFile menuLogoCel;
SpriteFile menuFontCel;
SpriteFile menuPentagramCel;
SpriteFile menuSliderThumbCel;
SpriteFile menuSliderBarCel;

void (*gameMenuUpdate)();
bool gameMenuDragging;
int gameMenuPentFrame = 1;
uint32_t pentagramLastStep;

int EntryCount()
{
    return static_cast<int>(gameMenuEntries.size());
}

GameMenuEntry &FocusedEntry()
{
    return gameMenuEntries[gameMenuFocus];
}

int EntryWidth(const GameMenuEntry &entry)
{
    return entry.isSlider() ? SliderEntryWidth : bigFont.textWidth(entry.text, GlyphSpacing) - GlyphSpacing;
}

// To the next enabled entry, up (-1) or down (1) and around.
void MoveFocus(int step)
{
    // Dragging acts on the focused entry, so it must end before the focus moves.
    gameMenuDragging = false;
    // A full lap ends on the entry it began with, so a sole enabled entry keeps the focus, without
    // a sound. An empty table never enters the loop, which keeps the remainder below from dividing
    // by 0.
    for (int moves = 1; moves <= EntryCount(); moves++) {
        // Adding the count keeps the sum from going negative: up from entry 0 of 5, (0 - 1 + 5) %
        // 5 = 4.
        gameMenuFocus = (gameMenuFocus + step + EntryCount()) % EntryCount();
        if (!FocusedEntry().enabled)
            continue;
        if (moves < EntryCount())
            PlaySoundEffect(Sfx::MenuMove);
        return;
    }
}

void NudgeSlider(int step)
{
    GameMenuEntry &entry = FocusedEntry();
    const int position = entry.position + step;
    // Positions run from 0 to steps inclusive; a nudge past either end doesn't reach the handler.
    if (!entry.isSlider() || position < 0 || position > entry.steps)
        return;
    entry.position = position;
    entry.handler(false);
}

void DrawSlider(const GameMenuEntry &entry, int baseline)
{
    constexpr uint8_t FillColour = 205;
    constexpr int BarWidth = 287;
    constexpr int ThumbWidth = 27;
    // Position 8 of 16 gives 128 pixels. The fill runs 13 further, to end under the thumb, which
    // is drawn last and covers its edge.
    const int travel = entry.position * TrackWidth / entry.steps;
    const Rect fill = {263, baseline - 39, travel + ThumbWidth / 2, 28};

    DrawCel(ScreenToBuffer({261, baseline - 10}), menuSliderBarCel, 1, BarWidth);
    for (int y = fill.y; y < fill.y + fill.height; y++)
        std::fill_n(backBuffer + BufferOffset(ScreenToBuffer({fill.x, y})), fill.width, FillColour);
    DrawCel(SpriteOrigin(fill) + Point{travel, 0}, menuSliderThumbCel, 1, ThumbWidth);
}

// In the large gold font at a back-buffer position, through the light row lightIndex.
void DrawMenuFontText(Point position, std::string_view text)
{
    for (const char character : text) {
        DrawCelLit(position, menuFontCel, bigFont.frame(character), bigFont.cellWidth);
        position.x += bigFont.width(character) + GlyphSpacing;
    }
}

void DrawEntry(int index)
{
    constexpr int PentagramWidth = 48;
    const GameMenuEntry &entry = gameMenuEntries[index];
    const int baseline = FirstBaseline + EntryHeight * index;
    const int width = EntryWidth(entry);
    const Point start = ScreenToBuffer({MiddleColumn - width / 2, baseline});

    if (entry.isSlider())
        DrawSlider(entry, baseline);
    lightIndex = entry.enabled ? 0 : DisabledLabelLight;
    DrawMenuFontText(start, entry.text);
    if (index == gameMenuFocus) {
        DrawCel(start + Point{-PentagramWidth - 6, 1}, menuPentagramCel, gameMenuPentFrame, PentagramWidth);
        DrawCel(start + Point{width + 4, 1}, menuPentagramCel, gameMenuPentFrame, PentagramWidth);
    }
}

} // namespace

void GameMenuEntry::setValue(int min, int max, int value)
{
    const int range = max - min;
    // Adding about half the divisor rounds to the nearest step. With 16 steps, 37 in 0 to 100
    // gives (49 + 592) / 100 = 6, and value() turns 6 back into (600 + 7) / 16 = 37. max must
    // exceed min.
    position = ((range - 1) / 2 + (value - min) * steps) / range;
}

int GameMenuEntry::value(int min, int max) const
{
    return min + (position * (max - min) + (steps - 1) / 2) / steps;
}

void LoadGameMenuArt()
{
    menuLogoCel = LoadSprite("Data\\Kavrsmal.CEL", SpriteFormat::Cel);
    menuFontCel = LoadSprite("Data\\BigTGold.CEL", SpriteFormat::Cel);
    menuPentagramCel = LoadSprite("Data\\PentSpin.CEL", SpriteFormat::Cel);
    menuSliderThumbCel = LoadSprite("Data\\option.CEL", SpriteFormat::Cel);
    menuSliderBarCel = LoadSprite("Data\\optbar.CEL", SpriteFormat::Cel);
    gameMenuPentFrame = 1;
    CloseGameMenu();
}

void FreeGameMenuArt()
{
    for (SpriteFile *file : {&menuLogoCel, &menuFontCel, &menuPentagramCel, &menuSliderThumbCel, &menuSliderBarCel})
        *file = {};
}

void UseGameMenuTable(std::span<GameMenuEntry> table, void (*update)())
{
    gameMenuEntries = table;
    gameMenuUpdate = update;
    pauseMode = PauseMode::Running;
    // Runs before the focus is placed, so that its changes to the entries count in the choice.
    if (update != nullptr)
        update();
    // Starting from the last entry makes the step land on the first enabled one. An empty table
    // leaves the focus at -1, so FocusedEntry must not be called then.
    gameMenuFocus = EntryCount() - 1;
    MoveFocus(1);
}

void CloseGameMenu()
{
    UseGameMenuTable({});
}

bool HandleGameMenuKey(VirtualKey key)
{
    if (!IsGameMenuOpen() || key == VirtualKey::Space)
        return false;
    switch (key) {
    case VirtualKey::Escape:
        PlaySoundEffect(Sfx::MenuMove);
        CloseGameMenu();
        break;
    case VirtualKey::Return:
        if (FocusedEntry().enabled) {
            PlaySoundEffect(Sfx::MenuMove);
            FocusedEntry().handler(true);
        }
        break;
    case VirtualKey::Up:
    case VirtualKey::Down:
        MoveFocus(key == VirtualKey::Up ? -1 : 1);
        break;
    case VirtualKey::Left:
    case VirtualKey::Right:
        NudgeSlider(key == VirtualKey::Left ? -1 : 1);
        break;
    default:
        break;
    }
    return true;
}

bool PressGameMenu(Point pointer)
{
    if (!IsGameMenuOpen() || pointer.y >= ControlPanelRect.y)
        return false;
    const int index = (pointer.y - FirstEntryTop) / EntryHeight;
    // Division rounds toward 0, so row 100 would give -17 / 45 = 0 and hit the first entry without
    // the test on the top. A click that misses the entries is still swallowed.
    if (pointer.y < FirstEntryTop || index >= EntryCount())
        return true;
    const GameMenuEntry &entry = gameMenuEntries[index];
    if (!entry.enabled || std::abs(pointer.x - MiddleColumn) > EntryWidth(entry) / 2)
        return true;

    gameMenuFocus = index;
    PlaySoundEffect(Sfx::MenuMove);
    if (entry.isSlider()) {
        // Outside the track the press only takes the focus, since the next call does nothing
        // unless dragging.
        gameMenuDragging = pointer.x >= TrackLeft && pointer.x <= TrackLeft + TrackWidth;
        DragGameMenuSlider(pointer);
    } else {
        entry.handler(true);
    }
    return true;
}

void DragGameMenuSlider(Point pointer)
{
    if (!gameMenuDragging)
        return;
    GameMenuEntry &entry = FocusedEntry();
    // Column 410 with 16 steps gives 16 * 128 / 256 = 8. Beyond the track's ends the position
    // stays at 0 or steps.
    entry.position = entry.steps * std::clamp(pointer.x - TrackLeft, 0, TrackWidth) / TrackWidth;
    entry.handler(false);
}

void ReleaseGameMenu()
{
    gameMenuDragging = false;
}

void DrawGameMenu()
{
    constexpr int LogoWidth = 296;
    if (gameMenuUpdate != nullptr)
        gameMenuUpdate();
    DrawCel(ScreenToBuffer({MiddleColumn - LogoWidth / 2, 102}), menuLogoCel, 1, LogoWidth);
    for (int index = 0; index < EntryCount(); index++)
        DrawEntry(index);
    AdvanceMarker(gameMenuPentFrame, pentagramLastStep);
}

void DrawPauseText()
{
    // The text is drawn through whatever light row is current, and a disabled entry leaves the
    // dark one set.
    lightIndex = 0;
    DrawMenuFontText(ScreenToBuffer({252, 176}), "Pause");
}

} // namespace vrk
