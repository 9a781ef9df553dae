// Drawing the open page. All positions are in the back buffer.
#include <algorithm>
#include <string>

#include "engine/draw_sprite.h"
#include "ui/interface_art.h"
#include "ui/panel_text.h"
#include "ui/shops/shop_lines.h"
#include "ui/shops/shops.h"
#include "ui/shops/trade_pages.h"

namespace vrk {

namespace {

constexpr int PriceRight = 656;
constexpr int LetterSpacing = 1;

constexpr int ScrollBarColumn = 665;
constexpr int ScrollPieceSize = 12;
constexpr int TrackTop = 264;
constexpr int TrackBottom = 432;

// Frames of textSlideCel.
enum ScrollPiece { DownArrow = 9, UpArrow, DownArrowPressed, UpArrowPressed, Thumb, Track };

void DrawShopLine(int number, TextBoxColumns box)
{
    const ShopLine &line = shopLines[number];
    const int y = TextLineRow(number) + line.yOffset;
    const int width = panelFont.textWidth(line.text, LetterSpacing);
    // Text wider than the box would give a negative margin, so the clamp starts it at the left
    // edge. In a box 260 wide, text of 60 starts 100 in and text of 300 starts at 0.
    const int offset = line.centred ? std::max(box.textWidth() - width, 0) / 2 : 0;
    const int left = box.textLeft() + line.x + offset;
    // An uncentred line mirrors its indent on the right: with an indent of 20 the price ends at
    // 636. The spinners use the same two edges.
    const int right = line.centred ? left + width : PriceRight - line.x;

    DrawPanelGlyphs({left, y}, line.text, line.colour, box.textWidth() - offset);
    if (line.price != NoPrice) {
        const std::string digits = std::to_string(line.price);
        DrawPanelGlyphs({right - panelFont.textWidth(digits, LetterSpacing), y}, digits, line.colour);
    }
    if (number == shopSelectedLine)
        DrawSpinnersAround(left, right, y);
}

void DrawScrollPiece(int y, ScrollPiece piece)
{
    DrawCel({ScrollBarColumn, y}, textSlideCel, piece, ScrollPieceSize);
}

int ThumbRow()
{
    // A single offer would make the division below one by zero.
    if (ShopOfferCount() < 2)
        return TrackTop;
    const int entry =
        shopScrollPos + (std::min(shopSelectedLine, shopListLastLine) - ShopListFirstLine) / LinesPerEntry;
    return TrackTop + entry * 1000 / (ShopOfferCount() - 1) * (TrackBottom - TrackTop) / 1000;
}

void DrawScrollBar()
{
    // A delay of 0 still shows the pressed frame, as only ArrowReleased means that the arrow is
    // up.
    DrawScrollPiece(TrackTop - ScrollPieceSize, shopScrollUpDelay == ArrowReleased ? UpArrow : UpArrowPressed);
    DrawScrollPiece(TrackBottom + ScrollPieceSize, shopScrollDownDelay == ArrowReleased ? DownArrow : DownArrowPressed);
    for (int y = TrackTop; y <= TrackBottom; y += ScrollPieceSize)
        DrawScrollPiece(y, Track);
    // Drawn last so that it lies over the track.
    DrawScrollPiece(ThumbRow(), Thumb);
}

} // namespace

void DrawShopPanel()
{
    if (shopWidePanel)
        DrawSpeechTextBackdrop();
    else
        DrawNarrowTextBackdrop(RightTextBox);

    const TextBoxColumns box = shopWidePanel ? WideTextBox : RightTextBox;
    for (int line = 0; line < ShopLineCount; line++) {
        if (shopLines[line].separator)
            DrawTextBoxSeparator(box, line);
        if (shopLines[line].text[0] != '\0')
            DrawShopLine(line, box);
    }
    if (shopListScrolls)
        DrawScrollBar();
    AdvanceSpinner();
}

} // namespace vrk
