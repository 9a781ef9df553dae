// Drawing sprites into the back buffer. `at` is the buffer position of the frame's bottom-left pixel, and frames
// count from 1. A missing sprite or frame draws nothing.
#pragma once

#include <cstdint>
#include <span>

#include "base/point.h"
#include "engine/colour_table.h"
#include "engine/draw_state.h"
#include "engine/light_table.h"
#include "engine/sprite.h"

namespace vrk {

// A CEL frame as it is. The sprite knows whether its frames have headers.
void DrawCel(Point at, Sprite sprite, int frame, int width);
// Through light row lightIndex.
void DrawCelLit(Point at, Sprite sprite, int frame, int width);
// Through the given table: coloured text, spell icons.
void DrawCelLit(Point at, Sprite sprite, int frame, int width, const ColourTable &table);
// As DrawCelLit, but only every other pixel while seeThroughActive is set.
void DrawCelLitTransparent(Point at, Sprite sprite, int frame, int width);
// In red, and regardless of the clip window: an item that the hero cannot use.
void DrawCelDiz(Point at, Sprite sprite, int frame, int width);
// Sets the four neighbours of every pixel that is not black.
void DrawCelOutline(uint8_t colour, Point at, Sprite sprite, int frame, int width);
// Copies a frame into another picture, from its column 0 and from bottomRow upward.
void DecodeCelToBuffer(std::span<uint8_t> picture, int bottomRow, int pitch, Sprite sprite, int frame, int width);

// A CL2 frame through light row lightIndex.
void DrawCl2(Point at, Sprite sprite, int frame, int width);
void DrawCl2Plain(Point at, Sprite sprite, int frame, int width);
void DrawCl2Translated(Point at, Sprite sprite, int frame, int width, const ColourTable &table);
void DrawCl2Outline(uint8_t colour, Point at, Sprite sprite, int frame, int width);

} // namespace vrk
