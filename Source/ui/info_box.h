// The text in the middle of the control panel: a title and up to four lines.
#pragma once

#include <string_view>

#include "engine/panel_font.h"

namespace vrk {

constexpr int MaxInfoBoxLines = 4;

extern char infoBoxTitle[260]; // empty for none
extern char infoBoxLines[MaxInfoBoxLines][64];
extern bool infoBoxLineCentered[MaxInfoBoxLines];
extern int infoBoxLineCount;
extern PanelTextColour infoBoxColour;
extern bool panelHover; // the text describes a control panel button

void SetInfoBoxTitle(std::string_view text);

// Appends a centred line; a fifth is dropped.
void AddInfoBoxLine(std::string_view text);

void ClearInfoBox(); // title, lines and colour

// Draws the title and the lines, spread evenly over the box.
void DrawInfoBox();

} // namespace vrk
