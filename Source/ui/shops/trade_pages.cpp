/*
 * Lays out the trading pages line by line and acts on the line the player picks. BuildTradePage
 * fills offers afresh, and ActivateTradeLine copies the picked one into chosenOffer. The
 * confirmation, the identify result and ActivateConfirmLine all read that copy, so an offer must
 * have been picked before they run.
 */
#include "ui/shops/trade_pages.h"

#include <algorithm>

#include "base/text.h"
#include "ui/shops/shop_lines.h"
#include "ui/shops/shop_navigation.h"
#include "ui/shops/shops.h"
#include "world/players/player.h"

namespace vrk {

namespace {

constexpr int HeadingLine = 1;
constexpr int TopRuleLine = 3;
constexpr int BottomRuleLine = 21;
constexpr int BackLineDrop = 6;
constexpr int BoysItemLine = 10;
constexpr int NoticeLine = 14;

// The confirmation.
constexpr int ChosenItemLine = 8;
constexpr int QuestionLine = 15;
constexpr int YesLine = 18;
constexpr int NoLine = 20;

// The elder's verdict.
constexpr int VerdictLine = 7;
constexpr int IdentifiedItemLine = 11;
constexpr int DoneLine = 18;

ShopOffers offers;
ShopOffer chosenOffer;

void FillVisibleEntries()
{
    ClearShopLines(ShopListFirstLine, BottomRuleLine - 1);
    // Zero or less when the scroll position is at or past the end: nothing is written, and
    // shopListLastLine keeps its old value.
    const int shown = std::min(ShopOfferCount() - shopScrollPos, VisibleEntries);
    for (int place = 0; place < shown; place++) {
        const ShopOffer &offer = offers[shopScrollPos + place];
        shopListLastLine = ShopListFirstLine + LinesPerEntry * place;
        WriteShopItem(shopListLastLine, offer.item, offer.price, true);
    }
}

void WriteListFrame(const char *heading, const char *back)
{
    shopWidePanel = true;
    WriteShopText(HeadingLine, Format(heading, MyPlayer().gold));
    shopLines[TopRuleLine].separator = true;
    shopLines[BottomRuleLine].separator = true;
    WriteShopChoice(BackLine, back);
    shopLines[BackLine].yOffset = BackLineDrop;
}

void ClearPageBeneath()
{
    shopWidePanel = true;
    // Keeps ScrollShopList from writing list entries over the confirmation or notice.
    shopListScrolls = false;
    ClearShopLines(ShopListFirstLine, BackLine);
}

} // namespace

bool BuildTradePage(const Trade &trade)
{
    offers = trade.collect();
    if (offers.empty() && trade.emptyHeading == nullptr)
        return false;
    if (trade.page == ShopPage::BoyOffer) {
        WriteListFrame(trade.heading, "Leave");
        WriteShopItem(BoysItemLine, offers[0].item, offers[0].price, true);
        return true;
    }
    WriteListFrame(offers.empty() ? trade.emptyHeading : trade.heading, "Back");
    // A purchase gets this far only with offers, its emptyHeading being null, so it has item lines
    // to select. An empty sale or service list has nothing but Back.
    shopLines[BackLine].selectable = trade.kind != TradeKind::Purchase;
    shopListScrolls = !offers.empty();
    FillVisibleEntries();
    return true;
}

void ActivateTradeLine(const Trade &trade)
{
    if (shopSelectedLine == BackLine) {
        CloseShopPage();
        return;
    }
    // Scrolled down by 5, the third visible entry is offers[7]. A page that does not scroll, such
    // as the boy's, has its one offer at 0.
    chosenOffer = offers[shopListScrolls ? shopScrollPos + (shopSelectedLine - ShopListFirstLine) / LinesPerEntry : 0];
    OpenPageOver(JudgeOffer(trade, chosenOffer));
}

int ShopOfferCount()
{
    return static_cast<int>(offers.size());
}

void ScrollShopList(int entries)
{
    if (!shopListScrolls)
        return;
    // A list three entries longer than the view stops at 3; one that fits stays at 0.
    shopScrollPos = std::clamp(shopScrollPos + entries, 0, std::max(ShopOfferCount() - VisibleEntries, 0));
    FillVisibleEntries();
}

void BuildNoticePage(const char *text)
{
    ClearPageBeneath();
    WriteShopChoice(NoticeLine, text);
}

void BuildConfirmPage(const Trade &trade)
{
    ClearPageBeneath();
    WriteShopItem(ChosenItemLine, chosenOffer.item, chosenOffer.price, false);
    WriteShopText(QuestionLine, trade.question, PanelTextColour::White);
    WriteShopChoice(YesLine, "Yes");
    WriteShopChoice(NoLine, "No");
}

void BuildIdentifyResultPage()
{
    // The chosen offer was copied before the trade, so its item is still unidentified and the flag
    // is set on another copy for display.
    ItemInstance item = chosenOffer.item;
    item.identified = true;
    ClearPageBeneath();
    WriteShopText(VerdictLine, "This item is:", PanelTextColour::White);
    WriteShopItem(IdentifiedItemLine, item, NoPrice, false);
    WriteShopChoice(DoneLine, "Done");
}

void ActivateConfirmLine(const Trade &trade)
{
    // The offer is checked again at the moment of "Yes"; if it no longer stands, this acts like
    // "No".
    if (shopSelectedLine != YesLine || !IsOfferStanding(trade, chosenOffer)) {
        ReturnToPageBeneath();
        return;
    }
    CompleteTrade(trade, chosenOffer);
    OpenShopPage(trade.page == ShopPage::Identify ? ShopPage::IdentifyResult : trade.page);
}

} // namespace vrk
