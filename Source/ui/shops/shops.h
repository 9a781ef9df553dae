// The shop panel as the rest of the game drives it: set-up, drawing and input.
#pragma once

#include "base/point.h"
#include "ui/shops/shop_page.h"

namespace vrk {

// Once a game: closes the panel and forgets the last hero's stock.
void ResetShops();

// Every frame while a page is open and no speech is shown.
void DrawShopPanel();

void ShopCursorUp();
void ShopCursorDown();
void ShopPageUp();
void ShopPageDown();
// A left-button press at a screen position, and the release that follows.
void ShopClickAt(Point pointer);
void ShopReleaseArrows();
// Carries out the selected line.
void ShopActivateLine();
// Escape: ends a speech, or goes back one page.
void CloseShopPage();

} // namespace vrk
