// Builds a dungeon's tile set from designs: scenery that covers one or more megatiles.
#pragma once

#include "world/levels/pieces.h"
#include "world/scenery.h"
#include "world/tile_set.h"

namespace vrk::datagen::world {

using Numbers = std::vector<NumberRange>;

// The cells of a megatile.
constexpr Point TopCell{0, 0};
constexpr Point RightCell{1, 0};
constexpr Point LeftCell{0, 1};
constexpr Point BottomCell{1, 1};

struct Design {
    Scenery scenery{};
    Surface ground{}; // if not the tile set's floor
    uint16_t automap = 0;
    std::map<std::pair<int, int>, Footing> footings{}; // of the cells that are not open
    std::map<std::pair<int, int>, int> pinned{};       // the cells whose piece number the game knows

    void block(Rect cells, Footing footing);
    void block(Point cell, Footing footing) { block({cell.x, cell.y, 1, 1}, footing); }
    void pin(Point cell, int piece) { pinned[{cell.x, cell.y}] = piece; }
    // Gives the pieces, in order, to those of the cells that have none yet.
    void pin(Rect cells, const Numbers &pieces);
};

// The numbers of megatiles that lie side by side, row by row. 0 is none.
using MegaTileGroup = std::vector<std::vector<int>>;

class DungeonTiles {
public:
    DungeonTiles(int rows, Surface floor);

    void add(const Design &design, const MegaTileGroup &group);
    // A megatile for each of the numbers, from the design of that variant: 0, 1, ...
    void addVariants(const Numbers &numbers, const std::function<Design(int variant)> &design);
    void addVariants(const Numbers &numbers, const Design &design);
    // Floor for every number up to `last` that has no megatile yet.
    void fillUp(int last, const std::function<Design(int variant)> &design);

    // The same picture under another number, as a door that opens needs it.
    void copyPiece(int from, int to, Footing footing) { tiles_.copyPiece(from, to, footing); }

    void write(Files &files, const std::string &stem) const;
    // The file of arches: frame n repeats what stands on the nth of the pinned pieces, to be drawn over the figures
    // beneath it. Piece 0 gives an empty frame.
    Bytes encodeArches(const std::vector<int> &pieces) const;

private:
    int addPiece(const Design &design, Point cell, const CellView &view, uint32_t seed);

    TileSet tiles_;
    Surface floor_;
    std::map<int, Image> solidsOfPinned_;
};

std::vector<int> Expand(const Numbers &numbers);

} // namespace vrk::datagen::world
