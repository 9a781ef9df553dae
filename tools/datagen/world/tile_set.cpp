/*
 * Cuts pictures into square micro tiles and groups them into pieces and megatiles, storing equal
 * micro tiles once. A picture passes through cutUp and addMicroTile, which fill frames_ on the
 * way, and write turns the collected lists into the level's files. Numbers have to be reserved
 * before addPiece reaches them, because its counter moves only forward. By the time of write there
 * must be at least one piece, one reserved number and one megatile.
 */
#include "world/tile_set.h"

#include "core/formats.h"
#include "engine/micro_tile.h"
#include "world/levels/map.h"

#include <algorithm>
#include <optional>

namespace vrk::datagen::world {
namespace {

using enum MicroEncoding;

// Nothing unless the square's pixels have exactly the encoding's shape.
std::optional<Bytes> EncodeShape(const Image &square, MicroEncoding encoding)
{
    Bytes bytes;
    for (int row = 0; row < MicroTileSize; ++row) {
        const MicroRow shape = MicroRowOf(encoding, row);
        // The encoding's rows run from the bottom up, while the image's run from the top down.
        const uint8_t *pixels = square.row(MicroTileSize - 1 - row);
        for (int x = 0; x < MicroTileSize; ++x) {
            if ((pixels[x] != Transparent) != (x >= shape.column && x < shape.column + shape.width))
                return std::nullopt;
        }
        bytes.insert(bytes.end(), shape.paddingBefore, 0);
        Append(bytes, {pixels + shape.column, static_cast<size_t>(shape.width)});
        bytes.insert(bytes.end(), shape.paddingAfter, 0);
    }
    return bytes;
}

std::pair<MicroEncoding, Bytes> EncodeMicroTile(const Image &square)
{
    // The first shape that fits exactly is taken. MicroRuns makes no demand on where the
    // transparent pixels lie, so it is left for squares that fit none of these.
    for (const MicroEncoding encoding :
         {MicroRaw, MicroTriangleRight, MicroTriangleLeft, MicroTrapezoidRight, MicroTrapezoidLeft}) {
        if (const std::optional<Bytes> bytes = EncodeShape(square, encoding))
            return {encoding, *bytes};
    }
    return {MicroRuns, EncodeCelFrame(square, FrameHeader::Without)};
}

bool IsBlank(const Image &picture)
{
    return std::ranges::all_of(picture.pixels, [](uint8_t colour) { return colour == Transparent; });
}

} // namespace

void TileSet::reservePieces(int first, int last)
{
    for (int number = first; number <= last; ++number)
        reserved_.insert(number);
}

int TileSet::addPiece(const Image &picture, Footing footing)
{
    // The footing is part of the key, so one picture with two footings takes two numbers.
    const auto [entry, isNew] = numberOfPiece_.try_emplace(cutUp(picture, footing));
    if (isNew) {
        // Numbers start at 1 and step over the reserved ones: with 117 reserved, 118 follows 116.
        while (reserved_.contains(++lastHandedOut_)) {
        }
        if (lastHandedOut_ > MaxPieces)
            Fail("a tile set has too many pieces");
        entry->second = lastHandedOut_;
        pieces_[lastHandedOut_] = entry->first;
    }
    return entry->second;
}

void TileSet::setPiece(int number, const Image &picture, Footing footing)
{
    // The first picture set for a number stays, and later calls change nothing. The piece is not
    // entered in numberOfPiece_, so addPiece does not share it; the number has to be reserved, or
    // addPiece may reach and overwrite it.
    if (!pieces_.contains(number))
        pieces_[number] = cutUp(picture, footing);
}

void TileSet::copyPiece(int from, int to, Footing footing)
{
    pieces_[to] = {pieces_.at(from).micros, footing};
}

void TileSet::setMegaTile(int number, MegaTilePieces pieces, uint16_t automap)
{
    megaTiles_[number] = {pieces, automap};
}

TileSet::Piece TileSet::cutUp(const Image &picture, Footing footing)
{
    const int top = picture.height - rows_ * MicroTileSize;
    if (!IsBlank(picture.cut(0, 0, picture.width, top)))
        Fail("a piece is too tall for its tile set");
    Piece piece{{}, footing};
    for (const Point square : PointsIn({0, 0, 2, rows_})) {
        const Point corner = square * MicroTileSize;
        piece.micros.push_back(addMicroTile(picture.cut(corner.x, top + corner.y, MicroTileSize, MicroTileSize)));
    }
    return piece;
}

uint16_t TileSet::addMicroTile(const Image &square)
{
    if (IsBlank(square))
        return 0;
    const auto [entry, isNew] = microTileOfPixels_.try_emplace(square.pixels);
    if (isNew) {
        if (frames_.size() == MicroTile::MaxFrame)
            Fail("a tile set has too many micro tiles");
        auto [encoding, bytes] = EncodeMicroTile(square);
        frames_.push_back(std::move(bytes));
        // The frame is already pushed, so size() is its number counted from 1, which leaves 0 for
        // blank squares. The encoding goes into the bits above the frame number.
        entry->second = static_cast<uint16_t>(static_cast<size_t>(encoding) << MicroTile::FrameBits | frames_.size());
    }
    return entry->second;
}

void TileSet::write(Files &files, const std::string &stem) const
{
    const Piece unused{std::vector<uint16_t>(2 * rows_), Footing::Rock};
    Bytes micros;
    Bytes footings;
    // Numbers without a piece are written as blank Rock, so that a piece's position in the files
    // keeps matching its number.
    for (int number = 1; number <= std::max(pieces_.rbegin()->first, *reserved_.rbegin()); ++number) {
        const Piece &piece = pieces_.contains(number) ? pieces_.at(number) : unused;
        for (const uint16_t micro : piece.micros)
            Append16(micros, micro);
        Append8(footings, static_cast<uint8_t>(piece.footing));
    }

    Bytes megaTiles;
    // Megatile numbers must run from 1 without a gap, since at() throws on a missing one.
    for (int number = 1; number <= megaTiles_.rbegin()->first; ++number) {
        for (const int piece : megaTiles_.at(number).pieces)
            Append16(megaTiles, piece - 1);
    }
    files.push_back({stem + ".CEL", EncodeFrameTable(frames_)});
    files.push_back({stem + ".MIN", micros});
    files.push_back({stem + ".SOL", footings});
    files.push_back({stem + ".TIL", megaTiles});
}

Bytes TileSet::encodeAutomap() const
{
    Bytes bytes;
    for (const auto &[number, megaTile] : megaTiles_)
        Append16(bytes, megaTile.automap);
    return bytes;
}

} // namespace vrk::datagen::world
