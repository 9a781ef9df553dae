// Drawing the worn items, the carrying grid and the belt.
#pragma once

namespace vrk {

void DrawInventoryPanel();
void DrawBelt();

} // namespace vrk
