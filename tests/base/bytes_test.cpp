/*
 * Sends one record through ByteWriter and ByteReader in both byte orders, then feeds the reader
 * damaged images. Transfer is the single field list for both directions, so the two images serve
 * as expected output and as input.
 */
#include "base/bytes.h"

#include <gtest/gtest.h>

#include "base/direction.h"
#include "base/flags.h"

namespace vrk {
namespace {

enum class Mark : uint16_t { Low = 1, High = 0x8000 };

struct Record {
    int8_t small;
    bool on;
    Direction facing;
    Flags<Mark> marks;
    char name[4];
};

template <class Stream> void Transfer(Stream &stream, Record &record)
{
    // One byte in memory but two in the image: -2 becomes FF FE in big order.
    stream.int16(record.small);
    stream.uint8(record.on);
    stream.skip(1);
    stream.int32(record.facing, Direction::South, Direction::SouthEast);
    stream.uint16(record.marks);
    stream.text(record.name);
}

const Bytes bigImage = {0xFF, 0xFE, 1, 0, 0, 0, 0, 6, 0x80, 0x01, 'a', 'b', 0, 0};
const Bytes littleImage = {0xFE, 0xFF, 1, 0, 6, 0, 0, 0, 0x01, 0x80, 'a', 'b', 0, 0};

TEST(BytesTest, OneFieldListWritesAndReadsBothByteOrders)
{
    for (const auto &[order, image] : {std::pair{ByteOrder::Big, bigImage}, {ByteOrder::Little, littleImage}}) {
        // The 'x' behind the terminator must not reach the image, which ends in two zeros.
        Record written{-2, true, Direction::East, {Mark::Low, Mark::High}, {'a', 'b', 0, 'x'}};
        ByteWriter writer(order);
        Transfer(writer, written);
        EXPECT_EQ(Bytes(writer.data().begin(), writer.data().end()), image);

        Record read{};
        ByteReader reader(image, order);
        Transfer(reader, read);
        EXPECT_TRUE(reader.ok());
        EXPECT_EQ(read.small, -2);
        EXPECT_EQ(read.facing, Direction::East);
        EXPECT_EQ(read.marks, written.marks);
        EXPECT_STREQ(read.name, "ab");
    }
}

TEST(BytesTest, DamagedInputFailsTheReaderAndLeavesHarmlessValues)
{
    // The cut takes the last byte of the name, the final field.
    const Bytes cut(bigImage.begin(), bigImage.end() - 1);
    Bytes wideDirection = bigImage; // In range only if it were narrowed before the check.
    // Makes the big-endian number 0x106, or 262, whose low byte alone would still be the valid 6.
    wideDirection[6] = 1;
    Bytes unterminated = bigImage;
    // Leaves the name without a terminating zero.
    unterminated[12] = unterminated[13] = 'c';

    for (const Bytes &image : {cut, wideDirection, unterminated}) {
        Record read{};
        ByteReader reader(image, ByteOrder::Big);
        Transfer(reader, read);
        EXPECT_FALSE(reader.ok());
        EXPECT_STREQ(read.name, "");
    }
}

} // namespace
} // namespace vrk
