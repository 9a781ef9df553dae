// The finishing passes of a cathedral level: wall ends, doors, variants, shadows and lamps.
#include "world/levels/generators/cathedral.h"
#include "world/levels/generators/plan.h"
#include "world/levels/generators/regions.h"
#include "world/levels/generators/tile_classes.h"
#include "world/levels/pieces.h"

namespace vrk {
namespace {

using namespace CathedralTile;

constexpr uint8_t CappedOuterJoint = 202;
constexpr uint8_t CrackedFloor = 162;
constexpr uint8_t WornFloor = 163;

// An outer wall gets an end cap unless it is continued.
struct WallCap {
    uint8_t tile;
    Point next;
    uint8_t continuation;
    uint8_t capped;
};

struct Door {
    uint8_t wall;
    Flags<PlanFlag> flags; // empty: whichever
    uint8_t door;
    bool avoidsColumn1;
    bool avoidsRow1;
};

// A variant that takes two megatiles, of which the second must be of the same class.
struct WideVariant {
    uint8_t tile;
    Point next;
    uint8_t second;
    uint8_t plain;
};

// The neighbours on which a wall casts its shadow.
constexpr std::array<Point, 3> Shaded = {Left + Above, Above, Left};

struct ShadowRule {
    uint8_t casterClass;
    std::array<uint8_t, Shaded.size()> classes; // 0: any
    std::array<uint8_t, Shaded.size()> shadows; // 0: none
};

// clang-format off
constexpr RegionFix RegionFixes[] = {
    {OuterWallYStart, RegionSpread::RightHalf, {Above, OuterWallY}},
    {OuterWallXStart, RegionSpread::LowerHalf, {Right, OuterWallX}},
    {OuterWallY,      RegionSpread::RightHalf},
    {OuterWallX,      RegionSpread::LowerHalf},
    {OuterCorner,     RegionSpread::Whole},
};

constexpr WallCap WallCaps[] = {
    {OuterJoint,      Right, OuterWallX, CappedOuterJoint},
    {OuterWallX,      Right, OuterWallX, 200},
    {OuterWallXStart, Right, OuterWallX, 205},
    {OuterWallY,      Below, OuterWallY, 199},
    {OuterJoint,      Below, OuterWallY, CappedOuterJoint},
    {OuterWallYStart, Below, OuterWallY, 204},
};

constexpr Door Doors[] = {
    {WallX,       {},                                           26, false, true},
    {WallXAtJoin, {},                                           31, false, true},
    {WallXArchY,  {},                                           42, false, true},
    {WallY,       {},                                           25, true,  false},
    {WallYArchX,  {},                                           40, true,  false},
    {WallYAtJoin, {},                                           30, true,  false},
    {Corner,      PlanFlag::DoorAlongX,                         43, false, true},
    {Corner,      PlanFlag::DoorAlongY,                         41, true,  false},
    {Corner,      {PlanFlag::DoorAlongX, PlanFlag::DoorAlongY}, 28, true,  true},
};

constexpr WideVariant WideVariants[] = {
    {89, Above, 90, 79},
    {91, Right, 92, 80},
};

constexpr TileClasses cathedralVariantClass = {
    { 1, {1, 100, 101, 107, 109, 111, 113, 122, 124}},
    { 2, {2, 97, 98, 99, 108, 110, 112, 114, 115, 116, 117}},
    { 3, {3}},
    { 4, {4}},
    { 5, {5}},
    { 6, {6}},
    { 7, {7}},
    { 8, {8}},
    { 9, {9}},
    {10, {10}},
    {11, {11, 102, 121, 123}},
    {12, {12, 118}},
    {13, {13, 104, 105, 106, 125, 133, 134, 135, 136, 137, 138}},
    {14, {14}},
    {15, {15}},
    {16, {16}},
    {17, {17}},
    {25, {25, 103}},
    {26, {26}},
    {28, {28}},
    {30, {30}},
    {31, {31}},
    {40, {40}},
    {41, {41}},
    {42, {42}},
    {43, {43}},
    {79, {79, 89, 94}},
    {80, {80, 91, 95}},
    {82, {82}},
};

constexpr TileClasses cathedralShadowClass = {
    { 1, {1, 25, 79, 83, 89, 90, 93, 94, 100, 101, 103, 107, 109, 111, 113, 122, 124, 146, 155, 166, 167, 191}},
    { 2, {2, 26, 80, 88, 91, 92, 95, 96, 97, 98, 99, 108, 110, 112, 114, 115, 116, 117, 148, 154, 156, 157, 169,
          170, 192}},
    { 3, {3, 81}},
    { 4, {4, 28, 41, 43, 82, 158, 160, 164, 165, 168}},
    { 5, {5, 29, 38, 44}},
    { 6, {6, 30, 84}},
    { 7, {7, 31, 85}},
    { 8, {8, 32}},
    { 9, {9, 33}},
    {10, {10, 27, 34, 40, 161}},
    {11, {11, 35, 102, 121, 123, 147}},
    {12, {12, 36, 118, 149, 153}},
    {13, {13, 104, 105, 106, 125, 133, 134, 135, 136, 137, 138, 139, 140, 141, 142, 143, 144, 145, 150, 151, 152,
          162, 163, 171, 172, 173, 174}},
    {14, {14, 37, 39, 42, 159}},
    {15, {15}},
    {16, {16, 86}},
    {17, {17, 87}},
    {22, {195, 196}},
    {25, {175, 186, 193, 197}},
    {26, {176, 194, 198}},
    {28, {177, 189, 190}},
    {30, {178}},
    {31, {179}},
    {40, {182}},
    {41, {180, 183, 187}},
    {42, {184}},
    {43, {181, 185, 188}},
};

constexpr ShadowRule cathedralShadowPatterns[] = {
    { 7, {13,  0, 13}, {144,   0, 142}},
    {16, {13,  0, 13}, {144,   0, 142}},
    {15, {13,  0, 13}, {145,   0, 142}},
    { 5, {13, 13, 13}, {152, 140, 139}},
    { 5, {13,  1, 13}, {143, 146, 139}},
    { 5, {13, 13,  2}, {143, 140, 148}},
    { 5, { 0,  1,  2}, {  0, 146, 148}},
    { 5, {13, 11, 13}, {143, 147, 139}},
    { 5, {13, 13, 12}, {143, 140, 149}},
    { 5, {13, 11, 12}, {150, 147, 149}},
    { 5, {13,  1, 12}, {143, 146, 149}},
    { 5, {13, 11,  2}, {143, 147, 148}},
    { 9, {13, 13, 13}, {144, 140, 142}},
    { 9, {13,  1, 13}, {144, 146, 142}},
    { 9, {13, 11, 13}, {151, 147, 142}},
    { 8, {13,  0, 13}, {144,   0, 139}},
    { 8, {13,  0, 12}, {143,   0, 149}},
    { 8, { 0,  0,  2}, {  0,   0, 148}},
    {11, { 0,  0, 13}, {  0,   0, 139}},
    {11, {13,  0, 13}, {139,   0, 139}},
    {11, { 2,  0, 13}, {148,   0, 139}},
    {11, {12,  0, 13}, {149,   0, 139}},
    {11, {13, 11, 12}, {139,   0, 149}},
    {14, { 0,  0, 13}, {  0,   0, 139}},
    {14, {13,  0, 13}, {139,   0, 139}},
    {14, { 2,  0, 13}, {148,   0, 139}},
    {14, {12,  0, 13}, {149,   0, 139}},
    {14, {13, 11, 12}, {139,   0, 149}},
    {10, { 0, 13,  0}, {  0, 140,   0}},
    {10, {13, 13,  0}, {140, 140,   0}},
    {10, { 0,  1,  0}, {  0, 146,   0}},
    {10, {13, 11,  0}, {140, 147,   0}},
    {12, { 0, 13,  0}, {  0, 140,   0}},
    {12, {13, 13,  0}, {140, 140,   0}},
    {12, { 0,  1,  0}, {  0, 146,   0}},
    {12, {13, 11,  0}, {140, 147,   0}},
    { 3, {13, 11, 12}, {150,   0,   0}},
};

constexpr Pattern cathedralLampPattern = {
    " 13 0 /  13  13",
    "129 0 / 130 128"};
// clang-format on

void FixRegions()
{
    for (const Point position : PointsIn(WholePlan)) {
        if (megaMap[position] != StairsUp)
            continue;
        const Point top = CellOfMegaTile(position);
        for (const Point cell : {top, top + Right})
            transMap[cell] = transMap[cell + Below];
    }
    ApplyRegionFixes(RegionFixes);
}

void CapWallEnds()
{
    for (const Point position : PointsIn(WholePlan)) {
        for (const WallCap &cap : WallCaps) {
            if (megaMap[position] == cap.tile && MegaTileAt(position + cap.next) != cap.continuation)
                megaMap[position] = cap.capped;
        }
    }
}

void FixCorners()
{
    for (const Point p : PointsIn(PlanInterior)) {
        if (!planFlags[p].has(PlanFlag::Protected) && megaMap[p] == WallJoint && megaMap[p + Left] == Floor
            && megaMap[p + Above] == WallY) {
            megaMap[p] = WallEnd;
            planFlags[p + Above] = planFlags[p + Above] & PlanFlag::Protected;
        }
        if (megaMap[p] == CappedOuterJoint && megaMap[p + Right] == Floor && megaMap[p + Below] == WallY)
            megaMap[p] = ArchYStart;
    }
}

void PlaceDoor(Point position)
{
    for (const Door &door : Doors) {
        if (megaMap[position] != door.wall || (!door.flags.empty() && door.flags != planFlags[position]))
            continue;
        if (!(door.avoidsColumn1 && position.x == 1) && !(door.avoidsRow1 && position.y == 1))
            megaMap[position] = door.door;
    }
}

void PlaceDoors()
{
    for (const Point position : PointsIn(WholePlan)) {
        if (IsUnflagged(position))
            continue;
        if (!planFlags[position].has(PlanFlag::Protected))
            PlaceDoor(position);
        planFlags[position] = PlanFlag::Protected;
    }
}

// Places the second half of a wide variant; returns the megatile that `position` is to get.
uint8_t CompleteVariant(Point position, uint8_t variant)
{
    for (const WideVariant &wide : WideVariants) {
        const Point next = position + wide.next;
        if (variant != wide.tile || !Plan::contains(next))
            continue;
        if (cathedralVariantClass[megaMap[next]] != wide.plain || !IsUnflagged(next))
            return wide.plain;
        megaMap[next] = wide.second;
    }
    return variant;
}

void VaryTiles()
{
    for (const Point position : PointsIn(WholePlan)) {
        const uint8_t tile = megaMap[position];
        if (RandomBelow(4) != 0 || cathedralVariantClass[tile] == 0 || !IsUnflagged(position))
            continue;
        megaMap[position] = CompleteVariant(position, cathedralVariantClass.sibling(tile, RandomBelow(SiblingChoices)));
    }
}

void CastShadow(Point caster)
{
    std::array<int, Shaded.size()> classes;
    for (size_t i = 0; i < Shaded.size(); i++)
        classes[i] = cathedralShadowClass[megaMap[caster + Shaded[i]]];

    for (const ShadowRule &rule : cathedralShadowPatterns) {
        bool applies = rule.casterClass == cathedralShadowClass[megaMap[caster]];
        for (size_t i = 0; applies && i < Shaded.size(); i++)
            applies = rule.classes[i] == 0 || rule.classes[i] == classes[i];
        for (size_t i = 0; applies && i < Shaded.size(); i++) {
            if (rule.shadows[i] != 0 && IsUnflagged(caster + Shaded[i]))
                megaMap[caster + Shaded[i]] = rule.shadows[i];
        }
    }
}

// A grate casts a barred shadow in place of an arch's.
void BarShadow(Point caster)
{
    if (!IsAnyOf(megaMap[caster], {29, 32, GrateY, WallXGrateY, 38, 39}) || !IsUnflagged(caster + Left))
        return;
    ReplaceMegaTile(caster + Left, 139, 141);
    ReplaceMegaTile(caster + Left, 149, 153);
    ReplaceMegaTile(caster + Left, 148, 154);
}

void PlaceLamps()
{
    const int count = 5 + RandomBelow(5);
    for (int lamp = 0; lamp < count; lamp++) {
        if (!PlaceCathedralPattern(cathedralLampPattern))
            return;
    }
}

} // namespace

void VaryCathedralFloor()
{
    constexpr std::array Floors = {Floor, CrackedFloor, WornFloor};
    for (const Point position : PointsIn(WholePlan)) {
        if (IsUnflagged(position) && megaMap[position] == Floor)
            megaMap[position] = Floors[RandomBelow(Floors.size())];
    }
}

void FinishCathedral()
{
    FixRegions();
    CapWallEnds();
    FixCorners();
    PlaceDoors();
    VaryTiles();
    for (const Point caster : PointsIn(PlanWithoutFirstLines))
        CastShadow(caster);
    for (const Point caster : PointsIn(PlanWithoutFirstLines))
        BarShadow(caster);
    PlaceLamps();
    VaryCathedralFloor();
}

} // namespace vrk
