// The pages of a trade: the list of offers, and the confirmation or message that is laid over it.
#pragma once

#include "ui/shops/trades.h"

namespace vrk {

// False if the page does not open because there is nothing to offer.
bool BuildTradePage(const Trade &trade);
void ActivateTradeLine(const Trade &trade);

int ShopOfferCount();
// Moves the list by that many entries, as far as it goes.
void ScrollShopList(int entries);

// These write over the page beneath, which must just have been built.
void BuildNoticePage(const char *text);
void BuildConfirmPage(const Trade &trade);
void BuildIdentifyResultPage();

// Carries out the trade if "Yes" is selected, and goes back.
void ActivateConfirmLine(const Trade &trade);

} // namespace vrk
