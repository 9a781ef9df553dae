// Six passes of neighbour rules that join up the raw walls of a hell level.
#include "world/levels/generators/hell.h"
#include "world/levels/generators/join_rules.h"
#include "world/levels/generators/plan.h"

namespace vrk {
namespace {

using namespace HellTile;

// The two-step offsets appear just in tests. No rule writes further than one step from its centre,
// and RightBelow is the one diagonal that a rule writes to, in the fifth pass.
constexpr Point RightBelow = Right + Below;
constexpr Point RightAbove = Right + Above;
constexpr Point Right2 = Right * 2;
constexpr Point Below2 = Below * 2;
constexpr Point Above2 = Above * 2;

// clang-format off
constexpr JoinRule FirstPass[] = {
    {WallX, Right, Floor, WallXEnd},
    {WallX, Right, WallY, 13},
    {WallY, Below, WallX, 14},
};

// Settles the joins that the first pass could choose from one side only, now that the megatile on
// the other side can be asked too. Take WallX at (3, 5), WallY at (4, 5) and Floor at (4, 4): the
// first pass turns (4, 5) into 13, and here the floor above it turns that into WallYStart. In the
// same way a 14 with floor on its left becomes WallXStart, since no wall comes in from there.
constexpr JoinRule SecondPass[] = {
    {WallY,  Below, Corner, 10},
    {WallX,  Right, Floor,  WallX},
    {WallX,  Right, Corner, 11},
    {Floor,  Right, 14,     WallXStart},
    {Floor,  Below, 13,     WallYStart},
    {Corner, Right, Floor,  WallEnd},
    {14,     Right, WallY,  13},
};

// Turns the Void next to floor and walls into the outline of the level. Rows with the same centre
// run in order and see each other's results, so moving one can change the outcome. Take a 14 with
// Void on its right: Floor below makes that Void 28, then Floor at RightAbove with Void at Right2
// makes it 23. The row that makes OuterCorner from a second OuterWallX must precede the one that
// fills Void, or it would also catch the wall just filled in. Tests within a row must all hold, so
// alternatives, as for 27 after WallX, need separate rows.
constexpr JoinRule ThirdPass[] = {
    {WallY,       Below, Void,       27},
    {WallY,       Above, WallXStart, 10},
    {WallX,       Right, WallXStart, 14},
    {WallX,       Right, OuterWallY, 25},
    {WallX,       Right, Void,       28},
    {WallX,       Right, 27,         29,          {RightBelow, Corner}},
    {WallX,       Right, 27,         29,          {RightBelow, Void}},
    {WallX,       Right, 27,         29,          {RightBelow, WallX}},
    {WallX,       Right, 28,         23,          {RightAbove, Floor}},
    {Floor,       Right, 27,         22},
    {Floor,       Right, Void,       21,          {RightAbove, Floor}},
    {Corner,      Right, WallXStart, 14},
    {11,          Right, Pillar,     WallXEnd},
    {11,          Right, WallXStart, 14},
    {13,          Below, WallX,      WallXStart},
    {13,          Below, Corner,     10},
    {13,          Below, Void,       27},
    {14,          Right, WallXStart, 14},
    {14,          Right, Void,       28,          {Below, Floor}},
    {14,          Right, 28,         23,          {Right2, WallY}},
    {14,          Right, Void,       23,          {RightBelow, Void}},
    {14,          Right, 23,         28,          {Right2, Void}},
    {14,          Right, 28,         23,          {RightAbove, Floor}, {Right2, Void}},
    {WallXStart,  Below, Pillar,     4},
    {WallXStart,  Right, WallY,      WallYStart},
    {WallXStart,  Right, Void,       28},
    {WallXStart,  Right, 27,         29,          {RightBelow, WallX}},
    {WallXStart,  Right, 27,         29,          {RightBelow, Void}},
    {WallXStart,  Right, 28,         23,          {RightAbove, Floor}, {Right2, Void}},
    {WallYStart,  Below, Void,       27,          {Right, Floor}},
    {WallYStart,  Below, Void,       27,          {RightBelow, Void}},
    {WallYStart,  Below, WallX,      WallXStart},
    {WallYStart,  Below, Void,       OuterWallY},
    {OuterWallY,  Below, WallX,      WallXStart},
    {OuterWallY,  Below, Corner,     10},
    {OuterWallY,  Below, Void,       OuterWallY},
    {OuterWallX,  Right, OuterWallX, OuterCorner, {RightAbove, Void}},
    {OuterWallX,  Right, WallY,      13},
    {OuterWallX,  Right, Corner,     11},
    {OuterWallX,  Right, 10,         Crossing},
    {OuterWallX,  Right, OuterWallY, OuterCorner},
    {OuterWallX,  Right, 27,         26},
    {OuterWallX,  Right, Void,       OuterWallX},
    {OuterWallX,  Right, 13,         WallYStart,  {RightAbove, Floor}},
    {21,          Below, WallX,      WallXStart},
    {21,          Below, Corner,     10},
    {21,          Below, Void,       OuterWallY},
    {21,          Right, OuterWallY, OuterCorner},
    {21,          Right, 27,         26},
    {21,          Right, Void,       OuterWallX},
    {21,          Right, AnyTile,    OuterCorner, {RightAbove, 21}},
    {21,          Right, WallY,      13,          {RightAbove, WallY}},
    {21,          Right, Corner,     11,          {Right2, WallX}},
    {21,          Right, Corner,     WallYStart,  {RightBelow, WallY}},
    {22,          Below, WallX,      WallXStart},
    {22,          Below, Corner,     WallXStart},
    {22,          Below, Void,       OuterWallY},
    {22,          Right, WallY,      WallYStart},
    {22,          Right, Corner,     11},
    {22,          Right, Void,       OuterWallX},
    {23,          Below, WallX,      WallXStart},
    {23,          Below, Corner,     WallXStart},
    {23,          Below, Void,       OuterWallY},
    {23,          Right, WallY,      WallYStart},
    {23,          Right, Corner,     11},
    {23,          Right, Void,       OuterWallX},
    {23,          Right, OuterWallY, OuterCorner, {Above, Floor}},
    {OuterCorner, Left,  Void,       OuterWallX},
    {OuterCorner, Above, Void,       21,          {Above2, Floor}},
    {25,          Below, WallX,      WallXStart},
    {25,          Below, Void,       OuterWallY},
    {26,          Right, WallY,      WallYStart},
    {26,          Right, Void,       OuterWallX},
    {27,          Right, WallY,      WallYStart},
    {27,          Right, Void,       OuterWallX},
    {28,          Below, WallX,      WallXStart},
    {28,          Below, Corner,     WallXStart},
    {28,          Below, Void,       OuterWallY},
    {29,          Below, WallX,      WallXStart},
    {29,          Below, Void,       OuterWallY},
    {29,          Right, WallY,      WallYStart},
    {29,          Right, Void,       OuterWallX},
};

// Closes walls that end at floor or at a pillar. Several rows lean on the reading order: with a
// Pillar at (5, 4), a WallY at (5, 3) turns it into 4 first, and a WallX at (4, 4), visited one
// row later, then finds the 4 and makes it WallEnd. Without the wall above, the same WallX would
// make it WallXEnd. Likewise the 8 put to the left of a WallX becomes Corner when a WallY below it
// is reached.
constexpr JoinRule FourthPass[] = {
    {21,         Below, OuterCorner, Crossing,   {Below2, WallY}},
    {21,         Right, Corner,      11},
    {21,         Right, WallY,       WallYStart},
    {WallXStart, Right, AnyTile,     29,         {RightBelow, Corner}, {RightAbove, WallY}, {Right2, WallYStart}},
    {WallXStart, Right, 4,           WallEnd},
    {WallXStart, Right, Pillar,      WallXEnd},
    {WallX,      Left,  Floor,       8},
    {WallX,      Right, Pillar,      WallXEnd},
    {WallX,      Right, WallXEnd,    WallEnd,    {RightAbove, WallYStart}},
    {WallX,      Right, 4,           WallEnd},
    {WallY,      Above, Floor,       7},
    {WallY,      Below, Pillar,      4},
    {WallY,      Below, Floor,       4},
    {WallY,      Below, WallXEnd,    WallEnd},
    {WallY,      Below, WallYStart,  13},
    {WallY,      Above, 8,           Corner},
    {Floor,      Right, WallXStart,  10,         {RightBelow, 4}},
    {Floor,      Below, 13,          WallYStart},
    {Corner,     Below, Pillar,      4},
    {Corner,     Right, Pillar,      WallXEnd},
    {Corner,     Right, 4,           WallEnd},
    {10,         Below, Pillar,      4},
    {10,         Right, 4,           WallEnd},
    {11,         Right, Pillar,      WallXEnd},
    {11,         Right, 4,           WallEnd},
    {13,         Below, Pillar,      4},
    {13,         Below, WallXEnd,    WallEnd},
    {14,         Right, 4,           WallEnd},
    {14,         Right, Pillar,      WallXEnd},
    {OuterWallX, Right, 10,          Crossing},
    {25,         Below, Corner,      10},
    {27,         Right, Corner,      11},
    {28,         Right, WallY,       23,         {Above, Floor}},
    {28,         Right, 23,          WallYStart, {RightBelow, Pillar}},
};

// Follows up on megatiles that the fourth pass has just made: Crossing, for one, is the centre of
// no row there, so its ends are closed here. The row with the diagonal target completes a square:
// with 21 at (5, 5), 13 at (6, 5) and 10 at (5, 6), the megatile at (6, 6) becomes WallEnd,
// whatever it was.
constexpr JoinRule FifthPass[] = {
    {21,         Right,      10,         Crossing},
    {21,         RightBelow, AnyTile,    WallEnd,    {Right, 13}, {Below, 10}},
    {Crossing,   Right,      4,          WallEnd},
    {Crossing,   Below,      WallXEnd,   WallEnd},
    {10,         Right,      4,          WallEnd},
    {10,         Below,      WallYStart, 13},
    {10,         Right,      Pillar,     WallEnd,    {RightAbove, WallYStart}},
    {29,         Below,      Corner,     10},
    {13,         Below,      WallXEnd,   WallEnd},
    {Corner,     Below,      WallYStart, 13},
    {WallYStart, Below,      Pillar,     4},
    {WallYStart, Below,      WallXEnd,   WallEnd},
    {11,         Below,      WallXEnd,   WallEnd},
    {WallY,      Below,      Floor,      4},
    {WallXStart, Right,      10,         Crossing},
    {WallXStart, Right,      28,         23,         {Right2, WallYStart}},
    {22,         Below,      11,         Crossing},
    {28,         Right,      23,         WallYStart, {RightBelow, WallY}, {Right2, Floor}},
};

// The first row is in the fifth pass too, but there it can come too early. Take WallXStart, 28, 23
// and Floor in a row, with WallY below the 23: the fifth pass visits WallXStart while the 23 still
// stands, and only then does the 28 turn that 23 into WallYStart. This pass finds WallYStart two
// steps on and changes the 28 to 23.
constexpr JoinRule SixthPass[] = {
    {WallXStart, Right, 28,         23,       {Right2, WallYStart}},
    {21,         Right, AnyTile,    Crossing, {RightAbove, 21}, {RightBelow, 13}, {Right2, WallX}},
    {OuterWallX, Right, WallXStart, Crossing, {RightBelow, WallEnd}},
};
// clang-format on

} // namespace

// Works on megaMap in place, without random draws and without asking planFlags, so protected
// megatiles are changed like others. A megatile changed to the right or, inside the plan, below is
// visited later in the same pass with its new value, which lets OuterWallX fill a whole run of
// Void at once. One changed to the left or above has to wait for the next pass to be a centre.
void FixHellTiles()
{
    using Pass = std::span<const JoinRule>;
    // The order of the passes matters, as each starts from the finished result of the one before.
    // The spans let tables of different lengths share one array. With ColumnsChained, an
    // OuterWallY at the bottom of column 3 that has Void at the top of column 4 turns that into
    // OuterWallY.
    for (const Pass pass : std::array<Pass, 6>{FirstPass, SecondPass, ThirdPass, FourthPass, FifthPass, SixthPass})
        ApplyJoinRules(pass, PlanEdges::ColumnsChained);
}

} // namespace vrk
