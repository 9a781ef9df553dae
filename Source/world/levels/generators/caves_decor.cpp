// The pattern passes of a caves level.
#include "world/levels/generators/caves.h"
#include "world/levels/generators/pattern.h"
#include "world/levels/generators/plan.h"
#include "world/levels/pieces.h"

#include <span>

namespace vrk {
namespace {

using namespace CavesTile;

// Every number that Details puts in place of rock, 8, lies in this range, from 84 to 100. The
// floor or face beside it may get a number above the range, as in "96 101".
constexpr NumberRange RockCracks{84, 100};

// clang-format off
constexpr Decoration Islands[] = {
    { 70, {"5 14 / 4 9 / 13 12", "7 7 / 7 7 / 7 7"}},
    { 70, {"5 2 14 / 13 10 12",  "7 7 7 / 7 7 7"}},
    { 30, {"5 14 / 4 9 / 13 12", "29 30 / 25 28 / 31 32"}},
    { 30, {"5 2 14 / 13 10 12",  "29 26 30 / 31 27 32"}},
    {100, {"5 14 / 4 9 / 13 12", "7 7 / 7 7 / 7 7"}},
    {100, {"5 2 14 / 13 10 12",  "7 7 7 / 7 7 7"}},
    { 90, {"5 14 / 13 12",       "7 7 / 7 7"}},
};

// Each entry is tried over the whole plan before the next. Floor that an early group covers no
// longer fits the floor patterns after it, so the order sets how common each one is.
constexpr Decoration Details[] = {
    {10, Pattern::OnFloor(Floor, "0 0 0 0 / 0 57 58 0 / 0 56 55 0 / 0 0 0 0")},
    {10, Pattern::OnFloor(Floor, "0 0 0 0 / 0 61 62 0 / 0 60 59 0 / 0 0 0 0")},
    {10, Pattern::OnFloor(Floor, "0 0 0 0 / 0 65 66 0 / 0 64 63 0 / 0 0 0 0")},
    {20, {"7 7 7 7 7 / 7  7  7 0 7 / 7  7  7  0 7 / 7 7 7 7 7",
          "0 0 0 0 0 / 0 77 78 0 0 / 0 76 74 75 0 / 0 0 0 0 0"}},
    {20, {"7 7 7 7 / 7  7 0 7 / 7  7  7 7 / 7  7  7 7 / 7 7 7 7",
          "0 0 0 0 / 0 83 0 0 / 0 82 80 0 / 0 81 79 0 / 0 0 0 0"}},
    {20, Pattern::OnFloor(Floor, "0 0 0 / 0 52 0 / 0 0 0")},
    {20, Pattern::OnFloor(Floor, "0 0 0 / 0 53 0 / 0 0 0")},
    {20, Pattern::OnFloor(Floor, "0 0 0 / 0 54 0 / 0 0 0")},
    {30, Pattern::OnFloor(Floor, "0 0 0 / 0 67 0 / 0 0 0")},
    {20, {"9 7",    "68 0"}},
    {20, {"10 / 7", "69 / 0"}},
    {30, {"8 7",    "84 85"}},
    {30, {"8 11",   "86 87"}},
    {30, {"8 / 10", "89 / 88"}},
    {30, {"8 7",    "90 91"}},
    {30, {"8 / 11", "92 / 93"}},
    {30, {"8 / 10", "95 / 94"}},
    {30, {"8 7",    "96 101"}},
    {30, {"2 / 8",  "102 / 97"}},
    {30, {"3 8",    "103 98"}},
    {30, {"4 8",    "104 99"}},
    {30, {"6 / 8",  "105 / 100"}},
    {25, Pattern::OnFloor(Floor, "106")},
    {25, Pattern::OnFloor(Floor, "107")},
    {25, Pattern::OnFloor(Floor, "108")},
    {25, {"9",      "109"}},
    {25, {"10",     "110"}},
};
// clang-format on

// The upper bound is taken from the left neighbour on every side. Stored seeds rely on it.
bool IsBesideCrack(Point position)
{
    // The first column has no left neighbour to read. Elsewhere a left neighbour above 100, such
    // as 101, ends the test at once, whatever lies on the other sides.
    if (position.x == 0 || megaMap[position + Left] > RockCracks.last)
        return false;
    for (const Point side : {Left, Right, Below, Above}) {
        // Only the lower bound is tested here, so a fence such as 137 on the right, below or above
        // also counts as a crack. Fences are already standing when the decorations are placed.
        if (MegaTileAt(position + side) >= RockCracks.first)
            return true;
    }
    return false;
}

void PlaceCavesPattern(const Pattern &pattern, int chance)
{
    const bool crack = RockCracks.contains(pattern.marker());
    for (const Point corner : PointsIn(pattern.positions())) {
        // The random number is drawn last, and only where the pattern fits and no crack is near.
        // Moving it forward would add draws and change levels rebuilt from a seed. A stamp is made
        // at once, so it can alter what fits at the corners still to come.
        if (pattern.fitsAt(corner) && !(crack && IsBesideCrack(corner)) && RandomBelow(100) < chance)
            pattern.stampAt(corner);
    }
}

void PlaceAll(std::span<const Decoration> decorations)
{
    for (const Decoration &decoration : decorations)
        PlaceCavesPattern(decoration.pattern, decoration.chance);
}

} // namespace

// The larger island shapes come up three times. Of 100 such islands about 70 become floor in the
// first round, 9 of the other 30 become lava, and the last 21 become floor. The smallest shape has
// one chance, so about one in ten stays.
void ClearCavesIslands()
{
    PlaceAll(Islands);
}

void DecorateCaves()
{
    PlaceAll(Details);
}

} // namespace vrk
