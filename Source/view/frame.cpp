/*
 * Composes frames in the back buffer and copies to the screen the parts that need it.
 * DrawAndPresentFrame paints everything anew, while PresentGameScreen shows the picture already in
 * the buffer and refreshes little more than the cursor. Both draw the cursor, blit, and then take
 * it out again, so the buffer holds none between frames. The redraw flags are shared with the rest
 * of the interface and are used up by each frame.
 */
#include "view/frame.h"

#include <algorithm>
#include <string>
#include <utility>

#include "base/text.h"
#include "engine/draw_state.h"
#include "engine/light_table.h"
#include "engine/palette.h"
#include "port/clock.h"
#include "port/messages.h"
#include "ui/control_panel.h"
#include "ui/interface_art.h"
#include "ui/panel_state.h"
#include "ui/panel_text.h"
#include "view/compose.h"
#include "view/draw_cursor.h"
#include "world/levels/level.h"

namespace vrk {

bool showFps;

namespace {

constexpr Rect WholeScreen{0, 0, ScreenWidth, ScreenHeight};
constexpr Rect ViewArea{0, 0, ScreenWidth, ViewHeight};

// What is copied to the screen when a part of the control panel has changed.
constexpr Rect BeltArea{204, 357, 232, 28};
constexpr Rect InfoBoxArea{176, 398, 288, 60};
constexpr Rect ManaFlaskArea{460, 352, 88, 72};
constexpr Rect CurrentSpellArea{564, 416, 56, 56};
constexpr Rect LifeFlaskArea{96, 352, 88, 72};
constexpr Rect LeftButtonsArea{8, 357, 72, 119};
constexpr Rect RightButtonsArea{556, 357, 72, 48};
constexpr Rect TalkButtonArea{84, 443, 36, 32};
constexpr Rect FriendlyButtonArea{524, 443, 36, 32};

uint32_t fpsStartTime;
uint32_t fpsFrameCount;
int fpsValue;

std::string FormatFpsText(int value)
{
    return Format("%d FPS", value);
}

void DrawFrameRate()
{
    constexpr uint32_t Second = 1000;
    constexpr Point Position{8, 65};
    ++fpsFrameCount;
    // The unsigned difference stays right when the tick count wraps round.
    const uint32_t elapsed = GetTicks() - fpsStartTime;
    if (elapsed >= Second) {
        // Divides by the time really passed, as the frame seldom ends on the second: 45 frames in
        // 1500 ms give 30.
        fpsValue = static_cast<int>(std::exchange(fpsFrameCount, 0) * Second / elapsed);
        fpsStartTime += elapsed;
    }
    DrawPanelText(Position, FormatFpsText(fpsValue), PanelTextColour::Red);
}

void SetPanelRedraws(bool wanted)
{
    redrawLifeFlask = redrawManaFlask = panelButtonsChanged = redrawBelt = wanted;
}

void BlitChangedPanels()
{
    // The info box is copied in every partial frame. The current spell has no flag of its own and
    // goes with the mana flask.
    const std::pair<bool, Rect> parts[] = {
        {redrawBelt, BeltArea},
        {true, InfoBoxArea},
        {redrawManaFlask, ManaFlaskArea},
        {redrawManaFlask, CurrentSpellArea},
        {redrawLifeFlask, LifeFlaskArea},
        {panelButtonsChanged, LeftButtonsArea},
        {panelButtonsChanged, RightButtonsArea},
        {panelButtonsChanged && !IsSinglePlayer(), TalkButtonArea},
        {panelButtonsChanged && !IsSinglePlayer(), FriendlyButtonArea},
    };
    for (const auto &[changed, area] : parts) {
        if (changed)
            BlitScreenArea(area);
    }
}

// The unlock presents what has been blitted.
void RemoveCursorAndPresent()
{
    LockBackBuffer();
    RestoreCursorBackup();
    UnlockBackBuffer();
}

} // namespace

void BlitScreenArea(Rect area)
{
    // The source is shifted to where the screen lies within the back buffer; the destination is
    // not.
    BlitToOutput(area.origin(), {area.x + ScreenLeft, area.y + ScreenTop, area.width, area.height});
}

void DrawAndPresentFrame()
{
    // Cleared before composing, so a request made while drawing is kept for the next frame.
    const bool whole = std::exchange(fullRedraw, false);
    if (whole)
        SetPanelRedraws(true);

    LockBackBuffer();
    ComposeFrame(ViewCell());
    DrawControlPanel(whole);
    // Comes after the control panel, so that what is saved under the cursor includes the panel.
    DrawCursorWithBackup();
    if (showFps && windowVisible && panelFontCel)
        DrawFrameRate();
    UnlockBackBuffer();

    // BlitChangedPanels has no entry for the chat line, so the whole screen is copied while it is
    // open.
    if (windowVisible && (whole || chatOpen)) {
        BlitScreenArea(WholeScreen);
    } else if (windowVisible) {
        BlitScreenArea(ViewArea);
        BlitChangedPanels();
        // The cursor may lie over the panel, outside the areas above. This must run before the
        // backup is restored, which empties the current area.
        BlitCursorAreas();
    }
    RemoveCursorAndPresent();
    // Only now, since the blits above still read these flags.
    SetPanelRedraws(false);
}

void PresentGameScreen()
{
    const bool whole = std::exchange(fullRedraw, false);
    LockBackBuffer();
    DrawCursorWithBackup();
    UnlockBackBuffer();

    if (windowVisible && whole)
        BlitScreenArea(WholeScreen);
    else if (windowVisible)
        BlitCursorAreas();
    RemoveCursorAndPresent();
}

void ClearViewBuffer()
{
    LockBackBuffer();
    // Clears all rows of the screen, the control panel's included, not just the view.
    for (int y = 0; y < ScreenHeight; ++y)
        std::fill_n(backBuffer + BufferOffset(ScreenToBuffer({0, y})), ScreenWidth, 0);
    UnlockBackBuffer();
}

void CycleColours()
{
    if (colourCyclingOn && levelType == LevelType::Hell)
        CycleHellColours();
    else if (colourCyclingOn && levelType == LevelType::Caves)
        CycleCaveColours();
}

} // namespace vrk
