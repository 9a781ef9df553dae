// The cipher that every entry of a save archive passes through. Its trailer tells a wrong password or damage.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "base/bytes.h"

namespace vrk {

constexpr size_t SaveBlockSize = 64;

using SaveDigestContext = std::array<uint32_t, 5>;
constexpr SaveDigestContext InitialSaveDigest = {0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476, 0xC3D2E1F0};

// Absorbs one block. It resembles SHA-1 and is not: every existing save depends on the differences.
void TransformSaveDigest(SaveDigestContext &digest, std::span<const uint8_t, SaveBlockSize> block);

// Encodes in place; the data grows to whole blocks and the trailer. An empty password is fatal.
void EncodeSaveData(Bytes &data, std::string_view password);

// Decodes in place and cuts the data to its plain size. False, with the data spoilt, when it is not valid for the
// password or holds nothing.
[[nodiscard]] bool DecodeSaveData(Bytes &data, std::string_view password);

} // namespace vrk
