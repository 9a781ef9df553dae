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

struct PanelColumns {
    int text;
    int textWidth;
    int rule;
    int ruleWidth;
};

constexpr PanelColumns WidePanel = {96, 577, 90, 586};
constexpr PanelColumns NarrowPanel = {416, 257, 410, 266};
constexpr int NarrowPanelLeft = 408;
constexpr int RuleRise = 6;
constexpr int PriceRight = 656;
constexpr int SpinnerLead = 20;
constexpr int SpinnerGap = 4;
constexpr int LetterSpacing = 1;

constexpr int ScrollBarColumn = 665;
constexpr int ScrollPieceSize = 12;
constexpr int TrackTop = 264;
constexpr int TrackBottom = 432;

// Frames of textSlideCel.
enum ScrollPiece { DownArrow = 9, UpArrow, DownArrowPressed, UpArrowPressed, Thumb, Track };

void DrawShopLine(int number, const PanelColumns &panel)
{
    const ShopLine &line = shopLines[number];
    const int y = TextLineRow(number) + line.yOffset;
    const int width = panelFont.textWidth(line.text, LetterSpacing);
    const int offset = line.centred ? std::max(panel.textWidth - width, 0) / 2 : 0;
    const int left = panel.text + line.x + offset;
    const int right = line.centred ? left + width : PriceRight - line.x;

    DrawPanelGlyphs({left, y}, line.text, line.colour, panel.textWidth - offset);
    if (line.price != NoPrice) {
        const std::string digits = std::to_string(line.price);
        DrawPanelGlyphs({right - panelFont.textWidth(digits, LetterSpacing), y}, digits, line.colour);
    }
    if (number == shopSelectedLine) {
        DrawSpinner({left - SpinnerLead, y + 1});
        DrawSpinner({right + SpinnerGap, y + 1});
    }
}

void DrawScrollPiece(int y, ScrollPiece piece)
{
    DrawCel({ScrollBarColumn, y}, textSlideCel, piece, ScrollPieceSize);
}

int ThumbRow()
{
    if (ShopOfferCount() < 2)
        return TrackTop;
    const int entry = shopScrollPos + (std::min(shopSelectedLine, shopListLastLine) - ShopListFirstLine) / LinesPerEntry;
    return TrackTop + entry * 1000 / (ShopOfferCount() - 1) * (TrackBottom - TrackTop) / 1000;
}

void DrawScrollBar()
{
    DrawScrollPiece(TrackTop - ScrollPieceSize, shopScrollUpDelay == ArrowReleased ? UpArrow : UpArrowPressed);
    DrawScrollPiece(TrackBottom + ScrollPieceSize, shopScrollDownDelay == ArrowReleased ? DownArrow : DownArrowPressed);
    for (int y = TrackTop; y <= TrackBottom; y += ScrollPieceSize)
        DrawScrollPiece(y, Track);
    DrawScrollPiece(ThumbRow(), Thumb);
}

} // namespace

void DrawShopPanel()
{
    if (shopWidePanel)
        DrawSpeechTextBackdrop();
    else
        DrawNarrowTextBackdrop(NarrowPanelLeft);

    const PanelColumns &panel = shopWidePanel ? WidePanel : NarrowPanel;
    for (int line = 0; line < ShopLineCount; line++) {
        if (shopLines[line].separator)
            DrawTextBoxSeparator({panel.rule, TextLineRow(line) - RuleRise}, panel.ruleWidth);
        if (shopLines[line].text[0] != '\0')
            DrawShopLine(line, panel);
    }
    if (shopListScrolls)
        DrawScrollBar();
    AdvanceSpinner();
}

} // namespace vrk
