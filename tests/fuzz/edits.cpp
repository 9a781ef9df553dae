/*
 * Turns arbitrary bytes into edits and writes them into a file's data. ReadEdits cuts the input
 * into fixed records and has ReadLikelyValue choose each value; applyTo then stores it. Choices
 * are reduced by remainders rather than rejected, so every full record gives a usable edit.
 */
#include "fuzz/edits.h"

#include "base/grid.h"

namespace vrk::fuzz {

int32_t ReadLikelyValue(ByteReader &input)
{
    const int kind = input.read<uint8_t>();
    const uint32_t noise = input.read<uint16_t>();
    // Bit 5 takes one off: noise 5 gives 32, and 37 gives 31.
    const uint32_t nearPower = (1U << noise % 32) - (noise >> 5 & 1);
    const uint32_t choices[] = {
        noise % 2,   noise % 6 - 1, noise % 20, noise % MapSize, MapSize - 1 - noise % 2,
        noise % 256, nearPower,     -nearPower, noise,
    };
    return static_cast<int32_t>(choices[kind % std::size(choices)]);
}

void Edit::applyTo(std::span<uint8_t> bytes, ByteOrder order) const
{
    // Leftover bytes are never written: ten bytes hold two fields of width 4, and place 9 wraps to
    // field 0.
    const size_t fields = bytes.size() / width;
    if (fields == 0)
        return;
    // The low bytes of the value, as a field of that width holds them.
    uint8_t *const field = &bytes[place / width % fields * width];
    auto bits = static_cast<uint32_t>(value);
    for (int i = 0; i < width; i++, bits >>= 8)
        field[order == ByteOrder::Big ? width - 1 - i : i] = static_cast<uint8_t>(bits);
}

std::vector<Edit> ReadEdits(ByteSpan input)
{
    constexpr int Widths[] = {1, 2, 4, 4};
    // An incomplete record at the end is dropped.
    std::vector<Edit> edits(input.size() / Edit::StoredSize);
    ByteReader reader(input, ByteOrder::Little);
    for (Edit &edit : edits) {
        reader.uint8(edit.subject);
        reader.uint8(edit.index);
        const auto placeAndWidth = reader.read<uint32_t>();
        edit.place = placeAndWidth & 0xFFFFFF;
        edit.width = Widths[(placeAndWidth >> 24) % std::size(Widths)];
        edit.value = ReadLikelyValue(reader);
    }
    return edits;
}

} // namespace vrk::fuzz
