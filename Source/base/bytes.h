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
#include <limits>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace vrk {

using ByteSpan = std::span<const uint8_t>;
using Bytes = std::vector<uint8_t>;

enum class ByteOrder : uint8_t { Little, Big };

// Stores a field of the type's width at `destination`, a byte at a time without a loop: under the fuzzer's coverage
// counters, a loop over a field's few bytes costs more than the bytes.
template <class Stored> inline void StoreField(uint8_t *destination, Stored value, ByteOrder order)
{
    const auto bits = static_cast<uint64_t>(value);
    [&]<size_t... Index>(std::index_sequence<Index...>)
    {
        ((destination[order == ByteOrder::Big ? sizeof(Stored) - 1 - Index : Index] =
              static_cast<uint8_t>(bits >> (8 * Index))),
         ...);
    }
    (std::make_index_sequence<sizeof(Stored)>());
}

// A field as a reader meets it, before it reads it: where it is stored, how wide it is, the range that the reader takes
// (the ends of its width where the field names none; the bits of the widest unsigned one), where it is read to, and
// whether it holds a set of flags rather than a number.
struct FieldRead {
    const uint8_t *place;
    size_t width;
    int64_t lowest, highest;
    int64_t widthLowest, widthHighest;
    bool ranged;
    const void *destination;
    bool flags = false;
};

// Told of each field that any reader reads while it is set, for a check that walks a format's fields. The game never
// sets it, and then it costs a reader a test of a pointer per field.
inline void (*fieldObserver)(const FieldRead &field) = nullptr;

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
        if constexpr (requires { value.bits; } && Stream::IsReading)
            stream.template flagsField<Stored>(value.bits);
        else if constexpr (requires { value.bits; })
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

    template <class Stored> Stored read() { return static_cast<Stored>(readUnsigned<sizeof(Stored)>()); }

    void bytes(std::span<uint8_t> destination);

    // A text in a field of fixed size, which must hold its terminator.
    void text(std::span<char> destination);

    template <class Stored, class T> void field(T &value)
    {
        observe<Stored>(&value);
        value = static_cast<T>(read<Stored>());
    }

    template <class Stored, class T> void field(T &value, int64_t lowest, int64_t highest)
    {
        observe<Stored>(&value, lowest, highest, true);
        const int64_t stored = read<Stored>();
        require(stored >= lowest && stored <= highest);
        value = static_cast<T>(ok_ ? stored : 0);
    }

    template <class Stored, class T> void flagsField(T &value)
    {
        observe<Stored>(&value, std::numeric_limits<Stored>::min(),
                        static_cast<int64_t>(std::numeric_limits<Stored>::max()), false, true);
        value = static_cast<T>(read<Stored>());
    }

private:
    template <class Stored>
    void observe(const void *destination, int64_t lowest = std::numeric_limits<Stored>::min(),
                 int64_t highest = static_cast<int64_t>(std::numeric_limits<Stored>::max()), bool ranged = false,
                 bool flags = false)
    {
        if (fieldObserver == nullptr || !ok_ || remaining() < sizeof(Stored)) [[likely]]
            return;
        fieldObserver({data_.data() + position_, sizeof(Stored), lowest, highest, std::numeric_limits<Stored>::min(),
                       static_cast<int64_t>(std::numeric_limits<Stored>::max()), ranged, destination, flags});
    }

    // Without take(), as a record is read a field at a time.
    template <size_t Size> uint64_t readUnsigned()
    {
        require(Size <= remaining());
        if (!ok_)
            return 0;
        const uint8_t *source = data_.data() + position_;
        position_ += Size;
        uint64_t value = 0;
        for (size_t i = 0; i < Size; i++)
            value = value << 8 | source[order_ == ByteOrder::Big ? i : Size - 1 - i];
        return value;
    }

    ByteSpan data_;
    ByteOrder order_;
    size_t position_ = 0;
    bool ok_ = true;
};

// Writes into a buffer of its own, which grows as needed. Ranges are the reader's concern.
//
// The buffer is kept larger than what has been written, so that a field is stored without a check per byte.
class ByteWriter : public FieldStream<ByteWriter> {
public:
    static constexpr bool IsReading = false;

    explicit ByteWriter(ByteOrder order) : ByteWriter(order, Bytes()) {}

    // Writes into the room of `buffer`, such as what an earlier writer released, so that a run of records is written
    // without allocating for each.
    ByteWriter(ByteOrder order, Bytes &&buffer);

    bool ok() const { return true; }
    size_t position() const { return size_; }
    ByteSpan data() const { return ByteSpan(data_).first(size_); }
    Bytes release();

    void require(bool) {}

    // Writes zeros.
    void skip(size_t count);

    template <class Stored> void write(Stored value) { StoreField(extend(sizeof(Stored)), value, order_); }

    void bytes(ByteSpan source);

    // A text in a field as large as `source`, padded with zeros.
    void text(std::span<const char> source);

    template <class Stored, class T> void field(const T &value, int64_t = 0, int64_t = 0)
    {
        write(static_cast<Stored>(value));
    }

private:
    // Room for a record of the usual size, so that one is written with a single allocation.
    static constexpr size_t UsualSize = 64;

    // The next `count` bytes, which the caller fills.
    uint8_t *extend(size_t count)
    {
        if (data_.size() - size_ < count)
            grow(count);
        size_ += count;
        return data_.data() + size_ - count;
    }

    void grow(size_t count);

    Bytes data_; // all of it room, beyond the first size_ bytes
    size_t size_ = 0;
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
