// A catacombs level, from its sketch to its pieces.
#include "world/levels/generators/catacombs.h"

#include "engine/viewport.h"
#include "world/levels/arches.h"
#include "world/levels/generators/generators.h"
#include "world/levels/generators/pattern.h"
#include "world/levels/generators/plan.h"
#include "world/levels/generators/regions.h"
#include "world/levels/quests.h"
#include "world/levels/set_pieces.h"
#include "world/levels/themes.h"
#include "world/levels/tile_data.h"

namespace vrk {
namespace {

using namespace CatacombsTile;

struct QuestRoom {
    QuestId quest;
    const char *file;
    Point size;
};

// An outer wall gets an end cap unless it is continued.
struct WallCap {
    uint8_t tile;
    uint8_t right; // AnyTile: whatever
    uint8_t below;
    uint8_t capped;
};

constexpr auto RegionFixes =
    OuterWallRegionFixes({OuterWallY, OuterWallX, OuterWallYStart, OuterWallXStart, OuterCorner});

// clang-format off
constexpr QuestRoom QuestRooms[] = {
    {QuestId::HallsOfTheBlind, BlindClosedFile,    {15, 15}},
    {QuestId::Valor,           BloodOpenFile,      {14, 20}},
    {QuestId::ChamberOfBone,   BoneStairsOpenFile, {10, 10}},
};

constexpr WallCap WallCaps[] = {
    {OuterJoint,      OuterWallX, OuterWallY,      146},
    {OuterWallX,      OuterWallX, AnyTile,         144},
    {OuterWallXStart, OuterWallX, AnyTile,         148},
    {OuterWallY,      AnyTile,    OuterWallY,      143},
    {OuterWallYStart, AnyTile,    OuterWallXStart, 147},
};

constexpr Pattern StairsUpPattern   = Pattern::OnFloor(Floor, "0 0 0 0 / 0  72  77 0 / 0  76  0 0 / 0 0 0 0");
constexpr Pattern StairsDownPattern = Pattern::OnFloor(Floor, "0 0 0 0 / 0  48  71 0 / 0  50 78 0 / 0 0 0 0");
constexpr Pattern TownWarpPattern   = Pattern::OnFloor(Floor, "0 0 0 0 / 0 158 160 0 / 0 159  0 0 / 0 0 0 0");
// clang-format on

// What stairs and decoration keep away from on a level that reserves no room and inherits none.
constexpr Rect NoSetRoom{0, 0, 1, 1};

const QuestRoom *QuestRoomOfLevel()
{
    for (const QuestRoom &room : QuestRooms) {
        if (IsQuestOnLevel(room.quest))
            return &room;
    }
    return nullptr;
}

// Returns the part of the room that takes the set piece.
Rect ReserveRoom(Rect room)
{
    // Only the top wall is protected, and as far along x as the room reaches along y. Stored seeds rely on it.
    for (int x = room.x; x < room.y + room.height - 1; x++)
        planFlags[x][room.y].set(PlanFlag::Protected);
    return {room.x + 2, room.y + 2, room.width - 2, room.height - 2};
}

bool PlaceStaircases(LevelEntry entry, Rect setRoom)
{
    const std::optional<Point> up = PlacePatternNearby(StairsUpPattern, setRoom);
    if (!up)
        return false;
    const std::optional<Point> down = PlacePatternNearby(StairsDownPattern, setRoom);
    if (!down)
        return false;
    const std::optional<Point> warp =
        currentLevel == FirstCatacombsLevel ? PlacePatternNearby(TownWarpPattern, setRoom) : up;
    if (!warp)
        return false;

    if (entry == EntryPrevious)
        SetViewCell(CellOfMegaTile(*down) + Point{4, 6});
    else
        SetViewCell(CellOfMegaTile(entry == EntryMain ? *up : *warp) + Point{5, 4});
    return true;
}

bool TryLayout(LevelEntry entry, Rect &setRoom)
{
    planFlags.fill({});
    ResetTransparency();

    const QuestRoom *questRoom = QuestRoomOfLevel();
    RoomPlan roomPlan;
    const std::optional<Rect> firstRoom =
        CreateCatacombsRooms(roomPlan, questRoom != nullptr ? std::optional(questRoom->size) : std::nullopt);
    if (!firstRoom)
        return false;
    if (questRoom != nullptr)
        setRoom = ReserveRoom(*firstRoom);
    if (!FillCatacombsVoids(roomPlan))
        return false;

    ConvertCatacombsSketch(roomPlan);
    if (questRoom != nullptr)
        PlaceSetRoom(questRoom->file, setRoom.origin(), Floor);
    FloodTransRegions(Floor);
    ApplyRegionFixes(RegionFixes);
    return PlaceStaircases(entry, setRoom);
}

void RemoveBlindDoors()
{
    for (const Point p : PointsIn(WholePlan)) {
        if (MegaTileAt(p + Left) != Floor)
            ReplaceMegaTile(p, DoorY, WallY);
        if (MegaTileAt(p + Above) != Floor)
            ReplaceMegaTile(p, DoorX, WallX);
    }
}

// Gives a door to every stretch of wall that has floor on both sides and none yet.
void OpenLockedWalls(Point along, uint8_t wall, uint8_t door)
{
    const Point across = Transposed(along);
    const auto dividesFloors = [&](Point p) {
        return (MegaTileAt(p) == wall || MegaTileAt(p) == door) && MegaTileAt(p - across) == Floor
               && MegaTileAt(p + across) == Floor;
    };
    for (int line = 1; line < PlanSize - 1; line++) {
        for (Point p = across * line + along; PlanInterior.contains(p); p += along) {
            if (planFlags[p].has(PlanFlag::Protected) || !dividesFloors(p))
                continue;
            bool hasDoor = false;
            for (; dividesFloors(p); p += along)
                hasDoor = hasDoor || megaMap[p] == door;
            if (!hasDoor && !planFlags[p - along].has(PlanFlag::Protected))
                megaMap[p - along] = door;
        }
    }
}

void RemoveFreeStandingDoors()
{
    for (const Point p : PointsIn(PlanWithoutFirstLines)) {
        if (megaMap[p + Above] == Floor)
            ReplaceMegaTile(p, DoorY, WallYStart);
        if (megaMap[p + Left] == Floor)
            ReplaceMegaTile(p, DoorX, WallXStart);
    }
}

void CapWallEnds()
{
    const auto holds = [](Point position, uint8_t tile) { return tile == AnyTile || MegaTileAt(position) == tile; };
    for (const Point p : PointsIn(WholePlan)) {
        for (const WallCap &cap : WallCaps) {
            if (megaMap[p] == cap.tile && !(holds(p + Right, cap.right) && holds(p + Below, cap.below)))
                megaMap[p] = cap.capped;
        }
    }
}

// Builds the plan of `currentLevel` up to its stairs. A level with a quest room replaces `setRoom`.
void BuildLayout(uint32_t seed, LevelEntry entry, Rect &setRoom)
{
    SetSeed(seed);
    SetSetPieceRect({});
    while (!TryLayout(entry, setRoom)) {
    }
}

// A deep level without a quest room still keeps clear of the last one above it, so that one is laid out again first.
Rect InheritedSetRoom()
{
    const int level = currentLevel;
    const Quest &blind = questStates[QuestId::HallsOfTheBlind];
    const int donor = blind.state != QuestStateAbsent ? blind.level : questStates[QuestId::ChamberOfBone].level;
    Rect setRoom = NoSetRoom;
    if (IsSinglePlayer() && level > donor && donor >= FirstCatacombsLevel) {
        currentLevel = donor;
        BuildLayout(levelSeeds[donor], EntryLoadGame, setRoom);
        currentLevel = level;
    }
    return setRoom;
}

} // namespace

void BuildCatacombsPieceMap()
{
    BuildPieceMap(Void);
}

void GenerateCatacombs(uint32_t seed, LevelEntry entry)
{
    Rect setRoom = InheritedSetRoom();
    BuildLayout(seed, entry, setRoom);

    RemoveBlindDoors();
    OpenLockedWalls(Right, WallX, DoorX);
    OpenLockedWalls(Below, WallY, DoorY);
    RemoveFreeStandingDoors();
    CapWallEnds();
    FindThemeRooms(6, Floor, 0, false);
    DecorateCatacombs(setRoom);

    preMap = megaMap;
    ClearLevelGrids();
    PlaceQuestSetPiece(setRoom.origin());
    BuildCatacombsPieceMap();
    SetCatacombSpecialTiles(WholeMap);
}

} // namespace vrk
