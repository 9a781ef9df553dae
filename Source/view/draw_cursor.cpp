#include "view/draw_cursor.h"

#include <algorithm>

#include "engine/draw_sprite.h"
#include "port/controller.h"
#include "port/messages.h"
#include "ui/cursor.h"
#include "ui/inventory_panel.h"
#include "ui/panel_state.h"
#include "view/frame.h"
#include "world/players/player.h"

namespace vrk {
namespace {

// Room for the largest item with its outline.
std::array<uint8_t, 8188> cursorBackup;
// On the screen. Empty while nothing is saved.
Rect cursorBackupArea;
Rect lastCursorArea;

bool IsCursorShown()
{
    if (cursorId <= CursorId::None || cursorWidth == 0 || cursorHeight == 0)
        return false;
    // A controller has no use for the cursor, but for these.
    return !uiControllerActive || cursorId == CursorId::AimedSpell || inventoryOpen
           || (characterPanelOpen && MyPlayer().statPoints > 0);
}

// The cursor with a pixel around it for the outline, widened to whole words and cut at the screen's far edges.
Rect AreaUnderCursor(Point pointer)
{
    constexpr int WithinWord = 3;
    const Point first{(pointer.x - 1) & ~WithinWord, pointer.y - 1};
    const Point last{std::min((pointer.x + cursorWidth) | WithinWord, ScreenWidth - 1),
                     std::min(pointer.y + cursorHeight, ScreenHeight - 1)};
    return Rect::Spanning(first, last);
}

template <class Copy> void ForEachBackupRow(Copy copy)
{
    const Rect area = cursorBackupArea;
    for (int row = 0; row < area.height; ++row)
        copy(backBuffer + BufferOffset(ScreenToBuffer({area.x, area.y + row})), &cursorBackup[row * area.width],
             area.width);
}

void DrawCursorSprite(Point at)
{
    if (IsHoldingItem())
        DrawCarriedItem(MyPlayer().heldItem, at, true);
    else
        DrawCel(at, cursorCel, ToInt(cursorId), cursorWidth);
}

} // namespace

void DrawCursorWithBackup()
{
    const Point pointer{pointerX, pointerY};
    if (!IsCursorShown()
        || !Rect::Spanning({-cursorWidth, -cursorHeight}, {ScreenWidth, ScreenHeight}).contains(pointer))
        return;
    const Rect area = AreaUnderCursor(pointer);
    if (area.width * area.height > std::ssize(cursorBackup))
        return;
    cursorBackupArea = area;
    ForEachBackupRow([](uint8_t *screen, uint8_t *saved, int count) { std::copy_n(screen, count, saved); });
    DrawCursorSprite(ScreenToBuffer({pointer.x, pointer.y + cursorHeight - 1}));
}

void RestoreCursorBackup()
{
    if (cursorBackupArea.empty())
        return;
    ForEachBackupRow([](uint8_t *screen, uint8_t *saved, int count) { std::copy_n(saved, count, screen); });
    lastCursorArea = std::exchange(cursorBackupArea, {});
}

void BlitCursorAreas()
{
    for (const Rect area : {lastCursorArea, cursorBackupArea}) {
        if (!area.empty())
            BlitScreenArea(area);
    }
}

} // namespace vrk
