/*
 * Encodes and decodes save data in place, under a key made from a password. A running digest
 * starts from that key and takes in each block of plain data; a block is XORed with the digest as
 * it stood before that block, so both directions must go through the blocks in order. Encoding
 * pads the data to whole blocks and adds a trailer with the digest's first word and the last
 * block's length, by which decoding checks the result and cuts the padding off.
 */
#include "saves/codec.h"

#include <algorithm>

#include "port/fatal.h"

namespace vrk {
namespace {

constexpr size_t TrailerSize = 8;

using Block = std::span<uint8_t, SaveBlockSize>;

// A rotation whose right shift copies the sign bit.
constexpr uint32_t SignedRotateLeft(uint32_t value, int bits)
{
    // For 0x80000000 and 5 bits this gives 0xFFFFFFF0, where a plain rotation gives 0x10. Saves
    // depend on the difference, so std::rotl cannot take its place.
    return value << bits | static_cast<uint32_t>(static_cast<int32_t>(value) >> (32 - bits));
}

// Each step of a round, with its function and constant. The schedule's words are made as they are needed, over the
// sixteen before them.
template <int First, uint32_t Constant, class Function>
void DigestRounds(uint32_t (&schedule)[16], uint32_t (&state)[5], Function function)
{
    auto &[a, b, c, d, e] = state;
#pragma GCC unroll 20 // so that every index into the schedule is a constant
    for (int t = First; t < First + 20; t++) {
        // The word still holds the value from sixteen steps before, which is the fourth term of
        // the XOR. At t = 16, word 0 takes in words 13, 8 and 2. The result is not rotated, as it
        // would be in SHA-1.
        uint32_t &word = schedule[t % 16];
        if (t >= 16)
            word ^= schedule[(t - 3) % 16] ^ schedule[(t - 8) % 16] ^ schedule[(t - 14) % 16];
        const uint32_t next = SignedRotateLeft(a, 5) + function(b, c, d) + Constant + e + word;
        e = d;
        d = c;
        c = SignedRotateLeft(b, 30);
        b = a;
        a = next;
    }
}

// The digest's big-endian bytes, repeated without end.
void ApplyKeyStream(const SaveDigestContext &digest, std::span<uint8_t> bytes)
{
    constexpr size_t Period = 4 * std::tuple_size_v<SaveDigestContext>;
    std::array<uint8_t, Period> keys;
    for (size_t i = 0; i < Period; i++)
        keys[i] = static_cast<uint8_t>(digest[i / 4] >> (24 - 8 * (i % 4)));
    // The stream starts again from its first byte on each call, and a second pass with the same
    // digest undoes the first.
    for (size_t start = 0; start < bytes.size(); start += Period) {
        const std::span<uint8_t> run = bytes.subspan(start, std::min(Period, bytes.size() - start));
        for (size_t i = 0; i < run.size(); i++)
            run[i] ^= keys[i];
    }
}

SaveDigestContext DigestOf(Block block)
{
    SaveDigestContext digest = InitialSaveDigest;
    TransformSaveDigest(digest, block);
    return digest;
}

// The password must not be empty, as its length divides here; "abc" fills the block as "abcabc"
// and so on. Its digest masks a fixed sequence of bytes, whose last block is digested in turn. The
// length of 136 is part of the format: another would put different bytes under that block.
SaveDigestContext InitSaveCodecKey(std::string_view password)
{
    std::array<uint8_t, 136> key;
    uint32_t generator = 1; // Its own state: a save must not disturb the game's random stream.
    for (uint8_t &byte : key) {
        generator = generator * 22695477 + 1;
        byte = static_cast<uint8_t>(generator >> 16);
    }

    std::array<uint8_t, SaveBlockSize> repeated;
    for (size_t i = 0; i < repeated.size(); i++)
        repeated[i] = static_cast<uint8_t>(password[i % password.size()]);

    ApplyKeyStream(DigestOf(repeated), key);
    return DigestOf(std::span(key).last<SaveBlockSize>());
}

Block BlockAt(Bytes &data, size_t offset)
{
    return Block(data.data() + offset, SaveBlockSize);
}

} // namespace

void TransformSaveDigest(SaveDigestContext &digest, std::span<const uint8_t, SaveBlockSize> block)
{
    uint32_t schedule[16];
    for (int t = 0; t < 16; t++) {
        const uint8_t *word = &block[4 * t];
        schedule[t] = uint32_t{word[0]} << 24 | uint32_t{word[1]} << 16 | uint32_t{word[2]} << 8 | word[3];
    }

    uint32_t state[5] = {digest[0], digest[1], digest[2], digest[3], digest[4]};
    using Word = uint32_t;
    DigestRounds<0, 0x5A827999>(schedule, state, [](Word b, Word c, Word d) { return (b & c) | (~b & d); });
    DigestRounds<20, 0x6ED9EBA1>(schedule, state, [](Word b, Word c, Word d) { return b ^ c ^ d; });
    DigestRounds<40, 0x8F1BBCDC>(schedule, state, [](Word b, Word c, Word d) { return (b & c) | (b & d) | (c & d); });
    DigestRounds<60, 0xCA62C1D6>(schedule, state, [](Word b, Word c, Word d) { return b ^ c ^ d; });
    for (size_t i = 0; i < digest.size(); i++)
        digest[i] += state[i];
}

void EncodeSaveData(Bytes &data, std::string_view password)
{
    if (password.empty())
        FatalError("Invalid encode parameters");

    // Taken before the data is padded. With blocks of 64 bytes, 100 bytes give 36 and grow to 128,
    // while 128 bytes give 64 and do not grow.
    const size_t lastBlockLength = data.empty() ? 0 : (data.size() - 1) % SaveBlockSize + 1;
    data.resize((data.size() + SaveBlockSize - 1) / SaveBlockSize * SaveBlockSize);

    SaveDigestContext digest = InitSaveCodecKey(password);
    for (size_t offset = 0; offset < data.size(); offset += SaveBlockSize) {
        // The digest is copied because the next line moves it on, and it must do so while the
        // block is still plain.
        const SaveDigestContext keyStream = digest;
        TransformSaveDigest(digest, BlockAt(data, offset));
        ApplyKeyStream(keyStream, BlockAt(data, offset));
    }

    ByteWriter trailer(ByteOrder::Big);
    trailer.uint32(digest[0]);
    trailer.skip(1); // the error byte
    trailer.uint8(lastBlockLength);
    trailer.skip(2);
    data.insert(data.end(), trailer.data().begin(), trailer.data().end());
}

bool DecodeSaveData(Bytes &data, std::string_view password)
{
    if (password.empty() || data.size() <= TrailerSize || data.size() % SaveBlockSize != TrailerSize)
        return false;

    const size_t blocksEnd = data.size() - TrailerSize;
    SaveDigestContext digest = InitSaveCodecKey(password);
    // The reverse order of encoding: the block has to be plain before the digest takes it in. From
    // here on the data is changed, even when false is returned.
    for (size_t offset = 0; offset < blocksEnd; offset += SaveBlockSize) {
        ApplyKeyStream(digest, BlockAt(data, offset));
        TransformSaveDigest(digest, BlockAt(data, offset));
    }

    ByteReader trailer(ByteSpan(data).last(TrailerSize), ByteOrder::Big);
    trailer.require(trailer.read<uint32_t>() == digest[0]);
    trailer.require(trailer.read<uint8_t>() == 0); // the error byte
    size_t lastBlockLength = 0;
    trailer.uint8(lastBlockLength, 1, SaveBlockSize);
    if (!trailer.ok())
        return false;
    // In the example of 100 bytes, 128 - 64 + 36 brings back 100.
    data.resize(blocksEnd - SaveBlockSize + lastBlockLength);
    return true;
}

} // namespace vrk
