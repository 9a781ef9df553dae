// Inputs that describe changes to sound data. Noise alone would never get past the first check of a large format.
#pragma once

#include <vector>

#include "base/bytes.h"

namespace vrk::fuzz {

// Reads a number of a kind that fields often hold or are limited to: small, a cell, a byte, or near a power of two.
int32_t ReadLikelyValue(ByteReader &input);

struct Edit {
    static constexpr size_t StoredSize = 9;

    // What to change, and which one of them; the target gives these their meaning.
    uint8_t subject;
    uint8_t index;

    uint32_t place;
    int width; // in bytes
    int32_t value;

    // Overwrites one aligned field. The place wraps round.
    void applyTo(std::span<uint8_t> bytes, ByteOrder order) const;
};

std::vector<Edit> ReadEdits(ByteSpan input);

} // namespace vrk::fuzz
