#include "core/noise.h"

namespace vrk::datagen {
namespace {

int Floor(float value)
{
    const int whole = static_cast<int>(value);
    return static_cast<float>(whole) > value ? whole - 1 : whole;
}

int Wrap(int value, int period)
{
    return period == 0 ? value : (value % period + period) % period;
}

float Blend(float from, float to, float amount)
{
    return from + (to - from) * amount * amount * (3 - 2 * amount);
}

} // namespace

float SmoothNoise(float x, float y, uint32_t seed, int period)
{
    const int left = Floor(x);
    const int top = Floor(y);
    const auto alongRow = [&](int row) {
        return Blend(WhiteNoise(Wrap(left, period), Wrap(row, period), seed),
                     WhiteNoise(Wrap(left + 1, period), Wrap(row, period), seed), x - static_cast<float>(left));
    };
    return Blend(alongRow(top), alongRow(top + 1), y - static_cast<float>(top));
}

float FractalNoise(float x, float y, int octaves, uint32_t seed, int period)
{
    float sum = 0;
    float total = 0;
    for (int octave = 0; octave < octaves; octave++) {
        const auto detail = static_cast<float>(1 << octave);
        sum += SmoothNoise(x * detail, y * detail, seed + static_cast<uint32_t>(octave), period << octave) / detail;
        total += 1 / detail;
    }
    return sum / total;
}

} // namespace vrk::datagen
