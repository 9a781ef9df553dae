// Bounded reading and writing of bytes in a stated byte order.
//
// The reader and the writer share one vocabulary, so that a record's layout is written once:
//
//     template <class Stream> void Transfer(Stream &stream, TownPortal &portal)
//     {
//         stream.int32(portal.open);
//         stream.int32(portal.x, 0, MapSize - 1);
//     }
//
// A field may be any integer, bool, enumeration or Flags, of any width. A reader that runs out of
// bytes or meets a value out of range fails: from then on it yields zeros, and ok() says so.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

namespace vrk {

using ByteSpan = std::span<const uint8_t>;
using Bytes = std::vector<uint8_t>;

enum class ByteOrder : uint8_t { Little, Big };

// The field names that both streams share. `Stream` supplies field<Stored>().
template <class Stream> class FieldStream {
public:
    // clang-format off
    template <class T, class... Range> void int8(T &&value, Range... range)   { pass<int8_t>(value, range...); }
    template <class T, class... Range> void uint8(T &&value, Range... range)  { pass<uint8_t>(value, range...); }
    template <class T, class... Range> void int16(T &&value, Range... range)  { pass<int16_t>(value, range...); }
    template <class T, class... Range> void uint16(T &&value, Range... range) { pass<uint16_t>(value, range...); }
    template <class T, class... Range> void int32(T &&value, Range... range)  { pass<int32_t>(value, range...); }
    template <class T, class... Range> void uint32(T &&value, Range... range) { pass<uint32_t>(value, range...); }
    template <class T> void uint64(T &&value)                                 { pass<uint64_t>(value); }
    // clang-format on

private:
    template <class Stored, class T, class... Range> void pass(T &value, Range... range)
    {
        Stream &stream = static_cast<Stream &>(*this);
        if constexpr (requires { value.bits; })
            stream.template field<Stored>(value.bits);
        else
            stream.template field<Stored>(value, static_cast<int64_t>(range)...);
    }
};

class ByteReader : public FieldStream<ByteReader> {
public:
    static constexpr bool IsReading = true;

    ByteReader(ByteSpan data, ByteOrder order) : data_(data), order_(order) {}

    bool ok() const { return ok_; }
    size_t position() const { return position_; }
    size_t remaining() const { return data_.size() - position_; }
    ByteSpan rest() const { return data_.subspan(position_); }

    // Fails the stream unless `condition` holds.
    void require(bool condition) { ok_ = ok_ && condition; }
    void seek(size_t position);
    void skip(size_t count) { take(count); }

    // The next `count` bytes, or none if there are not that many.
    ByteSpan take(size_t count);

    template <class Stored> Stored read() { return static_cast<Stored>(readUnsigned(sizeof(Stored))); }

    void bytes(std::span<uint8_t> destination);

    // A text in a field of fixed size, which must hold its terminator.
    void text(std::span<char> destination);

    template <class Stored, class T> void field(T &value) { value = static_cast<T>(read<Stored>()); }

    template <class Stored, class T> void field(T &value, int64_t lowest, int64_t highest)
    {
        const int64_t stored = read<Stored>();
        require(stored >= lowest && stored <= highest);
        value = static_cast<T>(ok_ ? stored : 0);
    }

private:
    uint64_t readUnsigned(size_t size);

    ByteSpan data_;
    ByteOrder order_;
    size_t position_ = 0;
    bool ok_ = true;
};

// Writes into a buffer of its own, which grows as needed. Ranges are the reader's concern.
class ByteWriter : public FieldStream<ByteWriter> {
public:
    static constexpr bool IsReading = false;

    // Room for a record of the usual size, so that one is written with a single allocation.
    explicit ByteWriter(ByteOrder order) : order_(order) { data_.reserve(UsualSize); }

    bool ok() const { return true; }
    size_t position() const { return data_.size(); }
    const Bytes &data() const { return data_; }
    Bytes release() { return static_cast<Bytes &&>(data_); }

    void require(bool) {}

    // Writes zeros.
    void skip(size_t count) { data_.resize(data_.size() + count); }

    template <class Stored> void write(Stored value) { writeUnsigned(static_cast<uint64_t>(value), sizeof(Stored)); }

    void bytes(ByteSpan source);

    // A text in a field as large as `source`, padded with zeros.
    void text(std::span<const char> source);

    template <class Stored, class T> void field(const T &value, int64_t = 0, int64_t = 0)
    {
        write(static_cast<Stored>(value));
    }

private:
    static constexpr size_t UsualSize = 64;

    void writeUnsigned(uint64_t value, size_t size);

    Bytes data_;
    ByteOrder order_;
};

// For inner loops over data that was validated when it was loaded.
constexpr uint16_t LoadLittle16(const uint8_t *bytes)
{
    return static_cast<uint16_t>(bytes[0] | bytes[1] << 8);
}

constexpr uint32_t LoadLittle32(const uint8_t *bytes)
{
    return LoadLittle16(bytes) | static_cast<uint32_t>(LoadLittle16(bytes + 2)) << 16;
}

inline ByteSpan AsBytes(std::string_view text)
{
    return {reinterpret_cast<const uint8_t *>(text.data()), text.size()};
}

inline std::string_view AsText(ByteSpan bytes)
{
    return {reinterpret_cast<const char *>(bytes.data()), bytes.size()};
}

} // namespace vrk
