// The back buffer that frames are composed in, and its way to the screen.
#pragma once

#include <array>
#include <cstdint>

#include "base/point.h"

namespace vrk {

// The screen lies inside a larger buffer, whose margins take what runs over its edges.
constexpr int BufferPitch = 768;
constexpr int BufferRows = 656;
constexpr int ScreenLeft = 64;
constexpr int ScreenTop = 160;
constexpr int ScreenWidth = 640;
constexpr int ScreenHeight = 480;
constexpr Rect ScreenInBuffer{ScreenLeft, ScreenTop, ScreenWidth, ScreenHeight};

// Drawers take back-buffer positions; the pointer and the interface's layout are in screen positions.
constexpr Point ScreenToBuffer(Point screen)
{
    return {screen.x + ScreenLeft, screen.y + ScreenTop};
}

constexpr int BufferOffset(Point position)
{
    return position.y * BufferPitch + position.x;
}

struct PaletteEntry {
    uint8_t red = 0;
    uint8_t green = 0;
    uint8_t blue = 0;
    uint8_t spare = 0;

    constexpr bool operator==(const PaletteEntry &) const = default;
};

constexpr int PaletteSize = 256;
using Palette = std::array<PaletteEntry, PaletteSize>;

// BufferPitch x BufferRows palette indices.
extern uint8_t *backBuffer;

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
