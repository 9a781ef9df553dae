// The layout of a cathedral level: a spine of great chambers, rooms grown from them, and the stairs.
#include "world/levels/generators/cathedral.h"

#include "engine/viewport.h"
#include "world/levels/arches.h"
#include "world/levels/generators/floor_plan.h"
#include "world/levels/generators/generators.h"
#include "world/levels/generators/plan.h"
#include "world/levels/generators/regions.h"
#include "world/levels/quests.h"
#include "world/levels/set_pieces.h"
#include "world/levels/tile_data.h"

#include <algorithm>

namespace vrk {
namespace {

using namespace CathedralTile;

// Builds a cathedral level by drawing whole layouts until one has a place for its stairs and any
// quest entrance. A random spine of chambers gives a floor sketch, which becomes raw megatiles
// once its area is large enough. Chambers, arcades and halls are written over these, followed by
// the set room, inner walls, regions and stairs. The steps share megaMap and planFlags and
// overwrite each other's work, so their order is fixed. Only the accepted layout goes on to the
// finishing passes and the piece map.
constexpr std::array<int, 4> minFloorArea = {533, 693, 761, 761}; // by level

// clang-format off
constexpr CornerTable cathedralConvTable = {
    Void,   Floor, WallY, Floor, WallX, Floor, Floor,   Floor,
    Corner, Floor, WallY, Floor, WallX, Floor, WallEnd, Floor};

// The first block is what must be there, in the numbers of CathedralTile: void, a wall along x,
// then two rows of floor. The 64 in the second block is StairsUp, which FixRegions later searches
// for.
constexpr Pattern cathedralStairsUpPattern = {
    "22 22 22 22 /  2  2  2  2 / 13 13 13 13 / 13 13 13 13",
    " 0 66 23  0 / 63 64 65  0 /  0 67 68  0 /  0  0  0  0"};
// Differs in what it needs: floor instead of void behind the wall, so these stairs go into an
// inner wall.
constexpr Pattern bannerStairsUpPattern = {
    "13 13 13 13 /  2  2  2  2 / 13 13 13 13 / 13 13 13 13",
    " 0 66  6  0 / 63 64 65  0 /  0 67 68  0 /  0  0  0  0"};
constexpr Pattern cathedralStairsDownPattern = Pattern::OnFloor(Floor,
    "62 57 58  0 / 61 59 60  0 /  0  0  0  0");
constexpr Pattern poisonedWaterPattern = Pattern::OnFloor(Floor,
    "0   0   0   0  0 0 /"
    "0 202 200 200 84 0 /"
    "0 199 203 203 83 0 /"
    "0  85 206  80 81 0 /"
    "0   0 134 135  0 0 /"
    "0   0   0   0  0 0");
// clang-format on

constexpr int ChamberSide = 10;
// A chamber of 10 and a gap of 4, which puts the chamber floors at 1 to 10, 15 to 24 and 29 to 38
// along the spine.
constexpr int ChamberPitch = 14;
constexpr int SpineOffset = 15; // of the chambers' floor, across the spine

// Up to three chambers in a row. Its positions are written (along, across).
struct Spine {
    RoomAxis axis;
    std::array<bool, 3> chambers;

    // Layout code is written once in (along, across) and turned here, so a position that bypasses
    // this function is right for one axis only.
    Point at(int along, int across) const { return axis == RoomAxis::X ? Point{along, across} : Point{across, along}; }
    Rect area(int along, int across, int length, int breadth) const
    {
        return Rect::Spanning(at(along, across), at(along + length - 1, across + breadth - 1));
    }

    static int chamberStart(int chamber) { return 1 + chamber * ChamberPitch; }
    Rect chamberFloor(int chamber) const { return area(chamberStart(chamber), SpineOffset, ChamberSide, ChamberSide); }
};

// The middle chamber is forced unless both ends are present. A spine is therefore never empty and
// an end chamber never stands alone, which BuildChamber and ChooseSetRoomChamber rely on.
Spine RandomSpine()
{
    Spine spine{Coin() ? RoomAxis::X : RoomAxis::Y, {}};
    for (bool &present : spine.chambers)
        present = Coin();
    if (!spine.chambers[0] || !spine.chambers[2])
        spine.chambers[1] = true;
    return spine;
}

FloorPlan SketchFloor(const Spine &spine)
{
    FloorPlan plan(PlanSize, 0);
    for (int chamber = 0; chamber < 3; chamber++) {
        if (spine.chambers[chamber])
            plan.fill(spine.chamberFloor(chamber));
    }
    // Without an end chamber the corridor stops inside the middle one: 18 and 21, its outermost
    // squares in that case, both lie within 15 to 24. The end is exclusive, so 39 reaches 38, the
    // last square of the third chamber.
    const int corridorStart = spine.chambers[0] ? 1 : 18;
    const int corridorEnd = spine.chambers[2] ? 39 : 22;
    plan.fill(spine.area(corridorStart, SpineOffset + 2, corridorEnd - corridorStart, 6));
    // Rooms are grown in a second loop, when the chambers and the corridor are already on the
    // plan.
    for (int chamber = 0; chamber < 3; chamber++) {
        if (spine.chambers[chamber])
            plan.growRooms(spine.chamberFloor(chamber), spine.axis);
    }
    return plan;
}

// Fills `megaMap` with raw walls around a large enough floor.
Spine BuildRooms()
{
    // Levels count from 1: level 2 needs 693, and a level beyond the table is held to its last
    // entry.
    const int wantedArea = minFloorArea[std::clamp<int>(currentLevel - 1, 0, minFloorArea.size() - 1)];
    for (;;) {
        // The spine is drawn anew with each sketch and returned with the accepted one, because the
        // later steps must put their chambers exactly where this floor has them.
        const Spine spine = RandomSpine();
        const FloorPlan plan = SketchFloor(spine);
        if (plan.floorArea() >= wantedArea) {
            plan.convertToMegaTiles(cathedralConvTable);
            return spine;
        }
    }
}

// The arcade through which a chamber opens onto the corridor, from its second megatile on; 0 keeps the megatile.
using Arcade = std::array<uint8_t, 8>;

// The near arcade stands on the low side of a chamber and the far one on the high side.
struct SpineTiles {
    Arcade nearArcade;
    Arcade farArcade;
    uint8_t hallArch;
};

// Entry i lands at 16 + i across the spine. The zeros therefore leave 19 and 20 open, and the
// entries on either side, at 18 and 21, are where the arches of a hall arrive.
constexpr SpineTiles TilesAlongX = {{ArchY, ArchY, Pillar, 0, 0, ArchYStart, ArchY, WallY},
                                    {WallXArchY, ArchY, ArchXStart, 0, 0, ArchCorner, ArchY, OuterJoint},
                                    ArchX};
constexpr SpineTiles TilesAlongY = {{ArchX, ArchX, Pillar, 0, 0, ArchXStart, ArchX, WallX},
                                    {WallYArchX, ArchX, ArchYStart, 0, 0, ArchCorner, ArchX, OuterJoint},
                                    ArchY};

const SpineTiles &TilesOf(const Spine &spine)
{
    return spine.axis == RoomAxis::X ? TilesAlongX : TilesAlongY;
}

void BuildArcade(const Spine &spine, int along, const Arcade &arcade)
{
    int across = SpineOffset + 1;
    for (const uint8_t tile : arcade) {
        uint8_t &target = megaMap[spine.at(along, across++)];
        // A Corner already standing at the end of the arcade is kept, since OuterJoint would
        // replace the start of two walls.
        const bool keepsCorner = tile == OuterJoint && target == Corner;
        if (tile != 0 && !keepsCorner)
            target = tile;
    }
}

void BuildChamber(const Spine &spine, int chamber)
{
    const int start = Spine::chamberStart(chamber);
    // An arcade is built only towards another chamber. The end chambers need no test, because
    // RandomSpine gives them at least one other chamber to face.
    if (chamber == 2 || (chamber == 1 && spine.chambers[0]))
        BuildArcade(spine, start - 1, TilesOf(spine).nearArcade);
    if (chamber == 0 || (chamber == 1 && spine.chambers[2]))
        BuildArcade(spine, start + ChamberSide, TilesOf(spine).farArcade);

    const Rect floor = spine.chamberFloor(chamber);
    for (const Point position : PointsIn(floor)) {
        megaMap[position] = Floor;
        // The mark lasts only until BuildCathedralWalls has run; TryLayout then clears it.
        planFlags[position].set(PlanFlag::Chamber);
    }
    // The offsets are the same in x and y, so they need no turning. They put the pillars at 18 and
    // 21 across, in line with the arches of the halls.
    for (const Point offset : {Point{3, 3}, Point{6, 3}, Point{3, 6}, Point{6, 6}})
        megaMap[floor.origin() + offset] = FreePillar;
}

// Two rows of arches between the arcades of two chambers.
void BuildHall(const Spine &spine, int from, int to)
{
    // Starts behind the far arcade and ends before the near one. Between chambers 0 and 1 that is
    // 12 and 13; with the middle chamber absent it runs from 12 to 27.
    for (int along = Spine::chamberStart(from) + ChamberSide + 1; along < Spine::chamberStart(to) - 1; along++) {
        megaMap[spine.at(along, SpineOffset + 3)] = TilesOf(spine).hallArch;
        megaMap[spine.at(along, SpineOffset + 6)] = TilesOf(spine).hallArch;
    }
}

void BuildSpine(const Spine &spine)
{
    // Remembers the last chamber present, so that a hall bridges a missing middle chamber.
    int previous = -1;
    for (int chamber = 0; chamber < 3; chamber++) {
        if (!spine.chambers[chamber])
            continue;
        BuildChamber(spine, chamber);
        if (previous >= 0)
            BuildHall(spine, previous, chamber);
        previous = chamber;
    }
}

// A level gets one set room at most: the first quest that applies wins, and null means there is
// none.
const char *SetRoomFile()
{
    if (IsQuestOnLevel(QuestId::ZudersSign))
        return BannerClosedFile;
    if (IsQuestOnLevel(QuestId::KingVadidi) && IsSinglePlayer())
        return KingsTombEntranceFile;
    if (IsQuestOnLevel(QuestId::Butcher))
        return ButcherRoomFile;
    return nullptr;
}

// Returns only chambers that exist. With the last but not the first present, the middle one must
// be there, so 1 is valid without a test.
int ChooseSetRoomChamber(const Spine &spine)
{
    const auto [first, middle, last] = spine.chambers;
    if (first && middle && last)
        return RandomBelow(3);
    if (first)
        return Coin() ? 0 : (middle ? 1 : 2);
    if (last)
        return Coin() ? 2 : 1;
    return 1;
}

void PlaceCathedralSetRoom(const Spine &spine)
{
    // One megatile in from the chamber's corner, which leaves a margin of floor on the upper and
    // left sides.
    if (const char *file = SetRoomFile())
        PlaceSetRoom(file, spine.chamberFloor(ChooseSetRoomChamber(spine)).origin() + Point{1, 1}, Floor);
}

bool PlacePoisonedWaterEntrance()
{
    const std::optional<Point> corner = PlaceCathedralPattern(poisonedWaterPattern);
    if (!corner)
        return false;
    const Point top = CellOfMegaTile(*corner);
    // Done after FloodTransRegions, so that these 10 x 4 cells keep region 0. The entrance cell, 5
    // right and 6 down from `top`, lies among them.
    SetTransRegion({top.x + 1, top.y + 5, 10, 4}, 0);
    questStates[QuestId::PoisonedWater].setEntrance(top + Point{5, 6});
    return true;
}

bool PlaceStaircases(LevelEntry entry)
{
    // The way down from the level of the sign lies inside its set room.
    const bool signLevel = IsQuestOnLevel(QuestId::ZudersSign);
    const std::optional<Point> up = PlaceCathedralPattern(signLevel ? bannerStairsUpPattern : cathedralStairsUpPattern);
    if (!up)
        return false;
    // On the level of the sign `up` merely stands in for a successful placement; its position is
    // not used for the way down.
    const std::optional<Point> down = signLevel ? up : PlaceCathedralPattern(cathedralStairsDownPattern);
    if (!down)
        return false;

    if (entry == EntryMain)
        SetViewCell(CellOfMegaTile(*up) + Point{3, 4});
    else if (signLevel)
        SetViewCell(SetPieceCell({4, 12}));
    else
        SetViewCell(CellOfMegaTile(*down) + Point{3, 3});
    return true;
}

bool TryLayout(LevelEntry entry)
{
    // An earlier attempt may have left regions and flags behind, and megaMap is refilled by
    // BuildRooms.
    ResetTransparency();
    planFlags.fill({});
    const Spine spine = BuildRooms();
    BuildSpine(spine);
    // Has to follow BuildSpine, which lays plain floor and pillars over every chamber.
    PlaceCathedralSetRoom(spine);
    BuildCathedralWalls();
    // PlaceDoors turns any flag left over into protection, so a remaining Chamber mark would shut
    // the chambers out of variants and shadows.
    for (const Point position : PointsIn(WholePlan))
        planFlags[position].clear(PlanFlag::Chamber);
    FloodTransRegions(Floor);

    // The stairs are tried even when the entrance has failed, for the sake of their draws.
    const bool entrancePlaced = !IsQuestOnLevel(QuestId::PoisonedWater) || PlacePoisonedWaterEntrance();
    return PlaceStaircases(entry) && entrancePlaced;
}

} // namespace

// Starts at a random position and walks on from there until the pattern fits. Nothing is stamped
// when the positions run out, and the caller decides whether that spoils the layout.
std::optional<Point> PlaceCathedralPattern(const Pattern &pattern)
{
    constexpr int PositionsTried = 4001;
    constexpr int Margin = 13;

    Point corner = pattern.randomPosition();
    for (int tried = 0; tried < PositionsTried; tried++) {
        // Each coordinate inside the margin adds an extra step of 1: from (5, 20) the walk
        // continues after (6, 20). Skipped positions count towards the limit too.
        const Point skip{corner.x < Margin, corner.y < Margin};
        if (skip == Point{} && pattern.fitsAt(corner)) {
            pattern.stampAt(corner);
            return corner;
        }
        corner = pattern.nextPosition(corner + skip);
    }
    return std::nullopt;
}

void BuildCathedralPieceMap()
{
    BuildPieceMap(Void);
}

void GenerateCathedral(LevelEntry entry)
{
    // The finishing passes stay outside the loop, because they replace megatiles that the layout
    // steps still look for.
    while (!TryLayout(entry)) {
    }
    FinishCathedral();
    // Keeps the finished megatiles as they are before the quest set piece is placed.
    preMap = megaMap;
    ClearLevelGrids();
    PlaceQuestSetPiece(SetPieceRect().origin());
    BuildCathedralPieceMap();
    SetCathedralSpecialTiles(WholeMap);
}

} // namespace vrk
