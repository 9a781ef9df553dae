// PKWARE DCL compression, in place, for save sectors and level data.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace vrk {

// Returns the new length. Data that would not shrink is left as it is, and its own length returned.
uint32_t ImplodeBuffer(std::span<uint8_t> bytes);

// Expands the first `length` bytes of the buffer, to at most its size. Returns the new length, or nothing when the
// data is damaged.
std::optional<uint32_t> ExplodeBuffer(std::span<uint8_t> buffer, uint32_t length);

} // namespace vrk
