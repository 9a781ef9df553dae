// Dressing a catacombs level: archways, wall and floor details, variants and shadows.
#include "world/levels/generators/catacombs.h"
#include "world/levels/generators/pattern.h"
#include "world/levels/generators/plan.h"
#include "world/levels/generators/tile_classes.h"
#include "world/levels/pieces.h"

namespace vrk {
namespace {

using namespace CatacombsTile;

constexpr uint8_t ShadowTip = 48;
constexpr uint8_t Shadow = 50;

// A pattern that is tried once for each of eight wall megatiles in the place that its search marks with 255.
struct DoorPattern {
    Pattern pattern;
    const std::array<uint8_t, 8> &walls;
};

constexpr uint8_t WallPlaceholder = 255;

// clang-format off
constexpr std::array<uint8_t, 8> WallsBelowMovedDoor = {WallXStart,      Corner,      WallEnd,     WallYStart,
                                                        OuterWallXStart, OuterJoint,  OuterCorner, OuterWallYStart};
// The three lists hold the same eight megatiles in different orders. The order counts: each wall
// gets its own sweep over the plan, and an arch placed in an earlier sweep can keep a later one
// away.
constexpr std::array<uint8_t, 8> WallsBelowArch      = {WallYStart,      Corner,      WallEnd,     WallXStart,
                                                        OuterWallYStart, OuterJoint,  OuterCorner, OuterWallXStart};
constexpr std::array<uint8_t, 8> WallsRightOfArch    = {WallXStart,      WallEnd,     Corner,      WallYStart,
                                                        OuterWallXStart, OuterCorner, OuterJoint,  OuterWallYStart};

constexpr DoorPattern DoorPatterns[] = {
    {{"3 1 3 / 0 4 0 / 0 255 0",  "0 4 0 / 0 1 0 / 0 0 0"},       WallsBelowMovedDoor},
    {{"2 0 / 3 8 / 3 4 / 0 255",  "142 0 / 51 42 / 47 44 / 0 0"}, WallsBelowArch},
    {{"3 0 / 3 1 / 3 4 / 0 255",  "48 0 / 51 39 / 47 44 / 0 0"},  WallsBelowArch},
    {{"3 0 / 3 8 / 3 4 / 0 255",  "48 0 / 51 42 / 47 44 / 0 0"},  WallsBelowArch},
    {{"2 7 / 3 4 / 0 255",        "141 39 / 47 44 / 0 0"},        WallsBelowArch},
    {{"3 0 / 3 4 / 3 1 / 0 255",  "48 0 / 51 39 / 47 44 / 0 0"},  WallsBelowArch},
    {{"3 3 0 / 2 5 255",          "49 46 0 / 40 45 0"},           WallsRightOfArch},
    {{"3 3 0 / 8 5 255",          "49 46 0 / 43 45 0"},           WallsRightOfArch},
    {{"1 3 0 / 8 5 255",          "140 46 0 / 43 45 0"},          WallsRightOfArch},
    {{"3 3 0 / 5 2 255",          "49 46 0 / 40 45 0"},           WallsRightOfArch},
    {{"1 3 0 / 9 5 255",          "140 46 0 / 40 45 0"},          WallsRightOfArch},
};

// Tried from top to bottom, each on what the earlier ones left. A `WallY` is offered 80, 81 and 82
// at 10 percent each, so about 27 in 100 become one of these, and fewer where the spacing rule
// steps in.
constexpr Decoration Decorations[] = {
    {99, {"3 1 3 / 2 6 3 / 3 3 3", "0 0 0 / 0 83 0 / 0 0 0"}},
    {10, {"1", "80"}},
    {10, {"1", "81"}},
    {10, {"1", "82"}},
    {10, {"2", "84"}},
    {10, {"2", "85"}},
    {10, {"2", "86"}},
    {50, {"8", "87"}},
    { 1, Pattern::OnFloor(Floor, "0 0 0 0 0 / 0 0 108 0 0 / 0 0 0 0 0")},
    { 1, Pattern::OnFloor(Floor, "0 0 0 0 0 / 0 0 110 0 0 / 0 0 0 0 0")},
    { 3, Pattern::OnFloor(Floor, "113 0 / 112 0")},
    { 3, Pattern::OnFloor(Floor, "114 115 / 0 0")},
    { 3, {"1 / 1", "117 / 116"}},
    { 3, {"2 2", "118 119"}},
    { 3, Pattern::OnFloor(Floor, "120 122 / 121 123")},
    {20, {"1 / 1", "125 / 124"}},
    {20, {"2 2", "126 127"}},
    { 3, Pattern::OnFloor(Floor, "128 130 / 129 131")},
    {20, {"1 3 / 1 3", "133 135 / 132 134"}},
    {20, {"2 2 / 3 3", "136 137 / 3 3"}},
};

// Apart from plain floor, the ids that the patterns above stamp are not listed here, so
// `VaryTiles` does not break up what they placed.
constexpr TileClasses catacombsVariantClass = {
    {WallY,      {WallY, 19, 20, 23, 24, 25, 26, 27, 28, 68, 69, 70, 79}},
    {WallX,      {WallX, 21, 22, 29, 30, 31, 32, 33, 73, 74, 75}},
    {Floor,      {Floor, 88, 89, 90, 91, 105, 106, 107, 109, 111}},
    {DoorY,      {DoorY}},
    {DoorX,      {DoorX}},
    {WallEnd,    {WallEnd}},
    {WallYStart, {WallYStart}},
    {Corner,     {Corner, 38}},
    {WallXStart, {WallXStart}},
    {17,         {17}},
    {18,         {18}},
};

// Unlike the variant table, this one lists stamped ids too: 83 still counts as a wall end and 108
// as floor, so decorated places can cast and take shadows.
constexpr TileClasses catacombsShadowClass = {
    {WallY,      {WallY, 19, 20, 23, 24, 25, 26, 27, 28, 68, 69, 70, 79, 80, 81, 82, 116, 117, 124, 125, 132, 133}},
    {WallX,      {WallX, 21, 22, 29, 30, 31, 32, 33, 73, 74, 75, 84, 85, 86, 118, 119, 126, 127, 136, 137}},
    {Floor,      {Floor, 88, 89, 90, 91, 104, 105, 106, 107, 108, 109, 110, 111, 112, 113, 114, 115, 120, 121, 122, 123,
                  128, 129, 130, 131, 134, 135, 138, 139}},
    {WallEnd,    {WallEnd, 39, 40, 41, 83}},
    {WallXStart, {WallXStart, 42}},
};
// clang-format on

bool AreaHolds(Rect area, int tile)
{
    for (const Point position : PointsIn(area)) {
        // Positions off the plan are skipped, so callers may pass an area that hangs over the
        // edge.
        if (Plan::contains(position) && megaMap[position] == tile)
            return true;
    }
    return false;
}

void PlaceCatacombsPattern(const Pattern &pattern, int chance, Rect setRoom)
{
    const int width = pattern.search.width;
    const int height = pattern.search.height;
    for (const Point corner : PointsIn(pattern.positions())) {
        if (setRoom.contains(corner) || !pattern.fitsAt(corner))
            continue;
        // The window is three patterns wide and high, with this one in the middle: for a 3 by 2
        // pattern at (10, 10) it covers x 7 to 15 and y 8 to 13. Finding the pattern's marker in
        // it rules the place out.
        if (AreaHolds({corner.x - width, corner.y - height, 3 * width, 3 * height}, pattern.marker()))
            continue;
        // Drawn only for a place that passed the tests above, so moving this line would shift the
        // random sequence and change what a stored seed yields. A chance of 100 always passes but
        // still draws.
        if (RandomBelow(100) < chance)
            pattern.stampAt(corner);
    }
}

void PlaceDoorPattern(const DoorPattern &family, Rect setRoom)
{
    for (const uint8_t wall : family.walls) {
        // A fresh copy for each wall, since filling in the placeholder destroys it.
        Pattern pattern = family.pattern;
        for (uint8_t &tile : pattern.search.tiles)
            tile = tile == WallPlaceholder ? wall : tile;
        PlaceCatacombsPattern(pattern, 100, setRoom);
    }
}

void VaryTiles(Rect setRoom)
{
    for (const Point p : PointsIn(WholePlan)) {
        // Whole rows and columns through the room are left out, not just the room. Stored seeds rely on it.
        if (setRoom.contains({p.x, setRoom.y}) || setRoom.contains({setRoom.x, p.y}))
            continue;
        // The draw comes first, so it is made whatever the class is; testing the class first would
        // shift the random sequence.
        if (RandomBelow(4) != 0 || catacombsVariantClass[megaMap[p]] == 0)
            continue;
        const uint8_t variant = catacombsVariantClass.sibling(megaMap[p], RandomBelow(SiblingChoices));
        // Looks two megatiles back but only one ahead: for (10, 10) it covers 8 to 11 on both
        // axes. If the variant is there already, the megatile stays as it is, without a second
        // choice.
        if (!AreaHolds({p.x - 2, p.y - 2, 4, 4}, variant))
            megaMap[p] = variant;
    }
}

void CastShadows()
{
    const auto shadowClass = [](Point position) { return catacombsShadowClass[megaMap[position]]; };
    for (const Point p : PointsIn(PlanWithoutFirstLines)) {
        if (IsAnyOf(shadowClass(p), {WallEnd, WallXStart}) && shadowClass(p + Left + Above) == Floor
            && shadowClass(p + Left) == Floor) {
            // A wall end at (10, 10) puts 48 at (9, 9) and 50 at (9, 10). Neither id is in the
            // floor class, so a shadow is not built on top of another.
            megaMap[p + Left + Above] = ShadowTip;
            megaMap[p + Left] = Shadow;
        }
    }
}

} // namespace

void DecorateCatacombs(Rect setRoom)
{
    // Arches go first because their patterns look for plain walls, which the decorations turn into
    // other ids.
    for (const DoorPattern &family : DoorPatterns)
        PlaceDoorPattern(family, setRoom);
    for (const Decoration &decoration : Decorations)
        PlaceCatacombsPattern(decoration.pattern, decoration.chance, setRoom);
    VaryTiles(setRoom);
    // Comes last, because a floor turned into 48 or 50 would no longer match the patterns and
    // variants that need plain floor.
    CastShadows();
}

} // namespace vrk
