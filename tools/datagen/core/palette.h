// Palettes, their ramps, and the half of the palette that every level shares.
#pragma once

#include "core/bytes.h"

#include <array>

namespace vrk::datagen {

struct Rgb {
    uint8_t red = 0;
    uint8_t green = 0;
    uint8_t blue = 0;
};

using Palette = std::array<Rgb, 256>;

// A run of palette entries from bright to dark. The game darkens a pixel by stepping along its ramp.
struct Ramp {
    uint8_t first = 0;
    uint8_t length = 16;

    // The entry `steps` below the brightest, held within the ramp.
    constexpr uint8_t step(int steps) const
    {
        return static_cast<uint8_t>(first + (steps < 0 ? 0 : steps >= length ? length - 1 : steps));
    }
    // The entry for a brightness from 0 (darkest) to 1. Pass `Dither(x, y)` to blend between neighbouring entries.
    constexpr uint8_t shade(float brightness, float rounding = 0.5F) const
    {
        return step(static_cast<int>((1 - brightness) * static_cast<float>(length - 1) + rounding));
    }
    constexpr bool contains(int index) const { return index >= first && index < first + length; }
    constexpr bool operator==(const Ramp &) const = default;
};

// The ramps of entries 128 to 254, from which all sprites and panels are painted.
namespace ramp {
constexpr Ramp Green{128, 8};
constexpr Ramp Violet{136, 8};
constexpr Ramp Yellow{144, 8};
constexpr Ramp Flame{152, 8};
constexpr Ramp Beige{160, 16};
constexpr Ramp Blue{176, 16};
constexpr Ramp Gold{192, 16};
constexpr Ramp Orange{208, 16};
constexpr Ramp Red{224, 16};
constexpr Ramp Grey{240, 15};
} // namespace ramp

// An ordered-dither threshold between 0 and 1.
constexpr float Dither(int x, int y)
{
    constexpr int Order[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    return (static_cast<float>(Order[y & 3][x & 3]) + 0.5F) / 16;
}

Rgb Mix(Rgb from, Rgb to, float amount);

// Fills a ramp from `highlight` through `body` (by default a third of the way down) to nearly black.
void FillRamp(Palette &palette, Ramp ramp, Rgb highlight, Rgb body, float bodyPosition = 1.0F / 3);

// Entries 128 to 255 set, the rest black: the start of every level palette.
Palette CommonPalette();

Bytes EncodePalette(const Palette &palette);

} // namespace vrk::datagen
