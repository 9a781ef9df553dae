// Repeatable randomness: the same arguments give the same numbers on every machine.
#pragma once

#include <cstdint>
#include <string_view>

namespace vrk::datagen {

constexpr uint32_t Hash(uint32_t value)
{
    value = (value ^ (value >> 16)) * 0x7FEB352DU;
    value = (value ^ (value >> 15)) * 0x846CA68BU;
    return value ^ (value >> 16);
}

constexpr uint32_t Hash(int x, int y, uint32_t seed = 0)
{
    return Hash(static_cast<uint32_t>(x) * 0x9E3779B1U + static_cast<uint32_t>(y) * 0x85EBCA77U + seed * 0xC2B2AE3DU
                + 1);
}

constexpr uint32_t HashText(std::string_view text)
{
    uint32_t hash = 1;
    for (const char letter : text)
        hash = Hash(hash + static_cast<uint8_t>(letter));
    return hash;
}

// The square of the lattice in which a coordinate lies.
constexpr int Floor(double value)
{
    const int whole = static_cast<int>(value);
    return whole > value ? whole - 1 : whole;
}

// Into 0 .. period - 1. A period of 0 never repeats.
constexpr int Wrapped(int value, int period)
{
    return period == 0 ? value : (value % period + period) % period;
}

// From 0 up to, but not including, 1; unrelated from one point to the next.
constexpr float WhiteNoise(int x, int y, uint32_t seed = 0)
{
    return static_cast<float>(Hash(x, y, seed) >> 8) / (1 << 24);
}

// From 0 to 1, with features one unit wide. With a `period` it repeats after that many units both ways.
float SmoothNoise(float x, float y, uint32_t seed = 0, int period = 0);

// Smooth noise with `octaves` layers of ever finer detail.
float FractalNoise(float x, float y, int octaves, uint32_t seed = 0, int period = 0);

// A stream of random numbers. Draw once a statement: the order of arguments differs between compilers.
class Dice {
public:
    explicit Dice(uint32_t seed) : seed(seed) {}

    float unit() { return WhiteNoise(draws++, 0, seed); }
    float between(float low, float high) { return low + (high - low) * unit(); }
    int below(int limit) { return static_cast<int>(Hash(draws++, 0, seed) % static_cast<uint32_t>(limit)); }

private:
    uint32_t seed;
    int draws = 0;
};

} // namespace vrk::datagen
