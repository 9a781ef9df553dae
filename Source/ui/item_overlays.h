// What the view shows about the hero's items outside the inventory.
#pragma once

namespace vrk {

// Warns of worn items about to break. Keeps clear of an open right panel; draws nothing between two panels.
void DrawDurabilityIcons();

// The powers of the unique item under the pointer.
void DrawUniqueItemBox();

} // namespace vrk
