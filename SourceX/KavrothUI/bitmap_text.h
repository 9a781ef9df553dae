// Latin-1 text in the four sizes of the bitmap font.
#pragma once

#include <string>
#include <string_view>

#include "KavrothUI/style.h"

namespace vrk {

// A width table that is missing or short is fatal; a missing glyph sheet only makes its text invisible.
void UiLoadBitmapFonts();
void UiFreeBitmapFonts();

int UiBitmapTextWidth(std::string_view text, UiFlags font);

// Several lines are aligned as if they were one. The cursor blinks after the last character.
void UiDrawBitmapText(std::string_view text, Rect rect, UiFlags flags, bool withCursor = false);

// Turns spaces into line breaks so that every line fits, except for a word that is too long by itself.
std::string UiWrapBitmapText(std::string text, int width, UiFlags font = UiFlag::Font16);

} // namespace vrk
