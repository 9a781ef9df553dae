/*
 * Hashes entry names and enciphers tables in place, both from one crypt table worked out at
 * compile time. The cipher's key is itself a hash of the table's name. The bulk functions pass
 * each word in order through the header's TableCipher, so a table handled whole matches one
 * handled field by field.
 */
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
            // Drawn in its own statement because the operands of | have no fixed order, and the
            // first draw must be the high half: 0x55C6 for row 0, column 0.
            const uint32_t high = nextHalf();
            row[column] = high << 16 | nextHalf();
        }
    }
    return table;
}

constexpr CryptTable archiveCryptTable = BuildCryptTable();

// Bytes after the last whole word are left as they are.
template <bool Encrypting> void ApplyCipher(std::span<uint8_t> table, std::string_view name)
{
    TableCipher cipher(name);
    uint8_t *word = table.data();
    for (size_t left = table.size() / 4; left > 0; left--, word += 4) {
        const uint32_t stored = LoadLittle32(word);
        StoreField(word, Encrypting ? cipher.encrypt(stored) : cipher.decrypt(stored), ByteOrder::Little);
    }
}

} // namespace

constinit const std::array<uint32_t, 256> &tableCipherRow = archiveCryptTable[CipherRow];

uint32_t HashArchiveName(std::string_view name, ArchiveHash kind)
{
    uint32_t hash = 0x7FED7FED;
    uint32_t seed = 0xEEEEEEEE;
    for (const char character : name) {
        // The cast keeps a negative char from indexing before the row.
        const auto byte = static_cast<uint8_t>(ToUpper(character));
        hash = archiveCryptTable[ToInt(kind)][byte] ^ (hash + seed);
        // Takes in the new hash, so it must follow the line above.
        seed += byte + hash + (seed << 5) + 3;
    }
    return hash;
}

void EncryptArchiveTable(std::span<uint8_t> table, std::string_view name)
{
    ApplyCipher<true>(table, name);
}

void DecryptArchiveTable(std::span<uint8_t> table, std::string_view name)
{
    ApplyCipher<false>(table, name);
}

} // namespace vrk
