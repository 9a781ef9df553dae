// The page that each of the townsfolk opens with, and their gossip.
#pragma once

#include "ui/shops/shop_page.h"

namespace vrk {

// These do nothing for a page that is no menu.
void BuildMenuPage(ShopPage page);
void ActivateMenuLine(ShopPage page);
// The line of a menu that opens the given page.
int MenuLineFor(ShopPage menu, ShopPage target);

// `menu` tells who is talking.
void BuildGossipPage(ShopPage menu);
void ActivateGossipLine(ShopPage menu);

} // namespace vrk
