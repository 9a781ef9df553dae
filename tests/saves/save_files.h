// Save files as a test sees them from outside.
#pragma once

#include <fstream>
#include <iterator>
#include <string>

#include "base/bytes.h"

namespace vrk::test {

inline Bytes FileBytesAt(const std::string &path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

inline void PutFileBytes(const std::string &path, const Bytes &bytes)
{
    std::ofstream(path, std::ios::binary) << AsText(bytes);
}

inline int32_t BigIntAt(ByteSpan bytes, size_t offset)
{
    return ByteReader(bytes.subspan(offset), ByteOrder::Big).read<int32_t>();
}

inline void PutBigInt(std::span<uint8_t> bytes, size_t offset, int32_t value)
{
    for (size_t i = 0; i < 4; i++)
        bytes[offset + i] = static_cast<uint8_t>(value >> (24 - 8 * i));
}

} // namespace vrk::test
