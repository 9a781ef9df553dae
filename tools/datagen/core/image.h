// A picture of palette indices, top row first.
#pragma once

#include "core/bytes.h"

namespace vrk::datagen {

constexpr uint8_t Black = 0;
// No art may use entry 255 (fades leave it alone), which frees it to mark the holes in a picture.
constexpr uint8_t Transparent = 255;

struct Image {
    int width = 0;
    int height = 0;
    Bytes pixels;

    Image() = default;
    Image(int width, int height, uint8_t colour = Transparent)
        : width(width), height(height), pixels(static_cast<size_t>(width) * static_cast<size_t>(height), colour)
    {
    }

    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    uint8_t *row(int y) { return pixels.data() + y * width; }
    const uint8_t *row(int y) const { return pixels.data() + y * width; }

    // Everything below clips: outside the picture `get` finds Transparent and nothing is painted.
    uint8_t get(int x, int y) const { return contains(x, y) ? row(y)[x] : Transparent; }
    void set(int x, int y, uint8_t colour)
    {
        if (contains(x, y))
            row(y)[x] = colour;
    }
    void fill(int left, int top, int columns, int rows, uint8_t colour);
    void draw(const Image &picture, int left, int top); // leaves out its transparent pixels
    Image cut(int left, int top, int columns, int rows) const;
};

using Frames = std::vector<Image>;

// The frames, all of one width, one below the other.
Image Stacked(const Frames &frames);

} // namespace vrk::datagen
