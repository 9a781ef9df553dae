#include "base/bytes.h"

#include <algorithm>

namespace vrk {
namespace {

// How far the byte at `index` of a number of `size` bytes is shifted within it.
size_t ShiftOfByte(ByteOrder order, size_t index, size_t size)
{
    return 8 * (order == ByteOrder::Little ? index : size - 1 - index);
}

} // namespace

void ByteReader::seek(size_t position)
{
    require(position <= data_.size());
    if (ok_)
        position_ = position;
}

ByteSpan ByteReader::take(size_t count)
{
    require(count <= remaining());
    if (!ok_)
        return {};
    position_ += count;
    return data_.subspan(position_ - count, count);
}

void ByteReader::bytes(std::span<uint8_t> destination)
{
    const ByteSpan source = take(destination.size());
    std::fill(std::copy(source.begin(), source.end(), destination.begin()), destination.end(), 0);
}

void ByteReader::text(std::span<char> destination)
{
    const std::string_view source = AsText(take(destination.size()));
    const size_t length = source.find('\0');
    require(length != std::string_view::npos);
    std::fill(destination.begin(), destination.end(), '\0');
    if (ok_)
        source.copy(destination.data(), length);
}

uint64_t ByteReader::readUnsigned(size_t size)
{
    const ByteSpan source = take(size);
    uint64_t value = 0;
    for (size_t i = 0; i < source.size(); i++)
        value |= uint64_t{source[i]} << ShiftOfByte(order_, i, size);
    return value;
}

void ByteWriter::bytes(ByteSpan source)
{
    data_.insert(data_.end(), source.begin(), source.end());
}

void ByteWriter::text(std::span<const char> source)
{
    const size_t length = std::find(source.begin(), source.end(), '\0') - source.begin();
    bytes(AsBytes({source.data(), length}));
    skip(source.size() - length);
}

void ByteWriter::writeUnsigned(uint64_t value, size_t size)
{
    for (size_t i = 0; i < size; i++)
        data_.push_back(static_cast<uint8_t>(value >> ShiftOfByte(order_, i, size)));
}

} // namespace vrk
