// The bytes of a generated file, and little-endian appending.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace vrk::datagen {

using Bytes = std::vector<uint8_t>;

// The cast keeps only the low eight bits, so callers may pass wider values: 0x1234 appends 0x34.
inline void Append8(Bytes &bytes, uint32_t value)
{
    bytes.push_back(static_cast<uint8_t>(value));
}

inline void Append16(Bytes &bytes, uint32_t value)
{
    Append8(bytes, value);
    Append8(bytes, value >> 8);
}

// Low half first: 0x12345678 is stored as 78 56 34 12.
inline void Append32(Bytes &bytes, uint32_t value)
{
    Append16(bytes, value);
    Append16(bytes, value >> 16);
}

// `more` must not view `bytes` itself, because growing can move the storage it points into.
inline void Append(Bytes &bytes, std::span<const uint8_t> more)
{
    bytes.insert(bytes.end(), more.begin(), more.end());
}

inline void AppendText(Bytes &bytes, std::string_view text)
{
    for (const char letter : text)
        Append8(bytes, static_cast<uint8_t>(letter));
}

} // namespace vrk::datagen
