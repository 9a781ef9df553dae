// The name hash and the table cipher of the MPQ archive format.
#pragma once

#include <array>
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

// The row of the crypt table that keys the cipher.
extern const std::array<uint32_t, 256> &tableCipherRow;

// The same cipher a word at a time, for a table that is read or written field by field. Each word depends on those
// before it, so the words must pass in order. Inlined whole, so that the cipher's state stays out of memory: it runs
// for every word of both tables of every save that is opened.
class TableCipher {
public:
    explicit TableCipher(std::string_view name) : key_(HashArchiveName(name, ArchiveHash::TableKey)) {}

    [[gnu::always_inline]] uint32_t encrypt(uint32_t plain)
    {
        const uint32_t stored = plain ^ nextMask();
        absorb(plain);
        return stored;
    }

    [[gnu::always_inline]] uint32_t decrypt(uint32_t stored)
    {
        const uint32_t plain = stored ^ nextMask();
        absorb(plain);
        return plain;
    }

private:
    [[gnu::always_inline]] uint32_t nextMask()
    {
        seed_ += tableCipherRow[key_ & 0xFF];
        return key_ + seed_;
    }

    // The key moves on by itself, the seed with the plain word.
    [[gnu::always_inline]] void absorb(uint32_t plain)
    {
        key_ = ((~key_ << 21) + 0x11111111) | key_ >> 11;
        seed_ += plain + (seed_ << 5) + 3;
    }

    uint32_t key_;
    uint32_t seed_ = 0xEEEEEEEE;
};

} // namespace vrk
