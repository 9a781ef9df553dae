// The piece numbers that mean something to the rules. Every tile set numbers its pieces apart.
#pragma once

#include <initializer_list>

namespace vrk {

// The numbers `first` .. `last`.
struct NumberRange {
    int first;
    int last = first;

    constexpr bool contains(int number) const { return number >= first && number <= last; }
};

constexpr bool IsAnyOf(int number, std::initializer_list<int> numbers)
{
    for (const int candidate : numbers) {
        if (candidate == number)
            return true;
    }
    return false;
}

namespace CathedralPiece {
constexpr int StairsUp = 129;
constexpr int StairsDown = 115;
constexpr int Brazier = 270;
constexpr int ButcherRoom = 367;
constexpr int ClosedDoor1 = 44;
constexpr int ClosedDoor1AtCorner = 51;
constexpr int ClosedDoor1Variant = 214;
constexpr int ClosedDoor2 = 46;
constexpr int ClosedDoor2AtCorner = 56;
constexpr int OpenDoor1 = 393;
constexpr int OpenDoor1Variant = 408;
constexpr int OpenDoor2 = 395;
constexpr NumberRange KeptFreeOfObjects{127, 143};
} // namespace CathedralPiece

namespace CatacombsPiece {
constexpr int StairsUp = 267;
constexpr int StairsDown = 271;
constexpr int TownWarp = 559;
constexpr int Doorway1 = 541; // as generated; the door object replaces it
constexpr int Doorway2 = 542;
constexpr int ClosedDoor1 = 538;
constexpr int ClosedDoor2 = 540;
constexpr int OpenDoor1 = 13;
constexpr int OpenDoor2 = 17;
constexpr int TorchWall1 = 37;
constexpr int TorchWall2 = 41;
constexpr int TorchWall3 = 1;
constexpr int TorchWall4 = 5;
} // namespace CatacombsPiece

namespace CavesPiece {
constexpr int StairsUp = 171;
constexpr int StairsDown = 168;
constexpr int TownWarp = 549;
constexpr int ClosedDoor1 = 531;
constexpr int ClosedDoor2 = 534;
constexpr int OpenDoor1 = 538;
constexpr int OpenDoor2 = 541;

constexpr bool IsLava(int piece)
{
    return NumberRange{56, 147}.contains(piece) || IsAnyOf(piece, {150, 152}) || NumberRange{154, 161}.contains(piece);
}
} // namespace CavesPiece

namespace HellPiece {
constexpr int StairsUp = 83;
constexpr int StairsDown = 120;
constexpr int TownWarp = 422;
constexpr int Pentagram = 370; // the centre of the lit one
} // namespace HellPiece

} // namespace vrk
