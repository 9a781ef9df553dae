/*
 * Moves blocks of bytes and fixed-size texts through the reader and the writer. Each of the
 * reader's moves passes through require(), whose failure lasts, so a caller may read a whole
 * record and test ok() once. The writer's blocks go through extend(), which makes room before it
 * hands out a place.
 */
#include "base/bytes.h"

#include <algorithm>
#include <utility>

namespace vrk {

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
    // After a failed take the source is empty, so the fill zeroes the whole destination.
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

ByteWriter::ByteWriter(ByteOrder order, Bytes &&buffer) : data_(std::move(buffer)), order_(order)
{
    // The vector's size is the room and size_ the content, so spare capacity is opened here.
    data_.resize(std::max(data_.capacity(), UsualSize));
}

Bytes ByteWriter::release()
{
    data_.resize(size_);
    size_ = 0;
    return std::move(data_);
}

void ByteWriter::skip(size_t count)
{
    std::fill_n(extend(count), count, 0);
}

void ByteWriter::bytes(ByteSpan source)
{
    std::copy(source.begin(), source.end(), extend(source.size()));
}

void ByteWriter::text(std::span<const char> source)
{
    const size_t length = std::find(source.begin(), source.end(), '\0') - source.begin();
    bytes(AsBytes({source.data(), length}));
    skip(source.size() - length);
}

void ByteWriter::grow(size_t count)
{
    // Doubling alone falls short when a block is large or release() has emptied the buffer.
    data_.resize(std::max(2 * data_.size(), size_ + count));
}

} // namespace vrk
