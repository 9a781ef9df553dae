/*
 * Holds the fixed data that peoples the town: a row for each person, and a place and facing for
 * each cow. The last column of a person's row picks a list of frame numbers by its index in
 * townNpcAnimOrders, or is PlainLoop for someone without a list. Frame numbers count from 1 and
 * must not pass the frame count in that row. A list starts again after its last entry, so its two
 * ends have to fit together.
 */
#include "world/town/npc_table.h"

namespace vrk {
namespace {

// clang-format off
constexpr int8_t smithOrder[] = {
     5,  6,  7,  8,  9, 10, 11, 12, 13, 14, 14, 13, 12, 11, 10,  9,  8,  7,  6,  5,
     5,  6,  7,  8,  9, 10, 11, 12, 13, 14, 14, 13, 12, 11, 10,  9,  8,  7,  6,  5,
     5,  6,  7,  8,  9, 10, 11, 12, 13, 14, 14, 13, 12, 11, 10,  9,  8,  7,  6,  5,
     5,  6,  7,  8,  9, 10, 11, 12, 13, 14, 14, 13, 12, 11, 10,  9,  8,  7,  6,  5,
     5,  6,  7,  8,  9, 10, 11, 12, 13, 14, 14, 13, 12, 11, 10,  9,  8,  7,  6,  5,
     5,  6,  7,  8,  9, 10, 11, 12, 13, 14, 15,  5,  1,  1,  1,  1,  1,  1,  1,  1,
     1,  1,  1,  1,  1,  1,  1,  2,  3,  4,
};

// Swings four times between 3 and 19 by way of 1 and 20, then runs from 1 to 16, back to 4, up to
// 16, back to 4 and on to 20. A number written twice, such as 3, 3, holds that frame for two
// steps.
constexpr int8_t healerOrder[] = {
     1,  2,  3,  3,  2,  1, 20, 19, 19, 20,  1,  2,  3,  3,  2,  1, 20, 19, 19, 20,
     1,  2,  3,  3,  2,  1, 20, 19, 19, 20,  1,  2,  3,  3,  2,  1, 20, 19, 19, 20,
     1,  2,  3,  4,  5,  6,  7,  8,  9, 10, 11, 12, 13, 14, 15, 16, 15, 14, 13, 12,
    11, 10,  9,  8,  7,  6,  5,  4,  5,  6,  7,  8,  9, 10, 11, 12, 13, 14, 15, 16,
    15, 14, 13, 12, 11, 10,  9,  8,  7,  6,  5,  4,  5,  6,  7,  8,  9, 10, 11, 12,
    13, 14, 15, 16, 17, 18, 19, 20,
};

// Ends on 1 and begins with 1, 1, so frame 1 is held for three steps where the list wraps.
constexpr int8_t storytellerOrder[] = {
     1,  1, 25, 25, 24, 23, 22, 21, 20, 19, 18, 17, 16, 15, 16, 17, 18, 19, 20, 21,
    22, 23, 24, 25, 25, 25,  1,  1,  1, 25,  1,  2,  3,  4,  5,  6,  7,  8,  9, 10,
    11, 12, 13, 14, 15, 14, 13, 12, 11, 10,  9,  8,  7,  6,  5,  4,  3,  2,  1,
};

// Repeats a short swing between 3 and 14 by way of 1 and 16, then runs once through all 16 frames.
constexpr int8_t tavernOrder[] = {
     1,  2,  3,  3,  2,  1, 16, 15, 14, 14, 16,  1,  2,  3,  3,  2,  1, 16, 15, 14,
    14, 15, 16,  1,  2,  3,  3,  2,  1, 16, 15, 14, 14, 15, 16,  1,  2,  3,  3,  2,
     1, 16, 15, 14, 14, 15, 16,  1,  2,  3,  3,  2,  1, 16, 15, 14, 14, 15, 16,  1,
     2,  3,  3,  2,  1, 16, 15, 14, 14, 15, 16,  1,  2,  3,  3,  2,  1, 16, 15, 14,
    14, 15, 16,  1,  2,  3,  2,  1, 16, 15, 14, 14, 15, 16,  1,  2,  3,  4,  5,  6,
     7,  8,  9, 10, 11, 12, 13, 14, 15, 16,
};

// Frame 11 is held for four steps the first time. The closing 5, 4, 3, 2 leads back to the 1 at
// the start.
constexpr int8_t drunkOrder[] = {
     1,  1,  1,  2,  3,  4,  5,  6,  7,  8,  9, 10, 11, 11, 11, 11, 12, 13, 14, 15,
    16, 17, 18, 18,  1,  1,  1, 18, 17, 16, 15, 14, 13, 12, 11, 10, 11, 12, 13, 14,
    15, 16, 17, 18,  1,  2,  3,  4,  5,  5,  5,  4,  3,  2,
};

// In the first part 4 and 15 follow each other directly, leaving out the frames between them by
// way of 1 and 19. The last entry, 3, leads on to the opening 4.
constexpr int8_t witchOrder[] = {
     4,  4,  4,  5,  6,  6,  6,  5,  4, 15, 14, 13, 13, 13, 14, 15,  4,  5,  6,  6,
     6,  5,  4,  4,  4,  4,  5,  6,  6,  6,  5,  4, 15, 14, 13, 13, 13, 14, 15,  4,
     5,  6,  6,  6,  5,  4,  4,  4,  4,  5,  6,  6,  6,  5,  4, 15, 14, 13, 13, 13,
    14, 15,  4,  5,  6,  6,  6,  5,  4,  3,  2,  1, 19, 18, 19,  1,  2,  1, 19, 18,
    19,  1,  2,  1,  2,  3,  4,  5,  6,  7,  8,  9, 10, 11, 12, 13, 14, 15, 15, 15,
    14, 13, 13, 13, 13, 14, 15, 15, 15, 14, 13, 12, 12, 12, 11, 10, 10, 10,  9,  8,
     9, 10, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19,  1,  2,  1, 19, 18, 19,  1,  2,
     1,  2,  3,
};
// clang-format on

} // namespace

// The position in this array is the number in the last column of townNpcDefs, not the TownNpcKind:
// the storyteller has row 2 and the tavern owner row 3, the reverse of their order in the enum.
// Moving a row means changing that column too. The spans only point at the arrays above, which
// live as long as the program.
const std::array<std::span<const int8_t>, 6> townNpcAnimOrders = {
    smithOrder, healerOrder, storytellerOrder, tavernOrder, drunkOrder, witchOrder,
};

// clang-format off
const std::array<TownNpcDef, 9> townNpcDefs = {{
    // kind                name                       cell      file                           frames delay order
    {TownNpcKind::Smith,       "Vudiroze the Blacksmith", {62, 63}, "Towners\\Smith\\SmithN.CEL",      16, 3, 0},
    {TownNpcKind::Healer,      "Doroz the Healer",        {55, 79}, "Towners\\Healer\\Healer.CEL",     20, 6, 1},
    {TownNpcKind::DeadGuy,     "Wounded Townsman",        {24, 32}, "Towners\\Butch\\Deadguy.CEL",      8, 6, PlainLoop},
    {TownNpcKind::Tavern,      "Zuder the Tavern owner",  {55, 62}, "Towners\\TwnF\\TwnFN.CEL",        16, 3, 3},
    {TownNpcKind::Storyteller, "Vizo the Elder",          {62, 71}, "Towners\\Strytell\\Strytell.CEL", 25, 3, 2},
    {TownNpcKind::Drunk,       "Zuzudor the Drunk",       {71, 84}, "Towners\\Drunk\\TwnDrunk.CEL",    18, 3, 4},
    {TownNpcKind::Witch,       "Zided the Witch",         {80, 20}, "Towners\\TownWmn1\\Witch.CEL",    19, 6, 5},
    {TownNpcKind::Barmaid,     "Vevadar the Barmaid",     {43, 66}, "Towners\\TownWmn1\\WmnN.CEL",     18, 6, PlainLoop},
    {TownNpcKind::Boy,         "Duro the Peg-legged boy", {11, 53}, "Towners\\TownBoy\\PegKid1.CEL",   20, 6, PlainLoop},
}};

// A cow needs a facing because the shared file has a frame group for each direction.
const std::array<CowPlace, 3> cowPlaces = {{
    {{58, 16}, Direction::SouthWest},
    {{56, 14}, Direction::NorthWest},
    {{59, 20}, Direction::North},
}};
// clang-format on

} // namespace vrk
