// Opening, activating and leaving the pages.
#include "ui/shops/shop_page.h"

#include "ui/gold_split.h"
#include "ui/panel_state.h"
#include "ui/shops/shop_lines.h"
#include "ui/shops/shop_menus.h"
#include "ui/shops/shop_navigation.h"
#include "ui/shops/shops.h"
#include "ui/shops/trade_pages.h"
#include "ui/speech.h"
#include "world/items/town_stock.h"
#include "world/sounds/sounds.h"

namespace vrk {

namespace {

// The page under the gossip, a message or a confirmation, as it was left.
ShopPage shopReturnPage;
// Only one page is remembered: opening a page over another replaces whatever was saved before.
int shopSavedLine;
int shopSavedScroll;

void CloseOtherPanels()
{
    characterPanelOpen = false;
    questLogOpen = false;
    inventoryOpen = false;
    spellBookOpen = false;
    helpOpen = false;
    CloseGoldSplitDialog();
}

void StartBlankPage()
{
    // The selection is not reset here; OpenShopPage sets it once the new lines exist.
    ClearShopLines(0, ShopLineCount - 1);
    shopWidePanel = false;
    shopListScrolls = false;
    shopScrollPos = 0;
    ShopReleaseArrows();
}

int FirstSelectableLine()
{
    for (int line = 0; line < ShopLineCount; line++) {
        if (shopLines[line].selectable)
            return line;
    }
    return NoShopLine;
}

// False for a shop's list that has sold out.
bool BuildPage(ShopPage page)
{
    switch (page) {
    case ShopPage::NoGold:
        // The page beneath is built first and the notice is then laid over it. shopReturnPage must
        // therefore be a menu or a trade page; a notice there would make BuildPage call itself
        // without end.
        BuildPage(shopReturnPage);
        BuildNoticePage("You do not have enough gold");
        return true;
    case ShopPage::NoRoom:
        BuildPage(shopReturnPage);
        BuildNoticePage("You do not have enough room in inventory");
        return true;
    case ShopPage::Confirm:
        BuildPage(shopReturnPage);
        // The trade is dereferenced unchecked, so a confirmation may only be opened over a trade
        // page.
        BuildConfirmPage(*TradeOfPage(shopReturnPage));
        return true;
    case ShopPage::IdentifyResult:
        BuildPage(shopReturnPage);
        BuildIdentifyResultPage();
        return true;
    case ShopPage::Gossip:
        BuildGossipPage(shopReturnPage);
        return true;
    default:
        if (const Trade *trade = TradeOfPage(page))
            return BuildTradePage(*trade);
        BuildMenuPage(page);
        return true;
    }
}

} // namespace

void ResetShops()
{
    shopPage = ShopPage::None;
    StartBlankPage();
    ResetTownStock();
}

void OpenShopPage(ShopPage page)
{
    CloseOtherPanels();
    StartBlankPage();
    if (!BuildPage(page)) {
        // A sold-out list gives way to its menu. This goes one level deep, as BuildPage returns
        // true for a menu.
        OpenShopPage(TradeOfPage(page)->menu);
        return;
    }
    shopSelectedLine = FirstSelectableLine();
    shopPage = page;
}

void OpenPageOver(ShopPage page)
{
    // Saved before the new page opens, because opening clears the scroll position and replaces
    // both the selection and shopPage.
    shopReturnPage = shopPage;
    shopSavedLine = shopSelectedLine;
    shopSavedScroll = shopScrollPos;
    OpenShopPage(page);
}

void ReturnToPageBeneath()
{
    OpenShopPage(shopReturnPage);
    // Opening has put the list back to entry 0, so scrolling by the saved position aims at the
    // same first entry: 0 + 3 is 3.
    ScrollShopList(shopSavedScroll);
    // The saved line may no longer hold a choice, for instance in a list that has become shorter.
    // The first selectable line then stays selected.
    if (shopLines[shopSavedLine].selectable)
        shopSelectedLine = shopSavedLine;
}

void ShopActivateLine()
{
    if (speechActive) {
        StopSpeech();
        return;
    }
    PlaySoundEffect(Sfx::MenuSelect);
    switch (shopPage) {
    case ShopPage::NoGold:
    case ShopPage::NoRoom:
    case ShopPage::IdentifyResult:
        // Choosing the line on a notice does the same as Escape.
        CloseShopPage();
        break;
    case ShopPage::Confirm:
        ActivateConfirmLine(*TradeOfPage(shopReturnPage));
        break;
    case ShopPage::Gossip:
        ActivateGossipLine(shopReturnPage);
        break;
    default:
        if (const Trade *trade = TradeOfPage(shopPage))
            ActivateTradeLine(*trade);
        else
            ActivateMenuLine(shopPage);
    }
}

void CloseShopPage()
{
    if (speechActive) {
        StopSpeech();
        return;
    }
    switch (shopPage) {
    case ShopPage::NoGold:
    case ShopPage::NoRoom:
    case ShopPage::Confirm:
    case ShopPage::Gossip:
        ReturnToPageBeneath();
        break;
    case ShopPage::IdentifyResult:
        // The list is opened afresh with its first choice selected; the saved line and scroll
        // position are not used.
        OpenShopPage(ShopPage::Identify);
        break;
    default:
        // The boy wants paying again for another look, so leaving his offer ends the talk.
        if (const Trade *trade = TradeOfPage(shopPage); trade != nullptr && shopPage != ShopPage::BoyOffer) {
            // The menu has to be opened first: that selects its first choice, which MenuLineFor
            // then replaces with the line that leads to this trade, or keeps if none does.
            OpenShopPage(trade->menu);
            shopSelectedLine = MenuLineFor(trade->menu, trade->page);
        } else {
            shopPage = ShopPage::None;
        }
    }
}

} // namespace vrk
