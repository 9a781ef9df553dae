// Checked readers of the level data files. They work on bytes alone and give nothing for a damaged file.
#pragma once

#include "base/bytes.h"
#include "base/point.h"
#include "world/levels/map.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace vrk {

// The 1-based pieces of the cells (x, y), (x + 1, y), (x, y + 1) and (x + 1, y + 1).
using MegaTile = std::array<uint16_t, 4>;

// The automap kind and flags of each megatile number.
using AutomapWords = std::array<uint16_t, 512>;

// One byte of a .SOL file.
struct PieceProperties {
    bool solid;
    bool blocksLight;
    bool blocksMissile;
    bool transparent;
    bool trap;
    uint8_t wallClass;
};

// The layers of a .DUN file, in file order. A file may end after the last one that its reader needs.
enum class DunLayer : uint8_t {
    MegaTiles,
    Items,
    Monsters,
    Objects,
    Transparency,
};

// A hand-made map: a set room, a quest piece or a set level. Positions count from its top corner.
struct DunFile {
    int width = 0; // in megatiles
    int height = 0;
    std::vector<uint8_t> entries; // the layers, one after the other

    Rect megaTiles() const { return {0, 0, width, height}; }
    Rect cells() const { return {0, 0, 2 * width, 2 * height}; }

    int megaTileAt(Point position) const { return entries[position.y * width + position.x]; }
    int monsterAt(Point cell) const { return cellEntry(DunLayer::Monsters, cell); }
    int objectAt(Point cell) const { return cellEntry(DunLayer::Objects, cell); }
    int regionAt(Point cell) const { return cellEntry(DunLayer::Transparency, cell); }

private:
    int cellEntry(DunLayer layer, Point cell) const;
};

std::optional<std::vector<LevelPiece>> ParseMinFile(ByteSpan bytes, int entriesPerPiece, Sprite tiles);
std::optional<std::vector<MegaTile>> ParseTilFile(ByteSpan bytes, int pieceCount);
std::optional<std::vector<PieceProperties>> ParseSolFile(ByteSpan bytes, int pieceCount);
std::optional<AutomapWords> ParseAmpFile(ByteSpan bytes);
std::optional<DunFile> ParseDunFile(ByteSpan bytes, DunLayer lastLayer, int megaTileCount);

// The `count` megatile numbers of a town sector, whose own size words are not trusted.
std::optional<std::vector<uint16_t>> ParseTownSector(ByteSpan bytes, int count, int megaTileCount);

} // namespace vrk
