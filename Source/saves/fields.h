// The kinds of field that stored records share, each with the range that a loaded one must lie in.
//
// The ranges of plain numbers are far wider than play can reach. They are there to keep a forged file from
// overflowing the game's arithmetic, not to judge a hero.
#pragma once

#include <algorithm>
#include <cstdint>
#include <span>

#include "base/bytes.h"
#include "base/enum_array.h"
#include "base/grid.h"

namespace vrk {

template <class E> constexpr int LastOf = ToInt(E::Count) - 1;

template <class Stream, class... Fields> void TransferInts(Stream &stream, Fields &...fields)
{
    (stream.int32(fields), ...);
}

template <class Stream, class... Fields> void TransferBytes(Stream &stream, Fields &...fields)
{
    (stream.uint8(fields), ...);
}

// A game loaded with a number near its limit may carry it past the limit in play, as a counter counts on or a step
// adds to its offset: such a number is stored at the limit, so that what the game saves it reads back. A game that
// was not loaded from such a file never comes near.
template <class Stream, class... Fields> void TransferWithin(Stream &stream, int limit, Fields &...fields)
{
    if constexpr (Stream::IsReading)
        (stream.int32(fields, -limit, limit), ...);
    else
        (stream.int32(static_cast<int>(std::clamp<int64_t>(fields, -limit, limit))), ...);
}

// Attributes, bonuses, pixels and frames: two of them may be multiplied.
template <class Stream, class... Fields> void TransferAmounts(Stream &stream, Fields &...fields)
{
    TransferWithin(stream, INT16_MAX, fields...);
}

// Life and mana, in 1/64 points.
template <class Stream, class... Fields> void TransferPoints(Stream &stream, Fields &...fields)
{
    TransferWithin(stream, 1 << 22, fields...);
}

// What may count ticks for as long as a game lasts.
constexpr int CounterLimit = 1 << 30;

template <class Stream, class... Fields> void TransferCounters(Stream &stream, Fields &...fields)
{
    TransferWithin(stream, CounterLimit, fields...);
}

template <class Stream, class... Fields> void TransferCoordinates(Stream &stream, Fields &...fields)
{
    (stream.int32(fields, 0, MapSize - 1), ...);
}

// One byte, which is true only when it is 1.
template <class Stream> void TransferFlag(Stream &stream, bool &flag)
{
    uint8_t byte = flag ? 1 : 0;
    stream.uint8(byte);
    flag = byte == 1;
}

// Where the record in memory holds addresses, which are made again after loading.
template <class Stream> void SkipAddresses(Stream &stream, size_t count = 1)
{
    stream.skip(4 * count);
}

inline bool GridNamesOnlyItems(std::span<const int8_t> inventoryGrid, int itemCount)
{
    for (const int cell : inventoryGrid) {
        if (cell < -itemCount || cell > itemCount)
            return false;
    }
    return true;
}

} // namespace vrk
