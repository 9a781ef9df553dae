// Filling a level with objects. Levels are stored as seeds, so every draw counts, in order.
#include "engine/random.h"
#include "world/levels/generators/hell.h"
#include "world/levels/pieces.h"
#include "world/levels/quests.h"
#include "world/levels/set_pieces.h"
#include "world/levels/themes.h"
#include "world/objects/containers.h"
#include "world/objects/map_changes.h"
#include "world/objects/placement.h"
#include "world/objects/quest_objects.h"

#include <algorithm>

namespace vrk {
namespace {

using Kind = ObjectKind;

// Two cells to each side of the drawn one.
constexpr Rect FiveByFive{-2, -2, 5, 5};
// Both limits lie well below PatientSearch, so these searches give up sooner, and their callers
// must cope with an empty result.
constexpr int SquareTries = 20001;
constexpr int VileStandTries = 10001;

// Cells of the set pieces.
constexpr Point SignChestCell{10, 3};
constexpr Point BookOfBloodCell{9, 24};
constexpr Point PedestalCell{9, 16};

// The offset is in cells from the origin of the group.
struct Furnishing {
    Kind kind;
    Point offset;
};

// A wall piece that can carry a torch, which it gets with a chance of one in `oneIn`. The torch's
// offset counts from the cell of the wall and may put it on the cell beside.
struct TorchWall {
    int piece;
    int oneIn;
    Furnishing torch;
};

// clang-format off
constexpr Furnishing LoreBookGroup[] = {
    {Kind::LoreBook,   { 0,  0}},
    {Kind::LoreCandle, {-2,  1}}, {Kind::LoreCandle, {-2, 0}}, {Kind::LoreCandle, {-1, -1}},
    {Kind::LoreCandle, { 1, -1}}, {Kind::LoreCandle, { 2, 0}}, {Kind::LoreCandle, { 2,  1}},
};

// Counted from the cell that holds the ButcherRoom piece.
constexpr Furnishing ButcherRoomBodies[] = {
    {Kind::WallBody1,      {0,  1}}, {Kind::WallBody3,      {2, -1}}, {Kind::WallBody2,      {0, 3}},
    {Kind::WallBody4,      {4, -1}}, {Kind::WallBody5,      {0,  5}}, {Kind::TorturedMan1,   {1, 3}},
    {Kind::TorturedMan2,   {4,  5}}, {Kind::TorturedMan3,   {2,  0}}, {Kind::TorturedMan4,   {3, 2}},
    {Kind::TorturedWoman1, {2,  4}}, {Kind::TorturedWoman2, {2,  1}}, {Kind::TorturedWoman3, {4, 2}},
};

constexpr Furnishing WaterEntranceCandles[] = {
    {Kind::LoreCandle, {-2, 1}}, {Kind::LoreCandle, {3, 1}}, {Kind::LoreCandle, {-1, 2}}, {Kind::LoreCandle, {2, 2}},
};

// Spans -1 to 2 across and -2 to 2 down. The area that PlaceVileStand looks for, {-2, -3, 6, 7},
// is one cell wider on each side, so a change here must be matched there.
constexpr Furnishing VileStandGroup[] = {
    {Kind::VileStand,      { 0,  0}},
    {Kind::TorturedMan2,   { 0,  2}}, {Kind::LoreCandle,     { 1,  2}}, {Kind::TorturedMan3,   { 2,  2}},
    {Kind::TorturedWoman1, { 0, -2}}, {Kind::LoreCandle,     { 1, -2}}, {Kind::TorturedWoman2, { 2, -2}},
    {Kind::LoreCandle,     {-1, -1}}, {Kind::TorturedWoman3, {-1,  0}}, {Kind::LoreCandle,     {-1,  1}},
};

constexpr TorchWall TorchWalls[] = {
    {CatacombsPiece::TorchWall3,  3, {Kind::WallTorch3, { 0,  0}}},
    {CatacombsPiece::TorchWall4,  3, {Kind::WallTorch4, { 0,  0}}},
    {CatacombsPiece::TorchWall1, 10, {Kind::WallTorch1, {-1,  0}}},
    {CatacombsPiece::TorchWall2, 10, {Kind::WallTorch2, { 0, -1}}},
};
// clang-format on

void CreateGroup(std::span<const Furnishing> group, Point origin)
{
    // Does no search of its own, so the caller has to choose an origin with room for the whole
    // group.
    for (const Furnishing &member : group)
        CreateObject(member.kind, origin + member.offset);
}

void CreateIfFound(Kind kind, std::optional<Point> cell)
{
    if (cell)
        CreateObject(kind, *cell);
}

// A quest cannot be finished without its object, so a cramped level gets it on less floor.
std::optional<Point> FindQuestObjectCell()
{
    // Tries 5 by 5 cells first, then 3 by 3 with the longer default limit. Even the second search
    // can come back empty.
    const std::optional<Point> cell = FindFreeArea(FiveByFive, SquareTries);
    return cell ? cell : FindFreeArea({-1, -1, 3, 3});
}

// Creates a single object, or none if no floor was found.
void PlaceRandomObjectCount(Kind kind)
{
    CreateIfFound(kind, FindQuestObjectCell());
}

void CreateQuestBook(Kind kind, QuestId quest, std::optional<Point> cell, Rect range)
{
    // Chosen before it is known whether there is a cell, because the call also stores the speech
    // in the quest's state.
    const SpeechId speech = ChooseQuestBookSpeech(quest);
    if (DungeonObject *book = cell ? CreateObject(kind, *cell) : nullptr) {
        book->setMapRange(range);
        book->questSpeech() = ToInt(speech);
        // The frame after the present one means that the book has been read. It has to be taken
        // now, while the book still shows its unread frame: a book at frame 1 counts as read at
        // frame 2.
        book->readFrame() = book->animFrame + 1;
        book->group() = 1;
    }
}

void PlaceObjectInFreeSquare(Kind book, QuestId quest, Rect range)
{
    CreateQuestBook(book, quest, FindQuestObjectCell(), range);
}

// Only levers get the range: any other object keeps its own values in those variables.
void LoadSetPieceObjectsWithRange(const char *file, Point corner, Rect range, int group)
{
    // Objects from this position on are those that the next call creates, so levers that stood
    // before keep their own range and group.
    const int first = objectCount;
    LoadSetPieceObjects(file, corner);
    for (const int index : ActiveObjects().subspan(first)) {
        if (DungeonObject &lever = objects[index]; lever.kind == Kind::SkullLever || lever.kind == Kind::Lever) {
            lever.setMapRange(range);
            lever.group() = group;
        }
    }
}

// The levers of each quarter open the next one.
void PopulateFinalLevel()
{
    // Entry 0 is the size of quarter 1, not of quarter 0. The levers of quarter 0 form group 1 and
    // open the rectangle that starts at position 1, and so on up to group 3, which opens position
    // 3. The last quarter gets no objects from this loop.
    constexpr std::array<Point, 3> OpenedSizes = {{{11, 12}, {11, 11}, {9, 9}}};
    for (int quarter = 0; quarter < static_cast<int>(OpenedSizes.size()); quarter++) {
        const Point next = finalLevelPiecePositions[quarter + 1];
        LoadSetPieceObjectsWithRange(FinalQuarterClosedFiles[quarter], finalLevelPiecePositions[quarter],
                                     Rect::Spanning(next, next + OpenedSizes[quarter]), quarter + 1);
    }
}

// The lore book among its candles.
void PlaceObjectGroup()
{
    // The group reaches from -2 to 2 across and from -1 to 1 down. This area adds one free cell
    // all round it.
    if (const std::optional<Point> cell = FindFreeArea({-3, -2, 7, 5}, SquareTries))
        CreateGroup(LoreBookGroup, *cell);
}

// Each search draws random numbers only if its condition holds, so the quests and the number of
// players change what the later steps of the same seed produce.
void PlaceLandmarks()
{
    if (currentLevel == FirstCavesLevel && IsSinglePlayer())
        CreateIfFound(Kind::SlainHero, FindRandomObjectCell());
    if (IsQuestOnLevel(QuestId::BlackMushroom) && questStates[QuestId::BlackMushroom].state == QuestStateWaiting)
        CreateIfFound(Kind::MushroomPatch, FindRandomObjectCell());
    // One lore group on each level whose number divides evenly by the chapter length.
    if (currentLevel % LevelsPerLoreChapter == 0)
        PlaceObjectGroup();
}

void FurnishButcherRoom()
{
    for (const Point cell : PointsIn(WholeMap)) {
        if (pieceMap[cell] == CathedralPiece::ButcherRoom)
            CreateGroup(ButcherRoomBodies, cell);
    }
}

void PopulateCathedral()
{
    if (IsQuestOnLevel(QuestId::Butcher))
        FurnishButcherRoom();
    if (IsQuestOnLevel(QuestId::PoisonedWater))
        CreateGroup(WaterEntranceCandles, questStates[QuestId::PoisonedWater].entrance());
    if (IsQuestOnLevel(QuestId::ZudersSign))
        CreateObject(Kind::SignChest, SetPieceCell(SignChestCell));
    // Ten to fourteen sarcophagi, each wanting free floor from two cells above it to one below.
    for (int left = RandomBelow(5) + 10; left > 0; left--)
        CreateIfFound(Kind::Sarcophagus, FindFreeArea({-1, -2, 3, 4}));
    CreateCathedralDoorsInRect(WholeMap);
    // Barrels come after the fixed furnishings, as their search avoids the cells that objectMap
    // already holds.
    PlaceBarrelGroups();
}

void PlaceWallTorches()
{
    for (const Point cell : PointsIn(WholeMap)) {
        for (const TorchWall &wall : TorchWalls) {
            if (wall.piece != pieceMap[cell] || cellFlags[cell].has(CellFlag::Populated))
                continue;
            // The draw stands before the test for an object, so an occupied cell uses up a number
            // too. Swapping the two would shift all later draws of the seed.
            if (RandomBelow(wall.oneIn) == 0 && ObjectAt(cell + wall.torch.offset) == nullptr)
                CreateObject(wall.torch.kind, cell + wall.torch.offset);
        }
    }
}

void PopulateCatacombs()
{
    if (IsQuestOnLevel(QuestId::MagicRock))
        PlaceRandomObjectCount(Kind::RockStand);
    if (IsQuestOnLevel(QuestId::ChamberOfBone))
        PlaceRandomObjectCount(Kind::MythicalBook);
    CreateCatacombDoorsInRect(WholeMap);
    PlaceWallTorches();
    if (IsQuestOnLevel(QuestId::HallsOfTheBlind)) {
        // The book's search has to stay ahead of the set piece's objects: once those stand, the
        // same draws could end on another cell.
        PlaceObjectInFreeSquare(Kind::BookOfTheBlind, QuestId::HallsOfTheBlind, SetPieceRange(2));
        LoadSetPieceObjects(BlindClosedFile, SetPieceRect().origin());
    }
    if (IsQuestOnLevel(QuestId::Valor)) {
        FindFreeArea(FiveByFive, SquareTries); // Unused, but saved games rebuild from the seed: the draws must stay.
        CreateQuestBook(Kind::BookOfBlood, QuestId::Valor, SetPieceCell(BookOfBloodCell), BloodVaultWing(0));
        CreateObject(Kind::Pedestal, SetPieceCell(PedestalCell));
    }
    PlaceBarrelGroups();
}

void PopulateCaves()
{
    CreateCaveDoorsInRect(WholeMap);
    PlaceBarrelGroups();
}

// The stand with its bodies and candles needs 6 by 7 free cells. If no such area turns up, the
// stand is placed without them, for which 3 by 3 cells are enough.
void PlaceVileStand()
{
    if (const std::optional<Point> cell = FindFreeArea({-2, -3, 6, 7}, VileStandTries))
        CreateGroup(VileStandGroup, *cell);
    else
        PlaceObjectsOfKind(1, 1, Kind::VileStand);
}

void HangWallBodies()
{
    constexpr std::array OnWallY = {Kind::WallBody1, Kind::WallBody2, Kind::WallBody5};
    constexpr std::array OnWallX = {Kind::WallBody3, Kind::WallBody4};

    for (const Point p : PointsIn(WholePlan)) {
        // The order of the tests matters for the seed: only wall tiles draw, and they draw even
        // when a theme room is near. One wall in six goes on.
        if (!IsAnyOf(megaMap[p], {HellTile::WallY, HellTile::WallX}) || RandomBelow(6) != 0 || IsNearThemeRoom(p))
            continue;
        // Beyond the edge of the plan the neighbour counts as 0. The body hangs only where floor
        // lies on the side that it faces, and which body it is takes a second draw.
        if (megaMap[p] == HellTile::WallY && megaMap.valueOr(p + Point{1, 0}, 0) == HellTile::Floor)
            CreateObject(OnWallY[RandomBelow(OnWallY.size())], CellOfMegaTile(p) + Point{1, 0});
        if (megaMap[p] == HellTile::WallX && megaMap.valueOr(p + Point{0, 1}, 0) == HellTile::Floor)
            CreateObject(OnWallX[RandomBelow(OnWallX.size())], CellOfMegaTile(p));
    }
}

void PopulateHell()
{
    if (IsQuestOnLevel(QuestId::Warlord)) {
        PlaceObjectInFreeSquare(Kind::SteelTome, QuestId::Warlord, SetPieceRange(1));
        LoadSetPieceObjects(WarlordOpenFile, SetPieceRect().origin());
    }
    if (IsQuestOnLevel(QuestId::Archbishop) && IsSinglePlayer())
        PlaceVileStand();
    PlaceBarrelGroups();
    HangWallBodies();
    // Two to five of each of these eight kinds.
    for (const Kind kind : {Kind::TorturedMan1, Kind::TorturedMan2, Kind::TorturedMan3, Kind::TorturedMan4,
                            Kind::TorturedWoman1, Kind::TorturedWoman2, Kind::TorturedWoman3, Kind::DecapitatedBody})
        PlaceObjectsOfKind(2, 6, kind);
    PlaceObjectsOfKind(1, 3, Kind::Cauldron);
}

// Five to nine small chests, three to five medium ones and one to four large ones.
void PlaceChests()
{
    PlaceObjectsOfKind(5, 10, Kind::SmallChest);
    PlaceObjectsOfKind(3, 6, Kind::MediumChest);
    PlaceObjectsOfKind(1, 5, Kind::LargeChest);
}

int WallTrapPercent()
{
    // Indexed by the level: level 3 gives 15, level 7 gives 25, and so does level 12, as the index
    // stops at the last entry.
    constexpr std::array ByLevel = {0, 10, 15, 15, 15, 20, 20, 25}; // and no higher from there on
    return ByLevel[std::min<size_t>(currentLevel, ByLevel.size() - 1)];
}

// Sets a trap into the wall to the left of an object or above it, if that wall can hold one.
void TryWallTrap(DungeonObject &guarded)
{
    // One draw settles the direction, and the other wall is not tried if this one proves unfit.
    const bool alongX = RandomBelow(2) == 0;
    const Point step = alongX ? Point{-1, 0} : Point{0, -1};
    Point wall = guarded.cell() + step;
    // Walks over open floor to the first solid cell. That may lie off the map, so IsOnMap has to
    // be tested before the other maps are read at that cell.
    while (!IsCellSolid(wall))
        wall += step;
    // An object right against the wall gets no trap: with the object at x 20 a wall at 19 is too
    // near, while one at 18 will do.
    if (!IsOnMap(wall) || cellFlags[wall].has(CellFlag::Populated) || !pieceTrap[pieceMap[wall]]
        || CellDistance(wall, guarded.cell()) <= 1)
        return;
    // The object is marked only once its trap exists, since TrapChests passes over whatever is
    // marked.
    if (DungeonObject *trap = CreateObject(alongX ? Kind::WallTrap1 : Kind::WallTrap2, wall)) {
        trap->setGuardedCell(guarded.cell());
        guarded.trapped = true;
    }
}

void PlaceWallTraps()
{
    for (const Point cell : PointsIn(WholeMap)) {
        // Each object draws before its kind is looked up, so changing which kinds are trapable
        // does not change whether an object uses up this number.
        if (objectMap[cell] > 0 && RandomBelow(100) < WallTrapPercent()
            && objectKindTable[ObjectAt(cell)->kind].trapable)
            TryWallTrap(*ObjectAt(cell));
    }
}

void TrapChests()
{
    constexpr int TrappedPercent = 10;
    for (const Point cell : PointsIn(WholeMap)) {
        DungeonObject *chest = ObjectAt(cell);
        // Takes for granted that the small, medium and large chests follow one another in
        // ObjectKind. Only untrapped chests draw.
        if (chest == nullptr || chest->kind < Kind::SmallChest || chest->kind > Kind::LargeChest || chest->trapped
            || RandomBelow(100) >= TrappedPercent)
            continue;
        // Keeps the size by its distance from the smallest: MediumChest lies one after SmallChest
        // and becomes the kind one after TrappedSmallChest. Both runs must keep the same order.
        chest->kind = static_cast<Kind>(ToInt(chest->kind) - ToInt(Kind::SmallChest) + ToInt(Kind::TrappedSmallChest));
        chest->trapped = true;
        // In the catacombs the last kind of trap is left out of the draw.
        chest->chestTrap() = RandomBelow(levelType == LevelType::Catacombs ? ChestTrapKinds - 1 : ChestTrapKinds);
    }
}

void PopulateGeneratedLevel()
{
    NextSeed(); // Unused, but saved games rebuild this level from its seed: the draw must stay.
    PlaceLandmarks();
    if (levelType == LevelType::Cathedral)
        PopulateCathedral();
    else if (levelType == LevelType::Catacombs)
        PopulateCatacombs();
    else if (levelType == LevelType::Caves)
        PopulateCaves();
    else
        PopulateHell();
    // Chests come before the traps, which are handed out by scanning the objects already on the
    // map. Wall traps go first, and a chest that got one is not given a second trap of its own.
    PlaceChests();
    if (levelType != LevelType::Hell)
        PlaceWallTraps();
    if (levelType != LevelType::Cathedral)
        TrapChests();
}

} // namespace

void PopulateLevelObjects()
{
    ClearObjects();
    // While this is set, lamps burn their light into the map. It must be cleared at the end, or
    // objects created during play would count as static lights.
    loadingMapObjects = true;
    if (currentLevel == FinalLevel)
        PopulateFinalLevel();
    else
        PopulateGeneratedLevel();
    loadingMapObjects = false;
}

void InitSetLevelObjects(const DunFile &dun)
{
    ClearObjects();
    // Asks for the sprites of all kinds that belong to this level type, whether or not the map
    // holds such an object. The results are not used here.
    for (const Kind kind : EnumValues<Kind>()) {
        if (objectKindTable[kind].loadRule == ObjectLoadRule::ByLevel && objectKindTable[kind].levelType == levelType)
            ObjectSprite(kind);
    }
    loadingMapObjects = true;
    // The map fills the level from its corner, so its plan position is the origin.
    LoadSetPieceObjects(dun, {0, 0});
    loadingMapObjects = false;
}

} // namespace vrk
