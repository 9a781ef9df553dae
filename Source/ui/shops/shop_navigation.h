// Going from one shop page to another that leads back to it.
#pragma once

#include "ui/shops/shop_page.h"

namespace vrk {

// Remembers the open page, with its selection and scroll position, and opens another.
void OpenPageOver(ShopPage page);
void ReturnToPageBeneath();

} // namespace vrk
