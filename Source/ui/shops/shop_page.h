// Opening a shop or talk page.
#pragma once

#include "ui/panel_state.h"

namespace vrk {

// Builds the page and shows it in place of the side panels.
void OpenShopPage(ShopPage page);

} // namespace vrk
