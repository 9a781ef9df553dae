// What a drawer does with a source pixel. The run walkers take one of these as a template argument, so that the
// choice of lighting is made once a frame and not in the innermost loop.
#pragma once

#include <cstdint>
#include <cstring>

#include "engine/colour_table.h"

namespace vrk {

struct CopyPixels {
    uint8_t operator()(uint8_t colour) const { return colour; }
    void run(uint8_t *target, const uint8_t *source, int count) const { std::memcpy(target, source, count); }
};

struct BlackenPixels {
    uint8_t operator()(uint8_t) const { return 0; }
    void run(uint8_t *target, const uint8_t *, int count) const { std::memset(target, 0, count); }
};

struct TranslatePixels {
    const uint8_t *table;

    explicit TranslatePixels(const ColourTable &colours) : table(colours.data()) {}

    uint8_t operator()(uint8_t colour) const { return table[colour]; }
    void run(uint8_t *__restrict target, const uint8_t *__restrict source, int count) const
    {
        const uint8_t *__restrict colours = table;
#pragma GCC unroll 4
        for (int i = 0; i < count; ++i)
            target[i] = colours[source[i]];
    }
};

// Paints the pixels first, first + 2, ... of a run.
template <class Op> void PaintEveryOther(uint8_t *target, const uint8_t *source, int first, int count, Op op)
{
    for (int i = first; i < count; i += 2)
        target[i] = op(source[i]);
}

} // namespace vrk
