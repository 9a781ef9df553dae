// The finishing passes of a cathedral level: wall ends, doors, variants, shadows and lamps.
#include "world/levels/generators/cathedral.h"
#include "world/levels/generators/plan.h"
#include "world/levels/generators/regions.h"
#include "world/levels/generators/tile_classes.h"
#include "world/levels/pieces.h"

namespace vrk {
namespace {

using namespace CathedralTile;

// Turns a bare cathedral layout into its final megatiles through a chain of passes over megaMap.
// Regions are mended first; then wall ends are capped, marked walls receive doors, some tiles are
// swapped for variants, shadows are laid, and lamps and worn floor come last. The passes share
// planFlags, which carries the door marks until the doors are placed and nothing but protection
// afterwards. The order matters, because several passes look for megatiles that an earlier one
// makes or a later one replaces.
constexpr uint8_t CappedOuterJoint = 202;
constexpr uint8_t CrackedFloor = 162;
constexpr uint8_t WornFloor = 163;

// The doors of `Doors`, named for the walls that they stand in.
constexpr uint8_t DoorY = 25;
constexpr uint8_t DoorX = 26;
constexpr uint8_t CornerDoors = 28; // in both walls of a corner
constexpr uint8_t DoorYAtJoin = 30;
constexpr uint8_t DoorXAtJoin = 31;
constexpr uint8_t DoorYArchX = 40;
constexpr uint8_t CornerDoorY = 41;
constexpr uint8_t DoorXArchY = 42;
constexpr uint8_t CornerDoorX = 43;

// An outer wall gets an end cap unless it is continued.
struct WallCap {
    uint8_t tile;
    // The direction in which the wall would go on; any megatile there other than `continuation`
    // ends it.
    Point next;
    uint8_t continuation;
    uint8_t capped;
};

struct Door {
    uint8_t wall;
    // Compared for equality, not for overlap, so a corner marked in both directions matches only
    // the row that names both.
    Flags<PlanFlag> flags; // empty: whichever
    uint8_t door;
    // Refuses the door at x = 1; the other field does the same for y = 1.
    bool avoidsColumn1;
    bool avoidsRow1;
};

// A variant that takes two megatiles, of which the second must be of the same class.
struct WideVariant {
    uint8_t tile;
    // Where the second half goes, seen from the first.
    Point next;
    uint8_t second;
    // The class that the second square must have, and also the megatile used when the pair does
    // not fit.
    uint8_t plain;
};

// The neighbours on which a wall casts its shadow.
constexpr std::array<Point, 3> Shaded = {Left + Above, Above, Left};

// Both arrays follow the order of Shaded: upper left, above, left.
struct ShadowRule {
    uint8_t casterClass;
    std::array<uint8_t, Shaded.size()> classes; // 0: any
    std::array<uint8_t, Shaded.size()> shadows; // 0: none
};

// Names the outer walls by their uncapped megatiles, so the fixes have to run before CapWallEnds.
constexpr auto RegionFixes =
    OuterWallRegionFixes({OuterWallY, OuterWallX, OuterWallYStart, OuterWallXStart, OuterCorner});

// clang-format off
constexpr WallCap WallCaps[] = {
    {OuterJoint,      Right, OuterWallX, CappedOuterJoint},
    {OuterWallX,      Right, OuterWallX, 200},
    {OuterWallXStart, Right, OuterWallX, 205},
    {OuterWallY,      Below, OuterWallY, 199},
    {OuterJoint,      Below, OuterWallY, CappedOuterJoint},
    {OuterWallYStart, Below, OuterWallY, 204},
};

// At most one row acts on a square, because no megatile in the door column appears in the wall
// column.
constexpr Door Doors[] = {
    {WallX,       {},                                           DoorX,       false, true},
    {WallXAtJoin, {},                                           DoorXAtJoin, false, true},
    {WallXArchY,  {},                                           DoorXArchY,  false, true},
    {WallY,       {},                                           DoorY,       true,  false},
    {WallYArchX,  {},                                           DoorYArchX,  true,  false},
    {WallYAtJoin, {},                                           DoorYAtJoin, true,  false},
    {Corner,      PlanFlag::DoorAlongX,                         CornerDoorX, false, true},
    {Corner,      PlanFlag::DoorAlongY,                         CornerDoorY, true,  false},
    {Corner,      {PlanFlag::DoorAlongX, PlanFlag::DoorAlongY}, CornerDoors, true,  true},
};

// The second halves, 90 and 92, belong to no variant class, so VaryTiles passes over a square that
// has received one.
constexpr WideVariant WideVariants[] = {
    {89, Above, 90, 79},
    {91, Right, 92, 80},
};

// Megatiles that may replace one another. Those in no class, such as the outer walls and the
// stairs, are left unvaried.
constexpr TileClasses cathedralVariantClass = {
    {WallY,       {WallY, 100, 101, 107, 109, 111, 113, 122, 124}},
    {WallX,       {WallX, 97, 98, 99, 108, 110, 112, 114, 115, 116, 117}},
    {Pillar,      {Pillar}},
    {Corner,      {Corner}},
    {ArchCorner,  {ArchCorner}},
    {WallYAtJoin, {WallYAtJoin}},
    {WallXAtJoin, {WallXAtJoin}},
    {ArchYStart,  {ArchYStart}},
    {ArchXStart,  {ArchXStart}},
    {WallYArchX,  {WallYArchX}},
    {ArchY,       {ArchY, 102, 121, 123}},
    {ArchX,       {ArchX, 118}},
    {Floor,       {Floor, 104, 105, 106, 125, 133, 134, 135, 136, 137, 138}},
    {WallXArchY,  {WallXArchY}},
    {FreePillar,  {FreePillar}},
    {WallEnd,     {WallEnd}},
    {WallJoint,   {WallJoint}},
    {DoorY,       {DoorY, 103}},
    {DoorX,       {DoorX}},
    {CornerDoors, {CornerDoors}},
    {DoorYAtJoin, {DoorYAtJoin}},
    {DoorXAtJoin, {DoorXAtJoin}},
    {DoorYArchX,  {DoorYArchX}},
    {CornerDoorY, {CornerDoorY}},
    {DoorXArchY,  {DoorXArchY}},
    {CornerDoorX, {CornerDoorX}},
    {79,          {79, 89, 94}},
    {80,          {80, 91, 95}},
    {82,          {82}},
};

// Groups megatiles by how they take part in shadows, so doors and variants count as the plain wall
// or floor they resemble. Every shadow megatile is in the class of what it covers (139 with Floor,
// 146 with WallY, 148 with WallX), so a square that is already shadowed still matches the next
// rule.
constexpr TileClasses cathedralShadowClass = {
    {WallY,       {WallY, DoorY, 79, 83, 89, 90, 93, 94, 100, 101, 103, 107, 109, 111, 113, 122, 124, 146, 155, 166,
                   167, 191}},
    {WallX,       {WallX, DoorX, 80, 88, 91, 92, 95, 96, 97, 98, 99, 108, 110, 112, 114, 115, 116, 117, 148, 154, 156,
                   157, 169, 170, 192}},
    {Pillar,      {Pillar, 81}},
    {Corner,      {Corner, CornerDoors, CornerDoorY, CornerDoorX, 82, 158, 160, 164, 165, 168}},
    {ArchCorner,  {ArchCorner, 29, 38, 44}},
    {WallYAtJoin, {WallYAtJoin, DoorYAtJoin, 84}},
    {WallXAtJoin, {WallXAtJoin, DoorXAtJoin, 85}},
    {ArchYStart,  {ArchYStart, 32}},
    {ArchXStart,  {ArchXStart, 33}},
    {WallYArchX,  {WallYArchX, WallYGrateX, 34, DoorYArchX, 161}},
    {ArchY,       {ArchY, GrateY, 102, 121, 123, 147}},
    {ArchX,       {ArchX, GrateX, 118, 149, 153}},
    {Floor,       {Floor, 104, 105, 106, 125, 133, 134, 135, 136, 137, 138, 139, 140, 141, 142, 143, 144, 145, 150, 151,
                   152, 162, 163, 171, 172, 173, 174}},
    {WallXArchY,  {WallXArchY, WallXGrateY, 39, DoorXArchY, 159}},
    {FreePillar,  {FreePillar}},
    {WallEnd,     {WallEnd, 86}},
    {WallJoint,   {WallJoint, 87}},
    {Void,        {195, 196}},
    {DoorY,       {175, 186, 193, 197}},
    {DoorX,       {176, 194, 198}},
    {CornerDoors, {177, 189, 190}},
    {DoorYAtJoin, {178}},
    {DoorXAtJoin, {179}},
    {DoorYArchX,  {182}},
    {CornerDoorY, {180, 183, 187}},
    {DoorXArchY,  {184}},
    {CornerDoorX, {181, 185, 188}},
};

// All rules that apply are carried out in turn, and a later one overwrites an earlier one. An
// ArchY with floor to its left and upper left first gets 139 on the left, then the next rule
// writes 139 on both squares.
constexpr ShadowRule cathedralShadowPatterns[] = {
    {WallXAtJoin, {Floor, 0,     Floor}, {144,   0, 142}},
    {WallEnd,     {Floor, 0,     Floor}, {144,   0, 142}},
    {FreePillar,  {Floor, 0,     Floor}, {145,   0, 142}},
    {ArchCorner,  {Floor, Floor, Floor}, {152, 140, 139}},
    {ArchCorner,  {Floor, WallY, Floor}, {143, 146, 139}},
    {ArchCorner,  {Floor, Floor, WallX}, {143, 140, 148}},
    {ArchCorner,  {0,     WallY, WallX}, {  0, 146, 148}},
    {ArchCorner,  {Floor, ArchY, Floor}, {143, 147, 139}},
    {ArchCorner,  {Floor, Floor, ArchX}, {143, 140, 149}},
    {ArchCorner,  {Floor, ArchY, ArchX}, {150, 147, 149}},
    {ArchCorner,  {Floor, WallY, ArchX}, {143, 146, 149}},
    {ArchCorner,  {Floor, ArchY, WallX}, {143, 147, 148}},
    {ArchXStart,  {Floor, Floor, Floor}, {144, 140, 142}},
    {ArchXStart,  {Floor, WallY, Floor}, {144, 146, 142}},
    {ArchXStart,  {Floor, ArchY, Floor}, {151, 147, 142}},
    {ArchYStart,  {Floor, 0,     Floor}, {144,   0, 139}},
    {ArchYStart,  {Floor, 0,     ArchX}, {143,   0, 149}},
    {ArchYStart,  {0,     0,     WallX}, {  0,   0, 148}},
    {ArchY,       {0,     0,     Floor}, {  0,   0, 139}},
    {ArchY,       {Floor, 0,     Floor}, {139,   0, 139}},
    {ArchY,       {WallX, 0,     Floor}, {148,   0, 139}},
    {ArchY,       {ArchX, 0,     Floor}, {149,   0, 139}},
    {ArchY,       {Floor, ArchY, ArchX}, {139,   0, 149}},
    {WallXArchY,  {0,     0,     Floor}, {  0,   0, 139}},
    {WallXArchY,  {Floor, 0,     Floor}, {139,   0, 139}},
    {WallXArchY,  {WallX, 0,     Floor}, {148,   0, 139}},
    {WallXArchY,  {ArchX, 0,     Floor}, {149,   0, 139}},
    {WallXArchY,  {Floor, ArchY, ArchX}, {139,   0, 149}},
    {WallYArchX,  {0,     Floor, 0},     {  0, 140,   0}},
    {WallYArchX,  {Floor, Floor, 0},     {140, 140,   0}},
    {WallYArchX,  {0,     WallY, 0},     {  0, 146,   0}},
    {WallYArchX,  {Floor, ArchY, 0},     {140, 147,   0}},
    {ArchX,       {0,     Floor, 0},     {  0, 140,   0}},
    {ArchX,       {Floor, Floor, 0},     {140, 140,   0}},
    {ArchX,       {0,     WallY, 0},     {  0, 146,   0}},
    {ArchX,       {Floor, ArchY, 0},     {140, 147,   0}},
    {Pillar,      {Floor, ArchY, ArchX}, {150,   0,   0}},
};

// Asks for plain floor, 13, on three squares of a 2 x 2 block, so variants and shadowed floor do
// not qualify.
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
        // The two upper cells of the stairs take over the regions of the cells just below them.
        for (const Point cell : {top, top + Right})
            transMap[cell] = transMap[cell + Below];
    }
    ApplyRegionFixes(RegionFixes);
}

void CapWallEnds()
{
    for (const Point position : PointsIn(WholePlan)) {
        for (const WallCap &cap : WallCaps) {
            // The neighbour must not have been capped yet: with 200 already to its right, an
            // OuterWallX would count as ended and be capped too. An OuterJoint is tested both
            // ways, and once it is 202 the second test no longer finds it.
            if (megaMap[position] == cap.tile && MegaTileAt(position + cap.next) != cap.continuation)
                megaMap[position] = cap.capped;
        }
    }
}

void FixCorners()
{
    // Only interior squares are visited, so the neighbours on all sides can be read without a
    // bounds test.
    for (const Point p : PointsIn(PlanInterior)) {
        if (!planFlags[p].has(PlanFlag::Protected) && megaMap[p] == WallJoint && megaMap[p + Left] == Floor
            && megaMap[p + Above] == WallY) {
            megaMap[p] = WallEnd;
            // Drops the door marks of the wall above but keeps its protection. This works only
            // before PlaceDoors has read the marks.
            planFlags[p + Above] = planFlags[p + Above] & PlanFlag::Protected;
        }
        // CappedOuterJoint is made by CapWallEnds, so that pass has to come first.
        if (megaMap[p] == CappedOuterJoint && megaMap[p + Right] == Floor && megaMap[p + Below] == WallY)
            megaMap[p] = ArchYStart;
    }
}

// Expects a flagged square. A straight wall takes its door whatever the flag is, a corner only by
// its exact marks. A refused door leaves the wall closed.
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
        // Replaces the door marks, whether or not a door was placed. From here on a flagged square
        // is one to leave alone, so the later passes need only ask IsUnflagged.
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
        // For variant 89 at (10, 10) the square (10, 9) must be unflagged and of class 79; it then
        // becomes 90. Otherwise the caller gets 79, so that no half stands alone.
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
        // The draw comes first in the condition, so one is made for every square, whether it can
        // vary or not. Moving it behind the other tests would change all later draws and thus the
        // level.
        if (RandomBelow(4) != 0 || cathedralVariantClass[tile] == 0 || !IsUnflagged(position))
            continue;
        megaMap[position] = CompleteVariant(position, cathedralVariantClass.sibling(tile, RandomBelow(SiblingChoices)));
    }
}

// Reads the squares to the left and above, so it must not be called for the first row or column.
void CastShadow(Point caster)
{
    std::array<int, Shaded.size()> classes;
    // The classes are read once, before any rule writes, so all the rules judge the same
    // surroundings.
    for (size_t i = 0; i < Shaded.size(); i++)
        classes[i] = cathedralShadowClass[megaMap[caster + Shaded[i]]];

    for (const ShadowRule &rule : cathedralShadowPatterns) {
        bool applies = rule.casterClass == cathedralShadowClass[megaMap[caster]];
        for (size_t i = 0; applies && i < Shaded.size(); i++)
            applies = rule.classes[i] == 0 || rule.classes[i] == classes[i];
        for (size_t i = 0; applies && i < Shaded.size(); i++) {
            // A flagged square still counts when the rule is matched but is not overwritten; the
            // rule's other shadows are placed all the same.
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
    // None of the results is itself replaced by the calls below, so at most one of the three takes
    // effect.
    ReplaceMegaTile(caster + Left, 139, 141);
    ReplaceMegaTile(caster + Left, 149, 153);
    ReplaceMegaTile(caster + Left, 148, 154);
}

void PlaceLamps()
{
    // Between 5 and 9 lamps.
    const int count = 5 + RandomBelow(5);
    for (int lamp = 0; lamp < count; lamp++) {
        // A failed search means that a fit is unlikely to turn up for the remaining lamps, so they
        // are dropped and the level is kept.
        if (!PlaceCathedralPattern(cathedralLampPattern))
            return;
    }
}

} // namespace

void VaryCathedralFloor()
{
    constexpr std::array Floors = {Floor, CrackedFloor, WornFloor};
    for (const Point position : PointsIn(WholePlan)) {
        // Only plain floor changes, with equal chances for the three kinds, so about a third stays
        // as it is.
        if (IsUnflagged(position) && megaMap[position] == Floor)
            megaMap[position] = Floors[RandomBelow(Floors.size())];
    }
}

void FinishCathedral()
{
    // Must come before the caps: OuterWallX, for one, becomes 200 at a wall's end and would no
    // longer be found by the region fixes.
    FixRegions();
    CapWallEnds();
    FixCorners();
    PlaceDoors();
    // Variants go in before the shadows, whose classes list them beside the plain megatiles, so a
    // varied wall or floor is still recognised.
    VaryTiles();
    for (const Point caster : PointsIn(PlanWithoutFirstLines))
        CastShadow(caster);
    // Needs a loop of its own. The caster one row below writes to the same square as its upper
    // left neighbour, and could otherwise lay a plain shadow over a barred one.
    for (const Point caster : PointsIn(PlanWithoutFirstLines))
        BarShadow(caster);
    // Lamps need plain floor, much of which the next pass turns into 162 or 163, so they are
    // placed before it.
    PlaceLamps();
    VaryCathedralFloor();
}

} // namespace vrk
