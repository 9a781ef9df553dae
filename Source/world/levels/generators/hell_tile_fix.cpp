// Six passes of neighbour rules that join up the raw walls of a hell level.
#include "world/levels/generators/hell.h"
#include "world/levels/generators/join_rules.h"
#include "world/levels/generators/plan.h"

namespace vrk {
namespace {

constexpr Point RightBelow = Right + Below;
constexpr Point RightAbove = Right + Above;
constexpr Point Right2 = Right * 2;
constexpr Point Below2 = Below * 2;
constexpr Point Above2 = Above * 2;

// clang-format off
constexpr JoinRule FirstPass[] = {
    { 2, Right,  6,  5},
    { 2, Right,  1, 13},
    { 1, Below,  2, 14},
};

constexpr JoinRule SecondPass[] = {
    { 1, Below,  9, 10},
    { 2, Right,  6,  2},
    { 2, Right,  9, 11},
    { 6, Right, 14, 15},
    { 6, Below, 13, 16},
    { 9, Right,  6, 12},
    {14, Right,  1, 13},
};

constexpr JoinRule ThirdPass[] = {
    { 1, Below, 30, 27},
    { 1, Above, 15, 10},
    { 2, Right, 15, 14},
    { 2, Right, 18, 25},
    { 2, Right, 30, 28},
    { 2, Right, 27, 29, {RightBelow, 9}},
    { 2, Right, 27, 29, {RightBelow, 30}},
    { 2, Right, 27, 29, {RightBelow, 2}},
    { 2, Right, 28, 23, {RightAbove, 6}},
    { 6, Right, 27, 22},
    { 6, Right, 30, 21, {RightAbove, 6}},
    { 9, Right, 15, 14},
    {11, Right,  3,  5},
    {11, Right, 15, 14},
    {13, Below,  2, 15},
    {13, Below,  9, 10},
    {13, Below, 30, 27},
    {14, Right, 15, 14},
    {14, Right, 30, 28, {Below, 6}},
    {14, Right, 28, 23, {Right2, 1}},
    {14, Right, 30, 23, {RightBelow, 30}},
    {14, Right, 23, 28, {Right2, 30}},
    {14, Right, 28, 23, {RightAbove, 6}, {Right2, 30}},
    {15, Below,  3,  4},
    {15, Right,  1, 16},
    {15, Right, 30, 28},
    {15, Right, 27, 29, {RightBelow, 2}},
    {15, Right, 27, 29, {RightBelow, 30}},
    {15, Right, 28, 23, {RightAbove, 6}, {Right2, 30}},
    {16, Below, 30, 27, {Right, 6}},
    {16, Below, 30, 27, {RightBelow, 30}},
    {16, Below,  2, 15},
    {16, Below, 30, 18},
    {18, Below,  2, 15},
    {18, Below,  9, 10},
    {18, Below, 30, 18},
    {19, Right, 19, 24, {RightAbove, 30}},
    {19, Right,  1, 13},
    {19, Right,  9, 11},
    {19, Right, 10, 17},
    {19, Right, 18, 24},
    {19, Right, 27, 26},
    {19, Right, 30, 19},
    {19, Right, 13, 16, {RightAbove, 6}},
    {21, Below,  2, 15},
    {21, Below,  9, 10},
    {21, Below, 30, 18},
    {21, Right, 18, 24},
    {21, Right, 27, 26},
    {21, Right, 30, 19},
    {21, Right, AnyTile, 24, {RightAbove, 21}},
    {21, Right,  1, 13, {RightAbove, 1}},
    {21, Right,  9, 11, {Right2, 2}},
    {21, Right,  9, 16, {RightBelow, 1}},
    {22, Below,  2, 15},
    {22, Below,  9, 15},
    {22, Below, 30, 18},
    {22, Right,  1, 16},
    {22, Right,  9, 11},
    {22, Right, 30, 19},
    {23, Below,  2, 15},
    {23, Below,  9, 15},
    {23, Below, 30, 18},
    {23, Right,  1, 16},
    {23, Right,  9, 11},
    {23, Right, 30, 19},
    {23, Right, 18, 24, {Above, 6}},
    {24, Left,  30, 19},
    {24, Above, 30, 21, {Above2, 6}},
    {25, Below,  2, 15},
    {25, Below, 30, 18},
    {26, Right,  1, 16},
    {26, Right, 30, 19},
    {27, Right,  1, 16},
    {27, Right, 30, 19},
    {28, Below,  2, 15},
    {28, Below,  9, 15},
    {28, Below, 30, 18},
    {29, Below,  2, 15},
    {29, Below, 30, 18},
    {29, Right,  1, 16},
    {29, Right, 30, 19},
};

constexpr JoinRule FourthPass[] = {
    {21, Below, 24, 17, {Below2, 1}},
    {21, Right,  9, 11},
    {21, Right,  1, 16},
    {15, Right, AnyTile, 29, {RightBelow, 9}, {RightAbove, 1}, {Right2, 16}},
    {15, Right,  4, 12},
    {15, Right,  3,  5},
    { 2, Left,   6,  8},
    { 2, Right,  3,  5},
    { 2, Right,  5, 12, {RightAbove, 16}},
    { 2, Right,  4, 12},
    { 1, Above,  6,  7},
    { 1, Below,  3,  4},
    { 1, Below,  6,  4},
    { 1, Below,  5, 12},
    { 1, Below, 16, 13},
    { 1, Above,  8,  9},
    { 6, Right, 15, 10, {RightBelow, 4}},
    { 6, Below, 13, 16},
    { 9, Below,  3,  4},
    { 9, Right,  3,  5},
    { 9, Right,  4, 12},
    {10, Below,  3,  4},
    {10, Right,  4, 12},
    {11, Right,  3,  5},
    {11, Right,  4, 12},
    {13, Below,  3,  4},
    {13, Below,  5, 12},
    {14, Right,  4, 12},
    {14, Right,  3,  5},
    {19, Right, 10, 17},
    {25, Below,  9, 10},
    {27, Right,  9, 11},
    {28, Right,  1, 23, {Above, 6}},
    {28, Right, 23, 16, {RightBelow, 3}},
};

constexpr JoinRule FifthPass[] = {
    {21, Right, 10, 17},
    {21, RightBelow, AnyTile, 12, {Right, 13}, {Below, 10}},
    {17, Right,  4, 12},
    {17, Below,  5, 12},
    {10, Right,  4, 12},
    {10, Below, 16, 13},
    {10, Right,  3, 12, {RightAbove, 16}},
    {29, Below,  9, 10},
    {13, Below,  5, 12},
    { 9, Below, 16, 13},
    {16, Below,  3,  4},
    {16, Below,  5, 12},
    {11, Below,  5, 12},
    { 1, Below,  6,  4},
    {15, Right, 10, 17},
    {15, Right, 28, 23, {Right2, 16}},
    {22, Below, 11, 17},
    {28, Right, 23, 16, {RightBelow, 1}, {Right2, 6}},
};

constexpr JoinRule SixthPass[] = {
    {15, Right, 28, 23, {Right2, 16}},
    {21, Right, AnyTile, 17, {RightAbove, 21}, {RightBelow, 13}, {Right2, 2}},
    {19, Right, 15, 17, {RightBelow, 12}},
};
// clang-format on

} // namespace

void FixHellTiles()
{
    using Pass = std::span<const JoinRule>;
    for (const Pass pass : std::array<Pass, 6>{FirstPass, SecondPass, ThirdPass, FourthPass, FifthPass, SixthPass})
        ApplyJoinRules(pass, PlanEdges::ColumnsChained);
}

} // namespace vrk
