/*
 * Blends hashed lattice points into smooth noise, and sums layers of it for finer detail.
 */
#include "core/noise.h"

namespace vrk::datagen {
namespace {

float Blend(float from, float to, float amount)
{
    // The weight is flat at both ends, which hides the lattice lines: 0.25 becomes 0.15625.
    return from + (to - from) * amount * amount * (3 - 2 * amount);
}

} // namespace

float SmoothNoise(float x, float y, uint32_t seed, int period)
{
    const int left = Floor(x);
    const int top = Floor(y);
    const auto alongRow = [&](int row) {
        // Only the corners are wrapped: with period 4, x = 3.5 blends columns 3 and 0.
        return Blend(WhiteNoise(Wrapped(left, period), Wrapped(row, period), seed),
                     WhiteNoise(Wrapped(left + 1, period), Wrapped(row, period), seed), x - static_cast<float>(left));
    };
    return Blend(alongRow(top), alongRow(top + 1), y - static_cast<float>(top));
}

float FractalNoise(float x, float y, int octaves, uint32_t seed, int period)
{
    float sum = 0;
    float total = 0;
    for (int octave = 0; octave < octaves; octave++) {
        const auto detail = static_cast<float>(1 << octave);
        // The period doubles with the detail, so the layers repeat together.
        sum += SmoothNoise(x * detail, y * detail, seed + static_cast<uint32_t>(octave), period << octave) / detail;
        total += 1 / detail;
    }
    // Brings the sum back to 0 to 1; `octaves` must be at least 1.
    return sum / total;
}

} // namespace vrk::datagen
