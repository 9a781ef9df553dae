// The back buffer that frames are composed in, and its way to the screen.
#pragma once

#include <array>
#include <cstdint>

#include "base/point.h"

namespace vrk {

constexpr int ScreenWidth = 640;
constexpr int ScreenHeight = 480;

// The screen lies inside a larger buffer, so that sprites can run off its edges without clipping.
constexpr int BufferWidth = 768;
constexpr int BufferHeight = 656;
constexpr Point ScreenOrigin{64, 160};
constexpr Rect ScreenInBuffer{ScreenOrigin.x, ScreenOrigin.y, ScreenWidth, ScreenHeight};

struct PaletteEntry {
    uint8_t red = 0;
    uint8_t green = 0;
    uint8_t blue = 0;
    uint8_t spare = 0;

    constexpr bool operator==(const PaletteEntry &) const = default;
};

constexpr int PaletteSize = 256;
using Palette = std::array<PaletteEntry, PaletteSize>;

// BufferWidth x BufferHeight palette indices.
extern uint8_t *backBuffer;

// The addresses between which sprites are drawn: normally the screen's first row and the row after its last.
extern uint8_t *drawClipStart;
extern uint8_t *drawClipEnd;

// Locks nest, and the outermost unlock presents the frame.
void LockBackBuffer();
void UnlockBackBuffer();

// Copies an area of the back buffer to a position on the screen, clipped to both. It shows with the next frame.
void BlitToOutput(Point position, Rect area);

// Shows what was blitted since the last frame, at the pace of the display. Does nothing when there is none.
void PresentFrame();

// Sets the colours that later blits use.
void UpdateSdlPalette(const Palette &palette);

} // namespace vrk
