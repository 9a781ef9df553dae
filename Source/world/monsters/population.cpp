// Levels are rebuilt from their seeds by every peer and every load, so the order of the draws here must stay.
#include "world/monsters/population.h"

#include <algorithm>
#include <optional>
#include <span>
#include <vector>

#include "engine/files.h"
#include "port/fatal.h"
#include "world/levels/level.h"
#include "world/levels/level_files.h"
#include "world/levels/lighting.h"
#include "world/levels/quests.h"
#include "world/levels/set_pieces.h"
#include "world/levels/themes.h"
#include "world/levels/triggers.h"
#include "world/monsters/mode_steps.h"
#include "world/monsters/modes.h"
#include "world/monsters/movement.h"
#include "world/monsters/placement.h"

namespace vrk {

int levelMonsterTarget;
int uniqueTransCount;

namespace {

constexpr int FloorCellsPerMonster = 30;
constexpr int MostScatteredMonsters = 190; // leaves room for theme rooms and raised skeletons
constexpr int UniquePackSize = 8;
constexpr int RoamingKingPackSize = 30;
constexpr int StairsSightRadius = 15;

void RequireEmptyGrids()
{
    for (const Point cell : PointsIn(WholeMap)) {
        if (monsterMap[cell] != 0)
            FatalError("Monsters not cleared");
        if (playerMap[cell] != 0)
            FatalError("Players not cleared");
    }
}

void AddGolemPlaceholders()
{
    const int golem = FindLevelMonsterType(MonsterKind::Golem);
    for (int i = 0; i < GolemSlots; i++)
        AddMonsterOffMap(Direction::South, golem, GolemParkingCell);
}

void PlaceSetPieceFile(const char *name, Point corner)
{
    PlaceSetPieceMonsters(LoadDunFile(name, DunLayer::Monsters, corner), corner * 2);
}

// The cells around the stairs from which an arriving hero must not see a monster.
std::vector<Point> StairsViewpoints()
{
    std::span<const Trigger> stairs = ActiveTriggers();
    if (currentLevel == ArchbishopLevel && !stairs.empty())
        stairs = stairs.first(1); // Nobody arrives by the pentagram.
    std::vector<Point> viewpoints;
    for (const Trigger &trigger : stairs) {
        for (const Point cell : PointsIn({trigger.x - 2, trigger.y - 2, 4, 4})) {
            if (IsOnMap(cell))
                viewpoints.push_back(cell);
        }
    }
    return viewpoints;
}

void MarkSightFrom(Point viewpoint)
{
    cellFlags[viewpoint].set(CellFlag::Visible);
    RevealFromPoint(viewpoint, StairsSightRadius, false, false);
}

void ClearSightFrom(Point viewpoint)
{
    constexpr int Reach = StairsSightRadius + 1;
    for (const Point cell : PointsIn({viewpoint.x - Reach, viewpoint.y - Reach, 2 * Reach, 2 * Reach})) {
        if (IsOnMap(cell))
            cellFlags[cell].clear({CellFlag::Visible, CellFlag::Lit});
    }
}

bool IsMultiplayerLevelOf(QuestId quest)
{
    return !IsSinglePlayer() && currentLevel == questStates[quest].level;
}

void AddKindOf(UniqueMonster unique, PlacementFlags placement)
{
    AddLevelMonsterType(uniqueMonsterTemplates[unique].kindId, placement);
}

void SpawnRoamingKing()
{
    const auto types = std::span(monsterTypes).first(monsterTypeCount);
    const auto skeleton =
        std::find_if(types.begin(), types.end(), [](const MonsterType &type) { return IsSkeleton(type.kindId); });
    const int packSize = skeleton == types.end() ? 0 : RoamingKingPackSize;
    SpawnUniqueMonster(UniqueMonster::SkeletonKing, static_cast<int>(skeleton - types.begin()), packSize);
}

constexpr UniqueMonster RodivurAndWitches[] = {UniqueMonster::Rodivur, UniqueMonster::RorUru, UniqueMonster::VavidArov};

// Adds their kinds, and if asked raises them at once.
void BringUniques(std::span<const UniqueMonster> uniques, PlacementFlags placement, bool rise)
{
    for (const UniqueMonster unique : uniques)
        AddKindOf(unique, placement);
    for (const UniqueMonster unique : rise ? uniques : std::span<const UniqueMonster>())
        SpawnUniqueMonster(unique);
}

void SpawnRodivurAndWitches()
{
    BringUniques(RodivurAndWitches, PlacementFlags::Unique, true);
}

// What the quests of a generated level bring with them beyond the kinds that ChooseLevelMonsterTypes chose, in the
// order in which they come: `piece` takes a set piece's file and its offset from the quest's corner, `uniques` the
// uniques that come without a piece of their own, with their placement and whether they rise at once.
template <class Piece, class Uniques> void ForEachQuestPlacement(Piece piece, Uniques uniques)
{
    constexpr UniqueMonster Warlord[] = {UniqueMonster::Warlord};
    constexpr UniqueMonster Rozivurer[] = {UniqueMonster::Rozivurer};
    if (IsQuestOnLevel(QuestId::ZudersSign))
        piece(BannerOpenFile, Point{0, 0});
    if (IsQuestOnLevel(QuestId::Valor))
        piece(BloodClosedFile, Point{0, 0});
    if (IsQuestOnLevel(QuestId::HallsOfTheBlind))
        piece(BlindClosedFile, Point{0, 0});
    if (IsQuestOnLevel(QuestId::AnvilOfFury))
        piece(AnvilFile, Point{1, 1});
    if (IsQuestOnLevel(QuestId::Warlord)) {
        piece(WarlordOpenFile, Point{0, 0});
        uniques(std::span<const UniqueMonster>(Warlord), PlacementFlags::Scatter, false);
    }
    if (IsQuestOnLevel(QuestId::Rozivurer))
        uniques(std::span<const UniqueMonster>(Rozivurer), PlacementFlags::Scatter, false);
    if (IsMultiplayerLevelOf(QuestId::Archbishop)) {
        uniques(std::span<const UniqueMonster>(RodivurAndWitches), PlacementFlags::Unique, true);
        piece(ArchbishopRoomFile, Point{0, 0});
    }
}

void PlaceQuestMonsters()
{
    const Point corner{setPieceX, setPieceY};
    if (IsQuestOnLevel(QuestId::Butcher))
        SpawnUniqueMonster(UniqueMonster::Butcher);
    if (IsMultiplayerLevelOf(QuestId::KingVadidi))
        SpawnRoamingKing();
    ForEachQuestPlacement([&](const char *file, Point offset) { PlaceSetPieceFile(file, corner + offset); },
                          BringUniques);
}

bool IsInThisGame(UniqueMonster unique)
{
    // A Vozo without a library stays away, but keeps his quest: the level's list of kinds, and with it the meaning of
    // every stored monster, depends on the quest's state.
    if (unique == UniqueMonster::Vozo && vozoLibraryTheme < 0)
        return false;
    return std::none_of(std::begin(QuestUniques), std::end(QuestUniques), [unique](const QuestUnique &entry) {
        return entry.unique == unique && questStates[entry.quest].state == QuestStateAbsent;
    });
}

void PlaceUniquesOfThisLevel()
{
    for (const UniqueMonster unique : EnumValues<UniqueMonster>()) {
        const UniqueMonsterTemplate &row = uniqueMonsterTemplates[unique];
        const int type = FindLevelMonsterType(row.kindId);
        if (row.uniqueLevel == currentLevel && type >= 0 && IsInThisGame(unique))
            SpawnUniqueMonster(unique, type, UniquePackSize);
    }
}

int ScatterShare()
{
    int floorCells = 0;
    for (const Point cell : PointsIn(MonsterPlacementArea))
        floorCells += IsCellSolid(cell) ? 0 : 1;
    const int share = floorCells / FloorCellsPerMonster;
    return IsSinglePlayer() ? share : share + share / 2;
}

int RandomGroupSize()
{
    if (currentLevel == 1 || RandomBelow(2) == 0)
        return 1;
    return currentLevel == 2 ? RollBetween(2, 3) : RollBetween(3, 5);
}

void ScatterGroups()
{
    levelMonsterTarget = std::min(activeMonsterCount + ScatterShare(), MostScatteredMonsters);

    std::vector<int> types;
    for (int i = 0; i < monsterTypeCount; i++) {
        if (monsterTypes[i].placement.has(PlacementFlags::Scatter))
            types.push_back(i);
    }
    while (!types.empty() && activeMonsterCount < levelMonsterTarget) {
        const int type = types[RandomBelow(static_cast<int>(types.size()))];
        const int size = RandomGroupSize();
        if (PlaceMonsterGroup(type, size) == 0)
            return;
    }
}

std::optional<Point> PickCellToRiseOn(Point centre)
{
    std::array<Point, 9> usable;
    int count = 0;
    for (const Point cell : PointsAround(centre, 1)) {
        if (MonstPosOK(-1, cell))
            usable[count++] = cell;
    }
    if (count == 0)
        return std::nullopt;
    constexpr int LongestCountOut = 15; // The usable cells are counted out, round and round.
    return usable[RandomBelow(LongestCountOut) % count];
}

void AddKindsOf(std::span<const UniqueMonster> uniques, std::vector<MonsterKind> &kinds)
{
    for (const UniqueMonster unique : uniques)
        kinds.push_back(uniqueMonsterTemplates[unique].kindId);
}

// The kinds of a set piece's monster layer, which PlaceSetPieceMonsters adds, read without the tile set that the
// piece's megatiles are checked against when it is laid.
void AddKindsOfSetPiece(const char *name, std::vector<MonsterKind> &kinds)
{
    const std::optional<DunFile> dun = ParseDunFile(ReadFileAlloc(name).bytes(), DunLayer::Monsters, UINT8_MAX);
    if (!dun)
        FatalFileError(name);
    kinds.push_back(MonsterKind::Golem);
    if (IsOnSetLevel(SetLevel::UnholyAltar))
        AddKindsOf(RodivurAndWitches, kinds);
    for (const Point position : PointsIn(dun->cells())) {
        if (const int value = dun->monsterAt(position); value != 0)
            kinds.push_back(setPieceMonsterKinds[value - 1]);
    }
}

// What PopulateLevelMonsters and a set level's map add to the kinds that ChooseLevelMonsterTypes chose, as the loaders
// of the set levels and ForEachQuestPlacement add them.
std::vector<MonsterKind> KindsPlacedOnLevel()
{
    std::vector<MonsterKind> kinds;
    if (setLevelActive) {
        if (const char *map = InhabitedMapOf(setLevelNumber))
            AddKindsOfSetPiece(map, kinds);
        return kinds;
    }
    if (currentLevel == FinalLevel) {
        for (const char *quarter : FinalQuarterClosedFiles)
            AddKindsOfSetPiece(quarter, kinds);
    }
    ForEachQuestPlacement(
        [&](const char *file, Point) { AddKindsOfSetPiece(file, kinds); },
        [&](std::span<const UniqueMonster> uniques, PlacementFlags, bool) { AddKindsOf(uniques, kinds); });
    return kinds;
}

} // namespace

int CountSetUpMonsterKinds()
{
    return CountLevelMonsterKinds(KindsPlacedOnLevel());
}

void PopulateLevelMonsters()
{
    if (!IsSinglePlayer())
        RequireEmptyGrids();
    if (!setLevelActive)
        AddGolemPlaceholders();
    if (!setLevelActive && currentLevel == FinalLevel) {
        for (size_t quarter = 0; quarter < FinalQuarterClosedFiles.size(); quarter++)
            PlaceSetPieceFile(FinalQuarterClosedFiles[quarter], finalLevelPiecePositions[quarter]);
    }

    const std::vector<Point> viewpoints = StairsViewpoints();
    for (const Point viewpoint : viewpoints)
        MarkSightFrom(viewpoint);

    if (!setLevelActive) {
        PlaceQuestMonsters();
        PlaceUniquesOfThisLevel();
        ScatterGroups();
    } else if (setLevelNumber == SetLevel::KingsTomb) {
        SpawnUniqueMonster(UniqueMonster::SkeletonKing);
    }

    for (const Point viewpoint : viewpoints)
        ClearSightFrom(viewpoint);
}

void PlaceSetPieceMonsters(const DunFile &setPiece, Point origin)
{
    AddLevelMonsterType(MonsterKind::Golem, PlacementFlags::Special);
    AddGolemPlaceholders(); // Only a set level needs them, but stored levels count on those of every piece.
    if (IsOnSetLevel(SetLevel::UnholyAltar))
        SpawnRodivurAndWitches();

    for (const Point position : PointsIn(setPiece.cells())) {
        const int value = setPiece.monsterAt(position);
        if (value == 0)
            continue;
        const int type = AddLevelMonsterType(setPieceMonsterKinds[value - 1], PlacementFlags::Special);
        if (type >= 0)
            AddMonster(RandomDirection(), type, origin + position + Point{PlanOrigin, PlanOrigin});
    }
}

int ReserveSkeleton()
{
    const int type = PickSkeletonType();
    const int index = type < 0 ? -1 : AddMonsterOffMap(Direction::South, type, {0, 0});
    if (index >= 0)
        M_BeginStand(index, Direction::South);
    return index;
}

bool RaiseMonsterNear(int index, Point cell)
{
    if (index < 0)
        return false;
    const std::optional<Point> spot = MonstPosOK(-1, cell) ? cell : PickCellToRiseOn(cell);
    if (!spot)
        return false;
    Monster &skeleton = CheckedTypedMonster(index, "RaiseMonsterNear");
    skeleton.placeAt(*spot);
    OccupyCell(skeleton, *spot);
    M_BeginSpStand(index, DirectionTo(*spot, cell));
    return true;
}

} // namespace vrk
