// The animated star map that a quest item shows over the whole view.
#pragma once

namespace vrk {

void OpenFullScreenMap();
void CloseFullScreenMap();
void DrawMapPicture();

} // namespace vrk
