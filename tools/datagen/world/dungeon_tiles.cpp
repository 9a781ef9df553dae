/*
 * Turns designs into numbered pieces and megatiles. Variants and fill-up numbers all end in add,
 * which renders the scenery of a whole group at once, makes a piece of each cell and ties the
 * pieces to the megatile's number. A pinned cell gets exactly the piece number its design names,
 * and the tile set numbers the rest. What stands on pinned pieces is also kept aside, so arches
 * can be encoded only after the designs that pin them were added.
 */
#include "world/dungeon_tiles.h"

#include "core/formats.h"

namespace vrk::datagen::world {
namespace {

// Every piece number that the rules single out in a dungeon is below this. An ordinary piece that had one would
// sprout a door, a staircase or a torch.
constexpr int FirstOrdinaryPiece = 561;

} // namespace

// Both ends of a range count, so {95, 100} gives six numbers.
std::vector<int> Expand(const Numbers &numbers)
{
    std::vector<int> all;
    for (const NumberRange range : numbers) {
        for (int number = range.first; number <= range.last; ++number)
            all.push_back(number);
    }
    return all;
}

// Replaces a footing given earlier, so the last call for a cell wins.
void Design::block(Rect cells, Footing footing)
{
    for (const Point cell : PointsIn(cells))
        footings[{cell.x, cell.y}] = footing;
}

// Cells pinned before use up no number. When the numbers run out, the remaining cells stay
// unpinned and become ordinary pieces; numbers left over are dropped.
void Design::pin(Rect cells, const Numbers &pieces)
{
    const std::vector<int> all = Expand(pieces);
    auto next = all.begin();
    for (const Point cell : PointsIn(cells)) {
        if (next != all.end() && !pinned.contains({cell.x, cell.y}))
            pin(cell, *next++);
    }
}

DungeonTiles::DungeonTiles(int rows, Surface floor) : tiles_(rows), floor_(std::move(floor))
{
    tiles_.reservePieces(1, FirstOrdinaryPiece - 1);
}

int DungeonTiles::addPiece(const Design &design, Point cell, const CellView &view, uint32_t seed)
{
    const std::pair key{cell.x, cell.y};
    const Footing footing = design.footings.contains(key) ? design.footings.at(key) : Footing::Open;
    Image picture = PaintFloor(cell, design.ground ? design.ground : floor_, Sky::Roofed, seed, view.floorLight);
    picture.draw(view.solids, 0, 0);
    if (!design.pinned.contains(key))
        return tiles_.addPiece(picture, footing);
    const int piece = design.pinned.at(key);
    tiles_.setPiece(piece, picture, footing);
    // If several designs pin the same piece, the first one's solids are kept for the arches, while
    // the piece itself is set anew each time.
    solidsOfPinned_.try_emplace(piece, view.solids);
    return piece;
}

void DungeonTiles::add(const Design &design, const MegaTileGroup &group)
{
    const Rect places{0, 0, static_cast<int>(group[0].size()), static_cast<int>(group.size())};
    const Rect cells{0, 0, places.width * MegaTileSide, places.height * MegaTileSide};
    // The first number seeds the whole group, so its megatiles share one seed and a rerun gives
    // the same picture.
    const auto seed = static_cast<uint32_t>(group[0][0]);
    const std::vector<CellView> views = RenderCells(design.scenery, cells, Sky::Roofed, seed);
    for (const Point place : PointsIn(places)) {
        if (group[place.y][place.x] == 0)
            continue;
        MegaTilePieces pieces;
        // A megatile on its own is never plain and always gets the design's automap, pinned or
        // not.
        bool plain = places.width * places.height > 1;
        for (const Point corner : PointsIn({0, 0, MegaTileSide, MegaTileSide})) {
            const Point cell = place * MegaTileSide + corner;
            pieces[corner.y * MegaTileSide + corner.x] =
                addPiece(design, cell, views[cell.y * cells.width + cell.x], seed);
            plain = plain && !design.pinned.contains({cell.x, cell.y});
        }
        // Of a group, the automap shows the megatiles that the pointer reacts to.
        tiles_.setMegaTile(group[place.y][place.x], pieces, plain ? 0 : design.automap);
    }
}

void DungeonTiles::addVariants(const Numbers &numbers, const std::function<Design(int)> &design)
{
    int variant = 0;
    for (const int number : Expand(numbers))
        add(design(variant++), {{number}});
}

void DungeonTiles::addVariants(const Numbers &numbers, const Design &design)
{
    addVariants(numbers, [&](int) { return design; });
}

void DungeonTiles::fillUp(int last, const std::function<Design(int)> &design)
{
    // Variants are counted over the missing numbers only: if 3 and 7 are free, they become
    // variants 0 and 1.
    Numbers missing;
    for (int number = 1; number <= last; ++number) {
        if (!tiles_.hasMegaTile(number))
            missing.push_back({number});
    }
    addVariants(missing, design);
}

void DungeonTiles::write(Files &files, const std::string &stem) const
{
    tiles_.write(files, stem);
    files.push_back({stem + ".AMP", tiles_.encodeAutomap()});
}

Bytes DungeonTiles::encodeArches(const std::vector<int> &pieces) const
{
    constexpr int Height = 160;
    Frames frames;
    for (const int piece : pieces) {
        // Throws if the piece was never pinned in a design that was added; a number made by
        // copyPiece alone isn't recorded.
        frames.push_back(piece == 0 ? Image(PictureWidth, 1)
                                    : solidsOfPinned_.at(piece).cut(0, PictureHeight - Height, PictureWidth, Height));
    }
    return EncodeCel(frames, FrameHeader::With);
}

} // namespace vrk::datagen::world
