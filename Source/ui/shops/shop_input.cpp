// Moving the selection with the keys and the pointer.
#include "ui/shops/shop_lines.h"
#include "ui/shops/shops.h"
#include "ui/shops/trade_pages.h"
#include "ui/speech.h"
#include "world/sounds/sounds.h"

namespace vrk {

namespace {

enum Step { Up = -1, Down = 1 };

// In screen pixels.
constexpr Rect WideClickArea = Rect::Spanning({24, 32}, {616, 320});
constexpr Rect NarrowClickArea = Rect::Spanning({344, 32}, {616, 320});
constexpr int ScrollBarLeft = 601;

constexpr int UpArrowLine = 4;
constexpr int DownArrowLine = 20;
constexpr int ArrowRepeatDelay = 10;

int EdgeLine(Step step)
{
    return step == Up ? ShopListFirstLine : shopListLastLine;
}

void MoveSelection(Step step)
{
    PlaySoundEffect(Sfx::MenuMove);
    if (shopSelectedLine == NoShopLine)
        return;
    // At the edge of a scrolling list, a step scrolls the list instead of going on to another
    // line.
    if (shopListScrolls && shopSelectedLine == EdgeLine(step)) {
        ScrollShopList(step);
        return;
    }
    do {
        shopSelectedLine = (shopSelectedLine + step + ShopLineCount) % ShopLineCount;
    } while (!shopLines[shopSelectedLine].selectable);
}

void TurnPage(Step step)
{
    PlaySoundEffect(Sfx::MenuMove);
    if (!shopListScrolls)
        return;
    // The first press jumps to the edge entry; only a press made there scrolls, by four entries.
    if (shopSelectedLine == EdgeLine(step))
        ScrollShopList(step * VisibleEntries);
    shopSelectedLine = EdgeLine(step);
}

void PressArrow(Step step, int &delay)
{
    // The first call acts at once, as ArrowReleased is below zero. Ten further calls count the
    // delay from 10 down to 0, and the one after them acts again.
    if (delay > 0) {
        delay--;
        return;
    }
    MoveSelection(step);
    delay = ArrowRepeatDelay;
}

// On a list, "Back" can always be clicked, and an entry's detail lines stand for the entry.
int LineTakenByClick(int row)
{
    if (row < ShopListFirstLine)
        return NoShopLine;
    if (row >= BackLine)
        return shopListScrolls || shopLines[BackLine].selectable ? BackLine : NoShopLine;
    const int reach = shopListScrolls && row <= DownArrowLine ? 2 : 0;
    for (int line = row; line >= row - reach; line--) {
        if (shopLines[line].selectable)
            return line;
    }
    return NoShopLine;
}

} // namespace

void ShopCursorUp()
{
    MoveSelection(Up);
}

void ShopCursorDown()
{
    MoveSelection(Down);
}

void ShopPageUp()
{
    TurnPage(Up);
}

void ShopPageDown()
{
    TurnPage(Down);
}

void ShopClickAt(Point pointer)
{
    // A click during a speech only ends it, and the line under the pointer is not carried out.
    if (speechActive) {
        StopSpeech();
        return;
    }
    const Rect area = shopWidePanel ? WideClickArea : NarrowClickArea;
    if (shopSelectedLine == NoShopLine || !area.contains(pointer))
        return;
    // With the area's top at 32, y 80 to 91 is row 4, the up arrow.
    const int row = (pointer.y - area.y) / ShopLineHeight;
    if (shopListScrolls && pointer.x >= ScrollBarLeft) {
        if (row == UpArrowLine)
            PressArrow(Up, shopScrollUpDelay);
        if (row == DownArrowLine)
            PressArrow(Down, shopScrollDownDelay);
    } else if (const int line = LineTakenByClick(row); line != NoShopLine) {
        shopSelectedLine = line;
        ShopActivateLine();
    }
}

void ShopReleaseArrows()
{
    shopScrollUpDelay = ArrowReleased;
    shopScrollDownDelay = ArrowReleased;
}

} // namespace vrk
