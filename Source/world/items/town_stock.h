// What the town's shops have for sale.
#pragma once

#include <array>

#include "world/items/item.h"

namespace vrk {

// The first empty record ends a stock.
using ShopStock = std::array<ItemInstance, 20>;

extern ShopStock smithStock;
extern ShopStock witchStock;
extern ShopStock healerStock;

extern std::array<ItemInstance, 6> premiumStock; // Any slot may be empty.
extern int premiumItemCount;
extern int premiumStockLevel;

extern ItemInstance boyItem;
extern int boyItemLevel; // Half the character level at which boyItem was made.

// How many entries at the head of the witch's and the healer's stock never sell out.
constexpr int WitchStapleCount = 3;
int HealerStapleCount();

// At the start of a game.
void ResetTownStock();
// On entering the town.
void SetUpTownStock();
// Fills the premium counter's gaps and moves it up to the hero's level.
void RefreshPremiumStock(int targetLevel);
void UpdateShopItemUsability();

} // namespace vrk
