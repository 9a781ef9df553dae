// The business done in the shops: what each list page offers, at what price, and what saying yes does.
#pragma once

#include <vector>

#include "ui/shops/shop_page.h"
#include "world/items/item.h"

namespace vrk {

struct ShopOffer {
    ItemInstance item; // A copy.
    int price;
    int source; // Its place in the shop's stock or, of the hero's own item, its carried-item number.
};

using ShopOffers = std::vector<ShopOffer>;

enum class TradeKind { Purchase, Sale, Service };

struct Trade {
    ShopPage page;
    ShopPage menu; // Where it is reached from.
    TradeKind kind;
    const char *heading;      // Both are formats for the hero's gold.
    const char *emptyHeading; // Null if the page does not open without offers.
    const char *question;
    ShopOffers (*collect)();
    void (*perform)(const ShopOffer &offer);
};

// Null for a page that is no list of items.
const Trade *TradeOfPage(ShopPage page);

// The page that follows choosing an offer: the confirmation, or the reason why not.
ShopPage JudgeOffer(const Trade &trade, const ShopOffer &offer);
// The world goes on under the confirmation, so the item or the gold may have gone since.
bool IsOfferStanding(const Trade &trade, const ShopOffer &offer);
void CompleteTrade(const Trade &trade, const ShopOffer &offer);

} // namespace vrk
