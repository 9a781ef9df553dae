// The help screen.
#pragma once

namespace vrk {

extern int helpFirstLine;

// The F1 key. In a shop it only says that there is no help.
void ToggleHelp();

void ScrollHelpUp();
void ScrollHelpDown();
void DrawHelpScreen();

} // namespace vrk
