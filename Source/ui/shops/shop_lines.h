// The open shop page as lines of text, and which of them is selected.
#pragma once

#include <array>
#include <string_view>

#include "engine/panel_font.h"
#include "world/items/item.h"

namespace vrk {

constexpr int ShopLineCount = 24;
constexpr int ShopLineHeight = 12; // Pixels.
constexpr int BackLine = 22;
constexpr int NoShopLine = -1;
constexpr int NoPrice = -1;

// A list shows four entries of four lines each.
constexpr int ShopListFirstLine = 5;
constexpr int LinesPerEntry = 4;
constexpr int VisibleEntries = 4;

struct ShopLine {
    int x = 0; // Indent, in pixels.
    int yOffset = 0;
    char text[128] = {};
    bool centred = false;
    PanelTextColour colour = PanelTextColour::White;
    bool separator = false;
    bool selectable = false;
    int price = NoPrice;
};

extern std::array<ShopLine, ShopLineCount> shopLines;
extern int shopSelectedLine;
extern bool shopWidePanel;

extern bool shopListScrolls;
extern int shopScrollPos;    // The first entry shown.
extern int shopListLastLine; // Of the last entry shown.

// Presses until a held scroll arrow acts again.
constexpr int ArrowReleased = -1;
extern int shopScrollUpDelay;
extern int shopScrollDownDelay;

void ClearShopLines(int first, int last);
void WriteShopText(int line, std::string_view text, PanelTextColour colour = PanelTextColour::Gold);
void WriteShopChoice(int line, std::string_view text, PanelTextColour colour = PanelTextColour::White);
// The item's name and price, and its details on up to three lines below.
void WriteShopItem(int line, const ItemInstance &item, int price, bool selectable);

} // namespace vrk
