/*
 * Turns the raw bytes of level data files into tables, checking every number that later serves as
 * an index. Most parsers size their result first, then read through a ByteReader that remembers
 * any failed read or requirement. Checked asks once at the end whether all went well, so a caller
 * gets either a complete result or nothing. DunFile keeps its layers in one flat list, and
 * LayerStart defines that layout for both the parser and the lookups.
 */
#include "world/levels/level_files.h"

#include "world/monsters/monster_kind.h"

namespace vrk {
namespace {

constexpr size_t WordSize = 2;
constexpr size_t DunHeaderSize = 2 * WordSize;
constexpr int CellsPerMegaTile = 4;

// How many records the bytes hold; 0 unless they hold a whole number of them, and at most `limit`.
size_t RecordCount(ByteSpan bytes, size_t recordSize, size_t limit)
{
    const size_t count = bytes.size() / recordSize;
    return bytes.size() % recordSize == 0 && count <= limit ? count : 0;
}

// Moves the result out of the caller's variable, which must not be used afterwards.
template <class T> std::optional<T> Checked(const ByteReader &reader, T &result)
{
    return reader.ok() ? std::optional(static_cast<T &&>(result)) : std::nullopt;
}

// The layers of cells follow the layer of megatiles.
int LayerStart(const DunFile &dun, int layer)
{
    // For a plan of 3 by 2 megatiles the layers start at 0, 6, 30, 54 and 78. Layer 0 needs its
    // own case because the formula would turn negative. The start of layer + 1 is also the end of
    // a layer.
    return layer == 0 ? 0 : dun.width * dun.height * (1 + CellsPerMegaTile * (layer - 1));
}

} // namespace

int DunFile::cellEntry(DunLayer layer, Point cell) const
{
    // The layer must be one that ParseDunFile was told to read, since `entries` ends after the
    // last of those.
    return entries[LayerStart(*this, ToInt(layer)) + cell.y * 2 * width + cell.x];
}

std::optional<std::vector<LevelPiece>> ParseMinFile(ByteSpan bytes, int entriesPerPiece, Sprite tiles)
{
    std::vector<LevelPiece> pieces(RecordCount(bytes, entriesPerPiece * WordSize, MaxPieces));
    ByteReader reader(bytes, ByteOrder::Little);
    // RecordCount gives 0 for a bad size, so this rejects odd-sized and oversized files as well as
    // empty ones.
    reader.require(!pieces.empty());
    for (LevelPiece &piece : pieces) {
        // The file runs from the top row down.
        for (int row = entriesPerPiece / 2 - 1; row >= 0; row--) {
            // With 10 entries per piece, the first two words go to slots 8 and 9 and the last two
            // to slots 0 and 1. Slots from 10 on are not read.
            for (MicroTile &tile : std::span(piece).subspan(2 * row, 2)) {
                reader.uint16(tile.value);
                reader.require(!tile || IsDrawable(tiles, tile));
            }
        }
    }
    return Checked(reader, pieces);
}

std::optional<std::vector<MegaTile>> ParseTilFile(ByteSpan bytes, int pieceCount)
{
    std::vector<MegaTile> megaTiles(RecordCount(bytes, CellsPerMegaTile * WordSize, UINT16_MAX));
    ByteReader reader(bytes, ByteOrder::Little);
    reader.require(!megaTiles.empty());
    for (MegaTile &megaTile : megaTiles) {
        for (uint16_t &piece : megaTile) {
            reader.uint16(piece, 0, pieceCount - 1);
            // The file counts pieces from 0, but the map keeps 0 for no piece.
            piece++;
        }
    }
    return Checked(reader, megaTiles);
}

std::optional<std::vector<PieceProperties>> ParseSolFile(ByteSpan bytes, int pieceCount)
{
    // The file may describe more pieces than asked for; the result then has an entry for each
    // byte.
    if (bytes.size() < static_cast<size_t>(pieceCount) || bytes.size() > MaxPieces)
        return std::nullopt;
    std::vector<PieceProperties> pieces;
    for (const uint8_t bits : bytes) {
        // For example, 0x93 gives solid, blocksLight and trap, with wall class 0x93 >> 4 & 7 = 1.
        pieces.push_back({
            .solid = (bits & 0x01) != 0,
            .blocksLight = (bits & 0x02) != 0,
            .blocksMissile = (bits & 0x04) != 0,
            .transparent = (bits & 0x08) != 0,
            .trap = (bits & 0x80) != 0,
            .wallClass = static_cast<uint8_t>(bits >> 4 & 7),
        });
    }
    return pieces;
}

std::optional<AutomapWords> ParseAmpFile(ByteSpan bytes)
{
    AutomapWords words{};
    const size_t count = RecordCount(bytes, WordSize, words.size() - 1);
    ByteReader reader(bytes, ByteOrder::Little);
    reader.require(count != 0);
    // Megatile numbers start at 1, so word 0 stays 0, as do the words past the end of a shorter
    // file.
    for (uint16_t &word : std::span(words).subspan(1, count))
        reader.uint16(word);
    return Checked(reader, words);
}

std::optional<DunFile> ParseDunFile(ByteSpan bytes, DunLayer lastLayer, int megaTileCount)
{
    ByteReader reader(bytes, ByteOrder::Little);
    // Only the low byte of a word counts.
    const auto readEntry = [&](int highest) {
        const auto entry = static_cast<uint8_t>(reader.read<uint16_t>());
        reader.require(entry <= highest);
        // After a failure everything reads as 0. A bad width or height thus leaves no cells to
        // loop over.
        return reader.ok() ? entry : uint8_t{0};
    };

    DunFile dun;
    dun.width = readEntry(PlanSize);
    dun.height = readEntry(PlanSize);
    for (int layer = 0; layer <= ToInt(lastLayer); layer++) {
        int highest = UINT8_MAX;
        if (layer == ToInt(DunLayer::MegaTiles))
            highest = megaTileCount;
        if (layer == ToInt(DunLayer::Monsters))
            highest = MaxSetPieceMonster;
        if (layer == ToInt(DunLayer::Transparency))
            highest = MaxTransRegion;
        for (int i = LayerStart(dun, layer); i < LayerStart(dun, layer + 1); i++)
            dun.entries.push_back(readEntry(highest));
    }
    return Checked(reader, dun);
}

std::optional<std::vector<uint16_t>> ParseTownSector(ByteSpan bytes, int count, int megaTileCount)
{
    std::vector<uint16_t> megaTiles(count);
    ByteReader reader(bytes, ByteOrder::Little);
    reader.skip(DunHeaderSize);
    // Unlike in ParseDunFile, the whole word counts here, so numbers above 255 are possible.
    for (uint16_t &megaTile : megaTiles)
        reader.uint16(megaTile, 0, megaTileCount);
    return Checked(reader, megaTiles);
}

} // namespace vrk
