/*
 * Pins down the encoding of save data and what decoding refuses. Encoded data consists of whole
 * 64-byte blocks and an 8-byte trailer, which holds a check word and the length of the last block.
 * EncodeSaveData and DecodeSaveData work in place and change the buffer's size, so the helpers
 * take or make copies. Two tests compare with fixed bytes, and the others go through both
 * directions or damage a good encoding.
 */
#include "saves/codec.h"

#include <gtest/gtest.h>

#include <numeric>

#include "engine/random.h"

namespace vrk {
namespace {

// Counts up from 1 and wraps after 255, so bytes that are moved or lost show up in a comparison.
Bytes Counting(size_t size)
{
    Bytes bytes(size);
    std::iota(bytes.begin(), bytes.end(), uint8_t{1});
    return bytes;
}

Bytes Encoded(Bytes bytes)
{
    EncodeSaveData(bytes, "password");
    return bytes;
}

TEST(SaveCodec, TheDigestIsTheOneThatExistingSavesWereMadeWith)
{
    SaveDigestContext digest = InitialSaveDigest;
    TransformSaveDigest(digest, std::array<uint8_t, SaveBlockSize>{});
    EXPECT_EQ(digest, (SaveDigestContext{0x96E50BD4, 0x09F4F994, 0x7CA6C196, 0xF3413260, 0x0F9D83E3}));
}

TEST(SaveCodec, TheEncodingNeverChanges)
{
    const Bytes encoded = Encoded(Counting(65));
    EXPECT_EQ(Bytes(encoded.begin(), encoded.begin() + 4), (Bytes{0xA0, 0xD3, 0xD1, 0x74}));
    // 65 bytes are one full block and one byte more, hence the 1 in the third byte from the end.
    EXPECT_EQ(Bytes(encoded.end() - 8, encoded.end()), (Bytes{0x65, 0xEB, 0x2F, 0x3A, 0x00, 0x01, 0x00, 0x00}));
}

TEST(SaveCodec, DataComesBackAtItsOwnSizeAndTheGamesStreamIsLeftAlone)
{
    SetSeed(7);
    // Sizes round up to 64 and gain 8: 65 becomes 128 + 8 = 136, and 1266 becomes 1280 + 8 = 1288.
    for (const auto &[plainSize, encodedSize] : {std::pair{1u, 72u}, {64u, 72u}, {65u, 136u}, {1266u, 1288u}}) {
        Bytes data = Encoded(Counting(plainSize));
        EXPECT_EQ(data.size(), encodedSize);
        EXPECT_TRUE(DecodeSaveData(data, "password"));
        EXPECT_EQ(data, Counting(plainSize));
    }
    EXPECT_EQ(rngSeed, 7);
}

TEST(SaveCodec, DamageAndWrongPasswordsAreRefused)
{
    const Bytes good = Encoded(Counting(100));
    const auto decodes = [](Bytes data, std::string_view password = "password") {
        return DecodeSaveData(data, password);
    };
    const auto with = [&good](size_t offset, int value) {
        Bytes data = good;
        data[offset] = static_cast<uint8_t>(value);
        return data;
    };

    // For 100 bytes the encoding has 136, so this is offset 133. The loop flips one bit in each
    // byte before it, trailer included.
    const size_t lengthByte = good.size() - 3;
    for (size_t offset = 0; offset < lengthByte; offset++)
        EXPECT_FALSE(decodes(with(offset, good[offset] ^ 0x10))) << offset;
    // The last block holds 1 to 64 bytes, so 0 and 65 are the nearest lengths out of range.
    EXPECT_FALSE(decodes(with(lengthByte, 0)));
    EXPECT_FALSE(decodes(with(lengthByte, 65)));
    EXPECT_FALSE(decodes(good, "passw0rd"));
    EXPECT_FALSE(decodes(good, ""));
    // 80 bytes less the trailer leave 72, which is no whole number of blocks.
    EXPECT_FALSE(decodes({good.begin(), good.begin() + 80}));
    EXPECT_FALSE(decodes(Encoded({})));
}

} // namespace
} // namespace vrk
