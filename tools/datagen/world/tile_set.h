// Collects a level type's pictures, cuts them into micro tiles, and writes its .CEL, .MIN, .SOL, .TIL and .AMP files.
#pragma once

#include "core/catalog.h"
#include "core/image.h"
#include "world/levels/automap_flags.h"

#include <array>
#include <map>
#include <set>
#include <tuple>

namespace vrk::datagen::world {

// What a piece stops: its byte in the .SOL file.
enum class Footing : uint8_t {
    Open = 0x00,
    Doorway = 0x38,  // open, but its frame turns see-through with the wall
    Obstacle = 0x01, // can be seen and shot over
    Grate = 0x39,    // the same, and turns see-through
    Gate = 0x05,     // can be seen over
    Rock = 0x07,
    RockFace = 0x87, // can hold a trap or a shrine
    Wall = 0x3F,     // turns see-through when it hides a room
    WallFace = 0xBF,
};

constexpr uint16_t Automap(AutomapShape shape, std::initializer_list<AutomapFeature> features = {})
{
    auto word = static_cast<uint16_t>(shape);
    for (const AutomapFeature feature : features)
        word |= static_cast<uint16_t>(feature);
    return word;
}

// The top, right, left and bottom cell.
using MegaTilePieces = std::array<int, 4>;

// The rows of micro tiles that a .MIN file has for each piece; the tall pieces are the town's and hell's.
constexpr int DungeonPieceRows = 5;
constexpr int TallPieceRows = 8;

class TileSet {
public:
    explicit TileSet(int rows) : rows_(rows) {}

    // Keeps numbers that mean something to the game from being handed out by addPiece.
    void reservePieces(int first, int last);
    // Equal pieces share a number.
    int addPiece(const Image &picture, Footing footing);
    void setPiece(int number, const Image &picture, Footing footing);
    void copyPiece(int from, int to, Footing footing);

    void setMegaTile(int number, MegaTilePieces pieces, uint16_t automap = 0);
    bool hasMegaTile(int number) const { return megaTiles_.contains(number); }

    // `stem` is the files' name without its extension.
    void write(Files &files, const std::string &stem) const;
    Bytes encodeAutomap() const;

private:
    struct Piece {
        std::vector<uint16_t> micros; // top row first
        Footing footing;

        bool operator<(const Piece &other) const
        {
            return std::tie(micros, footing) < std::tie(other.micros, other.footing);
        }
    };

    struct MegaTile {
        MegaTilePieces pieces;
        uint16_t automap;
    };

    Piece cutUp(const Image &picture, Footing footing);
    uint16_t addMicroTile(const Image &square);

    int rows_;
    std::vector<Bytes> frames_;
    std::map<Bytes, uint16_t> microTileOfPixels_;
    std::map<int, Piece> pieces_;
    std::map<Piece, int> numberOfPiece_;
    std::set<int> reserved_;
    int lastHandedOut_ = 0;
    std::map<int, MegaTile> megaTiles_;
};

} // namespace vrk::datagen::world
