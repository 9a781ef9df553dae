// Sets single lines of the front end's text. The two lines of SDL's TrueType library place letters differently, so
// each program sets its lines in a way of its own, and both come out alike.
#pragma once

#include <string>

#include "KavrothUI/art.h"
#include "sdl_compat.h"

namespace vrk {

// Readies the setting of lines in `font`, which was opened from `path` at `points`. Lines set without it are blank.
bool StartSettingLines(TTF_Font &font, const std::string &path, int points);
void StopSettingLines();

// From the top of the highest letter to the bottom of the lowest.
int TrueTypeFontHeight(TTF_Font &font);

int TrueTypeLineWidth(TTF_Font &font, const std::string &text);

// A nonzero byte for each pixel of ink, in a picture as wide as the line and at least as tall as the font.
UiPicture SetTrueTypeLine(TTF_Font &font, const std::string &text);

} // namespace vrk
