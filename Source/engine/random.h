// The one random stream of the game. Saved games and peers carry seeds, not what was made from them,
// so the number and order of draws is part of the data formats.
#pragma once

#include <cstdint>

#include "base/direction.h"

namespace vrk {

extern int32_t rngSeed;
// Draws since the last SetSeed. Nothing in the game decides by it.
extern int32_t rngDrawCount;

inline void SetSeed(uint32_t seed)
{
    rngSeed = static_cast<int32_t>(seed);
    rngDrawCount = 0;
}

// One draw: the magnitude of the new state. The state INT32_MIN has none and is returned as it is.
inline int32_t NextSeed()
{
    constexpr uint32_t Multiplier = 22695477;
    const uint32_t state = static_cast<uint32_t>(rngSeed) * Multiplier + 1;
    rngSeed = static_cast<int32_t>(state);
    rngDrawCount = static_cast<int32_t>(static_cast<uint32_t>(rngDrawCount) + 1);
    return static_cast<int32_t>(rngSeed < 0 ? 0 - state : state);
}

// One draw in 0 .. limit - 1 from the state's high bits, for callers that know 1 <= limit <= 65534.
inline int RandomBelowUnchecked(int limit)
{
    return ((NextSeed() & INT32_MAX) >> 16) % limit;
}

// One draw in 0 .. limit - 1. A limit that is not positive gives 0 without a draw.
inline int RandomBelow(int limit)
{
    constexpr int LargestHighBitsLimit = 65534;
    if (limit <= 0)
        return 0;
    if (limit <= LargestHighBitsLimit)
        return RandomBelowUnchecked(limit);
    return (NextSeed() & INT32_MAX) % limit;
}

// Both ends included. One draw, or none when the range is empty.
inline int RollBetween(int min, int max)
{
    return min + RandomBelow(max - min + 1);
}

// The sum of that many draws in 1 .. sides.
inline int RollDice(int count, int sides)
{
    int total = 0;
    for (int die = 0; die < count; die++)
        total += RollBetween(1, sides);
    return total;
}

// Two draws: x, then y.
inline Point RandomPointIn(Rect area)
{
    const int x = area.x + RandomBelow(area.width);
    const int y = area.y + RandomBelow(area.height);
    return {x, y};
}

inline Direction RandomDirection()
{
    return static_cast<Direction>(RandomBelow(DirectionCount));
}

} // namespace vrk
