// A hell level: one quarter of rooms, mirrored into all four.
#include "world/levels/generators/hell.h"

#include "engine/viewport.h"
#include "world/levels/generators/floor_plan.h"
#include "world/levels/generators/generators.h"
#include "world/levels/generators/pattern.h"
#include "world/levels/generators/plan.h"
#include "world/levels/generators/regions.h"
#include "world/levels/generators/tile_classes.h"
#include "world/levels/pieces.h"
#include "world/levels/quests.h"
#include "world/levels/set_pieces.h"
#include "world/levels/themes.h"
#include "world/levels/tile_data.h"

#include <algorithm>

namespace vrk {
namespace {

using namespace HellTile;

constexpr int HalfSize = PlanSize / 2;
constexpr int MinQuarterFloorArea = 173;
constexpr int QuestRoomSide = 11;
constexpr int FinalHoldSide = 14;

constexpr uint8_t PillarShadow = 47;
constexpr uint8_t PillarShadowTip = 48;
constexpr uint8_t FirstBloodyFloor = 95;
constexpr int CappedWallOffset = 98; // from an outer wall megatile to its form beside an inner wall

// clang-format off
constexpr CornerTable hellConvTable = {
    Void,   Floor, WallY, Floor, WallX, Floor, Floor,  Floor,
    Corner, Floor, WallY, Floor, WallX, Floor, Pillar, Floor};

constexpr TileClasses hellVariantClass = {
    {WallY,      {WallY, 61, 63, 65, 67, 68}},
    {WallX,      {WallX, 62, 64, 66, 69, 70}},
    {Pillar,     {Pillar}},
    {4,          {4, 81}},
    {5,          {5, 82}},
    {Floor,      {Floor, 49, 50, 51}},
    {7,          {7, 83}},
    {8,          {8}},
    {Corner,     {Corner, 79}},
    {10,         {10}},
    {11,         {11}},
    {WallEnd,    {WallEnd, 80}},
    {13,         {13}},
    {14,         {14}},
    {WallXStart, {WallXStart, 77}},
    {WallYStart, {WallYStart, 78}},
    {Crossing,   {Crossing}},
};

constexpr RegionFix RegionFixes[] = {
    {23,          RegionSpread::RightHalf, {Above, OuterWallY}},
    {25,          RegionSpread::RightHalf, {Above, OuterWallY}},
    {28,          RegionSpread::RightHalf, {Above, OuterWallY}},
    {22,          RegionSpread::LowerHalf, {Right, OuterWallX}},
    {26,          RegionSpread::LowerHalf, {Right, OuterWallX}},
    {27,          RegionSpread::LowerHalf, {Right, OuterWallX}},
    {OuterWallY,  RegionSpread::RightHalf},
    {OuterWallX,  RegionSpread::LowerHalf},
    {OuterCorner, RegionSpread::Whole},
};

constexpr Pattern hellStairsUpPattern = Pattern::OnFloor(Floor,
    "0 0 0 0 /  36  38  35 0 /  37  34  33  32 / 0 0  31 0 / 0 0 0 0");
constexpr Pattern hellTownWarpPattern = Pattern::OnFloor(Floor,
    "0 0 0 0 / 134 136 133 0 / 135 132 131 130 / 0 0 129 0 / 0 0 0 0");
constexpr Pattern hellStairsDownPattern = Pattern::OnFloor(Floor,
    "0 0 0 0 0 / 0   0  45  41 0 / 0  44  43  40 0 / 0  46  42  39 0 / 0 0 0 0 0");
constexpr Pattern pentagramPattern = Pattern::OnFloor(Floor,
    "0 0 0 0 0 / 0  98 100 103 0 / 0  99 102 105 0 / 0 101 104 106 0 / 0 0 0 0 0");
constexpr Pattern pentagramActivePattern = Pattern::OnFloor(Floor,
    "0 0 0 0 0 / 0 107 109 112 0 / 0 108 111 114 0 / 0 110 113 115 0 / 0 0 0 0 0");
// clang-format on

constexpr Point PentagramCorner{1, 1}; // within its pattern

// Null stands for no quest room. QuestRoom and RandomFirstRoomSide both go by it, so the answer
// must not change while a layout is built.
const char *QuestRoomFile()
{
    if (currentLevel == ArchbishopLevel && !IsSinglePlayer())
        return ArchbishopRoomFile;
    return IsQuestOnLevel(QuestId::Warlord) ? WarlordOpenFile : nullptr;
}

// The part of the first room that takes the quest's set piece; empty on a level without one.
Rect QuestRoom(Rect firstRoom)
{
    if (QuestRoomFile() == nullptr)
        return {};
    return {firstRoom.x + 1, firstRoom.y + 1, firstRoom.width, firstRoom.height};
}

int RandomFirstRoomSide()
{
    if (currentLevel == FinalLevel)
        return FinalHoldSide;
    return QuestRoomFile() != nullptr ? QuestRoomSide : RandomBelow(5) + 2;
}

int RandomFirstRoomStart(int side)
{
    // Keeps the room clear of the quarter's last line. With a half of 20 and a side of 6, lowest
    // is 7 and the start runs from 7 to 13, so the room ends at 18 at most.
    const int lowest = (HalfSize - side) / 2;
    return lowest + RandomBelow(HalfSize - side - lowest);
}

Rect RandomFirstRoom()
{
    Rect room;
    // Separate statements fix the order of the draws, and each start needs its side first.
    room.width = RandomFirstRoomSide();
    room.height = RandomFirstRoomSide();
    room.x = RandomFirstRoomStart(room.width);
    room.y = RandomFirstRoomStart(room.height);
    return room;
}

// Digs a corridor two megatiles wide from a room to the mirror line ahead. Fails when no room offers a wall for it.
bool DigCorridor(FloorPlan &quarter, Point ahead)
{
    constexpr int Last = HalfSize - 1;
    const Point side = Transposed(ahead);
    // Looks back from the mirror line for the nearest floor on a line; -1 when there is none.
    const auto lastFloor = [&](int line) {
        int depth = Last;
        while (depth >= 0 && !quarter.isFloor(side * line + ahead * depth))
            depth--;
        return depth;
    };

    int line = RandomBelow(Last) + 1;
    for (int tried = 0; tried < Last; tried++, line = line % Last + 1) {
        const int depth = lastFloor(line);
        const Point wall = side * line + ahead * depth;
        // Refuses a line without floor, one with floor already at the mirror line, and the last
        // line, which has no neighbour for the corridor's second half. Both halves must leave
        // floor at the same depth and enter rock. The first three tests also keep the isFloor
        // reads inside the quarter, so they must stay in front.
        if (depth < 0 || depth == Last || line == Last || !quarter.isFloor(wall + side)
            || quarter.isFloor(wall + side + ahead))
            continue;
        quarter.fill(Rect::Spanning(wall + ahead, side * (line + 1) + ahead * Last));
        return true;
    }
    return false;
}

FloorPlan Mirrored(const FloorPlan &quarter)
{
    // The plan's last column folds to 0 and both middle columns to the quarter's last, so a
    // corridor that reaches this line runs on into its own mirror image.
    const auto fold = [](int coordinate) { return std::min(coordinate, PlanSize - 1 - coordinate); };
    FloorPlan whole(PlanSize, 0);
    for (const Point position : PointsIn(WholePlan))
        whole.set(position, quarter.isFloor({fold(position.x), fold(position.y)}));
    return whole;
}

// Fills `megaMap` with raw walls; returns the room from which the others grew.
Rect BuildRooms()
{
    for (;;) {
        FloorPlan hellHalfPlan(HalfSize, 1);
        const Rect firstRoom = RandomFirstRoom();
        hellHalfPlan.fill(firstRoom);
        hellHalfPlan.growRooms(firstRoom, Coin() ? RoomAxis::X : RoomAxis::Y);
        // Row 0 and column 0 become the outer rim of the whole plan. A room that went past the
        // last row can have left floor in row 0, so it is cleared before the area is counted and
        // corridors are dug.
        for (int i = 0; i < HalfSize; i++) {
            hellHalfPlan.set({i, 0}, false);
            hellHalfPlan.set({0, i}, false);
        }
        // The order matters: corridors take random draws only when the area suffices, and the
        // second one sees the first as floor and may start from it.
        if (hellHalfPlan.floorArea() >= MinQuarterFloorArea && DigCorridor(hellHalfPlan, Right)
            && DigCorridor(hellHalfPlan, Below)) {
            Mirrored(hellHalfPlan).convertToMegaTiles(hellConvTable);
            return firstRoom;
        }
    }
}

void ReserveFinalHolds(Rect hold)
{
    for (const Point p : PointsIn(hold)) {
        const Point mirror{PlanSize - 1 - p.x, PlanSize - 1 - p.y};
        for (const Point position : {p, Point{mirror.x, p.y}, Point{p.x, mirror.y}, mirror})
            planFlags[position] = PlanFlag::Reserved;
    }
    // A hold at (4, 5) gives (8, 9), (23, 6), (5, 22) and (24, 23): upper left, upper right, lower
    // left, lower right. The file lists given to LoadFinalLevelQuads must keep this order.
    finalLevelPiecePositions = {{
        {hold.x + 4, hold.y + 4},
        {27 - hold.x, hold.y + 1},
        {hold.x + 1, 27 - hold.y},
        {28 - hold.x, 28 - hold.y},
    }};
}

void LoadFinalLevelQuads(const std::array<const char *, 4> &files)
{
    for (size_t i = 0; i < files.size(); i++)
        StampProtected(files[i], finalLevelPiecePositions[i], Floor);
}

void BuildRegions()
{
    FloodTransRegions(Floor);
    ApplyRegionFixes(RegionFixes);

    // A gatepost belongs to the room in front of it.
    for (const Point position : PointsIn(WholePlan)) {
        if (!IsAnyOf(megaMap[position], {GateXStart, GateYStart}))
            continue;
        const Point along = megaMap[position] == GateXStart ? Right : Below;
        // Copies finished regions, so it follows the flood and the fixes. For GateXStart, the top
        // cell and the one to its left take the region of the cell below; for GateYStart, it and
        // the one above take that of the cell to the right.
        const Point top = CellOfMegaTile(position);
        transMap[top] = transMap[top - along] = transMap[top + Transposed(along)];
    }
}

std::optional<Point> PlaceHellPattern(const Pattern &pattern, Rect questRoom)
{
    // One larger than the room, so that a level without one still refuses the corner (0, 0).
    const Rect avoid{questRoom.x, questRoom.y, questRoom.width + 1, questRoom.height + 1};
    const std::optional<Point> corner = PlacePatternNearby(pattern, avoid);
    if (!corner)
        return std::nullopt;
    // VaryTiles changes unflagged megatiles only, so the reserved ones keep their form.
    for (const Point offset : PointsIn(pattern.replacement.area())) {
        if (pattern.replacement.at(offset) != 0)
            planFlags[*corner + offset].set(PlanFlag::Reserved);
    }
    return corner;
}

// Null on the final level, and on the warlord's, whose set piece holds the stairs.
const Pattern *WayDown()
{
    if (currentLevel == FinalLevel || IsQuestOnLevel(QuestId::Warlord))
        return nullptr;
    if (currentLevel != ArchbishopLevel)
        return &hellStairsDownPattern;
    const bool sealed = IsSinglePlayer() && questStates[QuestId::Kavroth].state != QuestStateActive;
    return sealed ? &pentagramPattern : &pentagramActivePattern;
}

bool PlaceStaircases(LevelEntry entry, Rect questRoom)
{
    const std::optional<Point> up = PlaceHellPattern(hellStairsUpPattern, questRoom);
    if (!up)
        return false;
    const Pattern *wayDown = WayDown();
    // An empty position means failure, so a level without a way down borrows that of the stairs
    // up. The town warp below does the same.
    const std::optional<Point> down = wayDown != nullptr ? PlaceHellPattern(*wayDown, questRoom) : up;
    if (!down)
        return false;
    const std::optional<Point> warp =
        currentLevel == FirstHellLevel ? PlaceHellPattern(hellTownWarpPattern, questRoom) : up;
    if (!warp)
        return false;

    // A plan position until the red portal opens there.
    if (currentLevel == ArchbishopLevel)
        questStates[QuestId::Archbishop].setEntrance(*down + PentagramCorner);

    // The warlord's level is tested before the plain EntryPrevious because its `down` is only a
    // copy of `up`. In the last branch `warp` is the town warp on the first hell level and the
    // stairs up elsewhere.
    if (entry == EntryMain)
        SetViewCell(CellOfMegaTile(*up) + Point{6, 6});
    else if (entry == EntryPrevious && IsQuestOnLevel(QuestId::Warlord))
        SetViewCell(SetPieceCell({6, 6}));
    else if (entry == EntryPrevious || currentLevel == ArchbishopLevel)
        SetViewCell(CellOfMegaTile(*down) + Point{5, 7});
    else
        SetViewCell(CellOfMegaTile(*warp) + Point{6, 6});
    return true;
}

bool TryLayout(LevelEntry entry)
{
    // A failed attempt leaves its regions and flags behind, so both are reset here; BuildRooms
    // refills megaMap.
    ResetTransparency();
    planFlags.fill({});
    const Rect firstRoom = BuildRooms();
    const Rect questRoom = QuestRoom(firstRoom);
    FixHellTiles();

    if (currentLevel == FinalLevel)
        ReserveFinalHolds(firstRoom);
    for (const Point position : PointsIn(questRoom))
        planFlags[position] = PlanFlag::Reserved;
    BuildHellWalls();
    // Needs the gates from BuildHellWalls, and comes before the set pieces, so the regions follow
    // the bare rooms.
    BuildRegions();

    if (!questRoom.empty())
        PlaceSetRoom(QuestRoomFile(), questRoom.origin(), Floor);
    if (currentLevel == FinalLevel)
        LoadFinalLevelQuads(FinalQuarterOpenFiles);
    return PlaceStaircases(entry, questRoom);
}

void FixCrossings()
{
    for (const Point p : PointsIn(PlanWithoutLastLines)) {
        if (IsAnyOf(megaMap[p], {OuterCorner, OuterCorner + CappedWallOffset}) && megaMap[p + Right] == WallX
            && megaMap[p + Below] == WallXEnd)
            megaMap[p] = Crossing;
    }
}

// Must run before VaryTiles: a WallXStart turned into 77 or a Floor turned into 49 would no longer
// match. The first row and column are left out because shadows fall one megatile to the left and
// above.
void CastShadows()
{
    for (const Point p : PointsIn(PlanWithoutFirstLines)) {
        if (!IsAnyOf(megaMap[p], {Pillar, 4, 8, WallXStart}))
            continue;
        ReplaceMegaTile(p + Left, Floor, PillarShadow);
        ReplaceMegaTile(p + Left + Above, Floor, PillarShadowTip);
    }
}

void CapOuterWalls()
{
    // Inner megatiles are told by numbers below OuterWallY, so this too must precede VaryTiles,
    // which can turn WallY into 61. A capped neighbour is 116 or more and still counts as outer,
    // so the order of the scan does not matter.
    for (const Point p : PointsIn(PlanInterior)) {
        if (NumberRange{OuterWallY, Void}.contains(megaMap[p])
            && (megaMap[p + Right] < OuterWallY || megaMap[p + Below] < OuterWallY))
            megaMap[p] += CappedWallOffset;
    }
}

void VaryTiles()
{
    for (const Point p : PointsIn(WholePlan)) {
        // The draw stands first in the test, so each position takes one whatever its megatile is;
        // only a hit on an unflagged megatile with a class takes a second.
        if (RandomBelow(3) == 0 && hellVariantClass[megaMap[p]] != 0 && IsUnflagged(p))
            megaMap[p] = hellVariantClass.sibling(megaMap[p], RandomBelow(SiblingChoices));
    }
    for (const Point p : PointsIn(WholePlan)) {
        // Gives 95 to 97, just short of 98, by which KeepPentagramClear knows a pentagram.
        if (RandomBelow(10) == 0 && hellVariantClass[megaMap[p]] == Floor && IsUnflagged(p))
            megaMap[p] = static_cast<uint8_t>(FirstBloodyFloor + RandomBelow(3));
    }
}

void KeepPentagramClear()
{
    for (const Point p : PointsIn(WholePlan)) {
        // The megatile at (1, 1) of either pattern, 98 or 107, gives the pentagram away. One line
        // around its 3 by 3 megatiles makes the 5 by 5 area of the whole pattern.
        if (IsAnyOf(megaMap[p], {pentagramPattern.replacement.at(PentagramCorner),
                                 pentagramActivePattern.replacement.at(PentagramCorner)}))
            MarkCellsPopulated(CellsOfMegaTiles({p.x - 1, p.y - 1, 5, 5}));
    }
}

} // namespace

void GenerateHell(LevelEntry entry)
{
    while (!TryLayout(entry)) {
    }
    FixCrossings();
    if (currentLevel != FinalLevel)
        FindThemeRooms(7, Floor, 8, true);
    CastShadows();
    CapOuterWalls();
    VaryTiles();

    ClearLevelGrids();
    // Copied before the quest's set piece and the closed quarters go in, so on the final level
    // preMap holds the open quarters while megaMap goes on to the closed ones.
    preMap = megaMap;
    PlaceQuestSetPiece(SetPieceRect().origin());
    if (currentLevel == ArchbishopLevel)
        KeepPentagramClear();
    if (currentLevel == FinalLevel)
        LoadFinalLevelQuads(FinalQuarterClosedFiles);
    BuildPieceMap(Void);
}

} // namespace vrk
