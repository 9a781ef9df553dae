#include "saves/codec.h"

#include "port/fatal.h"

namespace vrk {
namespace {

constexpr size_t TrailerSize = 8;

using Block = std::span<uint8_t, SaveBlockSize>;

// A rotation whose right shift copies the sign bit.
constexpr uint32_t SignedRotateLeft(uint32_t value, int bits)
{
    return value << bits | static_cast<uint32_t>(static_cast<int32_t>(value) >> (32 - bits));
}

// The round function and the round constant together.
constexpr uint32_t RoundTerm(int round, uint32_t b, uint32_t c, uint32_t d)
{
    switch (round / 20) {
    case 0:
        return ((b & c) | (~b & d)) + 0x5A827999;
    case 1:
        return (b ^ c ^ d) + 0x6ED9EBA1;
    case 2:
        return ((b & c) | (b & d) | (c & d)) + 0x8F1BBCDC;
    default:
        return (b ^ c ^ d) + 0xCA62C1D6;
    }
}

// The digest's big-endian bytes, repeated without end.
uint8_t DigestByte(const SaveDigestContext &digest, size_t index)
{
    return static_cast<uint8_t>(digest[index / 4 % digest.size()] >> (24 - 8 * (index % 4)));
}

void ApplyKeyStream(const SaveDigestContext &digest, std::span<uint8_t> bytes)
{
    for (size_t i = 0; i < bytes.size(); i++)
        bytes[i] ^= DigestByte(digest, i);
}

SaveDigestContext DigestOf(Block block)
{
    SaveDigestContext digest = InitialSaveDigest;
    TransformSaveDigest(digest, block);
    return digest;
}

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
    constexpr int Rounds = 80;
    uint32_t schedule[Rounds];
    ByteReader words(block, ByteOrder::Big);
    for (int t = 0; t < 16; t++)
        words.uint32(schedule[t]);
    for (int t = 16; t < Rounds; t++)
        schedule[t] = schedule[t - 3] ^ schedule[t - 8] ^ schedule[t - 14] ^ schedule[t - 16];

    auto [a, b, c, d, e] = digest;
    for (int t = 0; t < Rounds; t++) {
        const uint32_t next = SignedRotateLeft(a, 5) + RoundTerm(t, b, c, d) + e + schedule[t];
        e = d;
        d = c;
        c = SignedRotateLeft(b, 30);
        b = a;
        a = next;
    }
    digest = {digest[0] + a, digest[1] + b, digest[2] + c, digest[3] + d, digest[4] + e};
}

void EncodeSaveData(Bytes &data, std::string_view password)
{
    if (password.empty())
        FatalError("Invalid encode parameters");

    const size_t lastBlockLength = data.empty() ? 0 : (data.size() - 1) % SaveBlockSize + 1;
    data.resize((data.size() + SaveBlockSize - 1) / SaveBlockSize * SaveBlockSize);

    SaveDigestContext digest = InitSaveCodecKey(password);
    for (size_t offset = 0; offset < data.size(); offset += SaveBlockSize) {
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
    data.resize(blocksEnd - SaveBlockSize + lastBlockLength);
    return true;
}

} // namespace vrk
