// Modal messages.
#pragma once

#include <span>
#include <string_view>

#include "KavrothUI/elements.h"

namespace vrk {

// Shows the message over the given elements, or else over black, until the player dismisses it. Without a text the
// caption is the message, in a small frame. Whatever was on screen carries on afterwards as it was.
void UiRunMessageDialog(std::string_view caption, std::string_view text, bool isError,
                        std::span<UiElement> behind = {});

} // namespace vrk
