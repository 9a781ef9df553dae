// Which shop or talk page is open.
#pragma once

#include <cstdint>

namespace vrk {

enum class ShopPage : uint8_t {
    None,
    Smith,
    SmithBuy,
    SmithSell,
    SmithRepair,
    Witch,
    WitchBuy,
    WitchSell,
    WitchRecharge,
    NoGold,
    NoRoom,
    Confirm,
    Boy,
    BoyOffer,
    Healer,
    Storyteller,
    HealerBuy,
    Identify,
    SmithPremium,
    Gossip,
    IdentifyResult,
    Tavern,
    Drunk,
    Barmaid,
};

extern ShopPage shopPage;

inline bool IsShopOpen()
{
    return shopPage != ShopPage::None;
}

// Builds the page and shows it in place of the side panels.
void OpenShopPage(ShopPage page);

} // namespace vrk
