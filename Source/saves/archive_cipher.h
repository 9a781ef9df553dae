// The name hash and the table cipher of the MPQ archive format.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace vrk {

enum class ArchiveHash : uint8_t { HomeSlot, NameA, NameB, TableKey };

// Letter case does not count.
uint32_t HashArchiveName(std::string_view name, ArchiveHash kind);

// A table is little-endian words, keyed by its name.
void EncryptArchiveTable(std::span<uint8_t> table, std::string_view name);
void DecryptArchiveTable(std::span<uint8_t> table, std::string_view name);

} // namespace vrk
