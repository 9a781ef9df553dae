#include "saves/archive_cipher.h"

#include <array>

#include "base/bytes.h"
#include "base/enum_array.h"
#include "base/text.h"

namespace vrk {
namespace {

// A row for each kind of hash, and one for the cipher.
constexpr int CipherRow = 4;
using CryptTable = std::array<std::array<uint32_t, 256>, CipherRow + 1>;

constexpr CryptTable BuildCryptTable()
{
    uint32_t state = 0x00100001;
    const auto nextHalf = [&state] {
        state = (state * 125 + 3) % 0x2AAAAB;
        return state & 0xFFFF;
    };
    CryptTable table{};
    for (size_t column = 0; column < table[0].size(); column++) {
        for (auto &row : table) {
            const uint32_t high = nextHalf();
            row[column] = high << 16 | nextHalf();
        }
    }
    return table;
}

constexpr CryptTable archiveCryptTable = BuildCryptTable();

void ApplyCipher(std::span<uint8_t> table, std::string_view name, bool encrypting)
{
    uint32_t key = HashArchiveName(name, ArchiveHash::TableKey);
    uint32_t seed = 0xEEEEEEEE;
    for (size_t offset = 0; offset + 4 <= table.size(); offset += 4) {
        seed += archiveCryptTable[CipherRow][key & 0xFF];
        const uint32_t mask = key + seed;
        const uint32_t word = LoadLittle32(&table[offset]);
        for (size_t i = 0; i < 4; i++)
            table[offset + i] ^= static_cast<uint8_t>(mask >> (8 * i));
        key = ((~key << 21) + 0x11111111) | key >> 11;
        seed += (encrypting ? word : word ^ mask) + (seed << 5) + 3;
    }
}

} // namespace

uint32_t HashArchiveName(std::string_view name, ArchiveHash kind)
{
    uint32_t hash = 0x7FED7FED;
    uint32_t seed = 0xEEEEEEEE;
    for (const char character : name) {
        const auto byte = static_cast<uint8_t>(ToUpper(character));
        hash = archiveCryptTable[ToInt(kind)][byte] ^ (hash + seed);
        seed += byte + hash + (seed << 5) + 3;
    }
    return hash;
}

void EncryptArchiveTable(std::span<uint8_t> table, std::string_view name)
{
    ApplyCipher(table, name, true);
}

void DecryptArchiveTable(std::span<uint8_t> table, std::string_view name)
{
    ApplyCipher(table, name, false);
}

} // namespace vrk
