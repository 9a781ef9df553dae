// The hand-made levels behind the quest entrances, and the way back from them.
#include <algorithm>

#include "engine/palette.h"
#include "engine/viewport.h"
#include "world/levels/arches.h"
#include "world/levels/generators/catacombs.h"
#include "world/levels/generators/cathedral.h"
#include "world/levels/generators/caves.h"
#include "world/levels/generators/generators.h"
#include "world/levels/generators/plan.h"
#include "world/levels/level.h"
#include "world/levels/quests.h"
#include "world/levels/set_pieces.h"
#include "world/levels/themes.h"
#include "world/levels/triggers.h"
#include "world/monsters/population.h"
#include "world/objects/map_changes.h"
#include "world/objects/object.h"

namespace vrk {

// Written by `RememberSetLevelReturn` and read by `ApplySetLevelReturn`; the first has to run
// while `setLevelNumber` names the set level.
int returnLevel;
LevelType returnLevelType;
int returnCellX;
int returnCellY;

namespace {

// One transparency region, or a part of it: rectangles with the same id belong together. Region 4
// of the king's tomb is a middle square and four corner rooms, five entries in all.
struct Region {
    int id;
    Rect cells;
};

// The part of the plan that the object on a cell reveals.
struct MapRange {
    Point object;
    Rect area;
    // Objects that reveal the same area share a number, like the four with 3 in the king's tomb.
    int group;
};

struct SetLevelReturn {
    QuestId quest;
    Point offset; // from its entrance
    // The type of the dungeon level outside, not of the set level: Poisoned Water is built as
    // caves but leads back to the cathedral.
    LevelType type;
};

// clang-format off
constexpr Region KingsTombRegions[] = {
    { 1, Rect::Spanning({19, 47}, {26, 55})},
    { 1, Rect::Spanning({26, 49}, {30, 53})},
    { 2, Rect::Spanning({33, 19}, {47, 29})},
    { 3, Rect::Spanning({37, 29}, {43, 39})},
    { 4, Rect::Spanning({27, 53}, {35, 61})},
    { 4, Rect::Spanning({27, 35}, {34, 42})},
    { 4, Rect::Spanning({45, 35}, {53, 43})},
    { 4, Rect::Spanning({45, 53}, {53, 61})},
    { 4, Rect::Spanning({31, 39}, {49, 57})},
    { 5, Rect::Spanning({49, 45}, {58, 51})},
    { 6, Rect::Spanning({57, 31}, {62, 37})},
    { 7, Rect::Spanning({63, 31}, {69, 40})},
    { 8, Rect::Spanning({59, 41}, {73, 55})},
    { 9, Rect::Spanning({63, 55}, {69, 65})},
    {10, Rect::Spanning({73, 45}, {78, 51})},
    {11, Rect::Spanning({79, 43}, {89, 53})},
};

constexpr MapRange KingsTombRanges[] = {
    {{64, 34}, Rect::Spanning({20,  7}, {23, 10}), 1},
    {{64, 59}, Rect::Spanning({20, 14}, {21, 16}), 2},
    {{27, 37}, Rect::Spanning({ 8,  1}, {15, 11}), 3},
    {{46, 35}, Rect::Spanning({ 8,  1}, {15, 11}), 3},
    {{49, 53}, Rect::Spanning({ 8,  1}, {15, 11}), 3},
    {{27, 53}, Rect::Spanning({ 8,  1}, {15, 11}), 3},
};

constexpr Region BoneChamberRegions[] = {
    { 1, Rect::Spanning({43, 19}, {50, 26})},
    { 2, Rect::Spanning({51, 19}, {59, 26})},
    { 3, Rect::Spanning({35, 27}, {42, 34})},
    { 4, Rect::Spanning({43, 27}, {49, 34})},
    { 5, Rect::Spanning({50, 27}, {59, 34})},
    { 6, Rect::Spanning({19, 31}, {34, 47})},
    { 6, Rect::Spanning({34, 35}, {42, 42})},
    { 7, Rect::Spanning({43, 35}, {50, 42})},
    { 8, Rect::Spanning({51, 35}, {62, 42})},
    { 9, Rect::Spanning({63, 31}, {66, 46})},
    {10, Rect::Spanning({67, 31}, {78, 34})},
    {11, Rect::Spanning({67, 35}, {78, 42})},
    {12, Rect::Spanning({67, 43}, {78, 46})},
    {13, Rect::Spanning({35, 43}, {42, 51})},
    {14, Rect::Spanning({43, 43}, {49, 51})},
    {15, Rect::Spanning({50, 43}, {59, 51})},
};

constexpr MapRange BoneChamberRanges[] = {
    {{37, 30}, Rect::Spanning({17, 0}, {21, 5}), 1},
    {{37, 46}, Rect::Spanning({13, 0}, {16, 5}), 2},
};

constexpr MapRange UnholyAltarRanges[] = {
    {{26, 45},     Rect::Spanning({ 1,  1}, { 9, 10}), 1},
    {{45, 46},     Rect::Spanning({11,  1}, {20, 10}), 2},
    {AltarArrival, Rect::Spanning({ 7, 11}, {13, 18}), 3},
};

// No offset is zero, so the player comes out beside the entrance. On the entrance cell itself
// `CheckQuestEntrances` would take them straight back in.
constexpr SetLevelReturn SetLevelReturns[] = {
    {QuestId::KingVadidi,    {1,  0}, LevelType::Cathedral},
    {QuestId::ChamberOfBone, {1,  0}, LevelType::Catacombs},
    {QuestId::PoisonedWater, {0,  1}, LevelType::Cathedral},
    {QuestId::Archbishop,    {1, -1}, LevelType::Hell},
};
// The map whose monster and object layers people each set level.
constexpr EnumArray<SetLevel, const char *> InhabitedMaps = {
    nullptr,
    "Levels\\L1Data\\SklKng2.DUN",
    "Levels\\L2Data\\Bonecha1.DUN",
    "Levels\\L1Data\\Lv1MazeB.DUN",
    "Levels\\L3Data\\Foulwatr.DUN",
    "Levels\\L1Data\\Vile2.DUN",
};
// clang-format on

void LoadPlan(const char *file, uint8_t surround, uint8_t floor)
{
    // A loader may call this twice, for the open and then the closed map, so the plan and its
    // flags are both reset to keep anything of the first from showing through.
    megaMap.fill(surround);
    planFlags.fill({});
    StampProtected(file, {0, 0}, floor);
}

void LoadCathedralPlan(const char *file)
{
    LoadPlan(file, CathedralTile::Void, CathedralTile::Floor);
    VaryCathedralFloor();
}

void LoadCathedralPreMap(const char *file)
{
    LoadCathedralPlan(file);
    preMap = megaMap;
}

void PlaceInhabitants(const char *file)
{
    const DunFile dun = LoadDunFile(file, DunLayer::Objects);
    PlaceSetPieceMonsters(dun, {0, 0});
    InitSetLevelObjects(dun);
}

// The open map is loaded first and kept in `preMap`. The closed map then replaces it in `megaMap`,
// and is the one that gets built and peopled. With the two loads swapped, the level would start
// with its hidden parts open.
void LoadCathedralSetMap(const char *openFile, const char *closedFile)
{
    LoadCathedralPreMap(openFile);
    LoadCathedralPlan(closedFile);
    BuildCathedralPieceMap();
    SetCathedralSpecialTiles(WholeMap);
    PlaceInhabitants(closedFile);
    CreateCathedralDoorsInRect(WholeMap);
}

void LoadSetMapTransparency(const char *file)
{
    const DunFile dun = LoadDunFile(file, DunLayer::Transparency);
    // The offsets count from the first cell of the plan, not from the corner of the cell grid.
    for (const Point offset : PointsIn(dun.cells()))
        transMap[CellOfMegaTile({0, 0}) + offset] = static_cast<int8_t>(dun.regionAt(offset));
}

void SetRegions(std::span<const Region> regions)
{
    for (const Region &region : regions)
        SetTransRegion(region.cells, region.id);
    // The next free id follows the last entry, so a list must not be empty and must end with its
    // highest id. The king's tomb ends with 11, which leaves 12.
    nextTransRegion = regions.back().id + 1;
}

void SetMapRanges(std::span<const MapRange> ranges)
{
    for (const MapRange &range : ranges) {
        // The object is looked up by its cell, so the inhabitants have to be placed before the
        // ranges are set.
        DungeonObject &object = objects[ObjIndex(range.object)];
        object.setMapRange(range.area);
        object.group() = range.group;
    }
}

void LoadKingsTomb()
{
    // Walking into the tomb starts the quest even when nobody in town has spoken of it, and `Told`
    // records the errand as already explained.
    if (Quest &quest = questStates[QuestId::KingVadidi]; quest.state == QuestStateWaiting) {
        quest.state = QuestStateActive;
        quest.var1 = ErrandStage::Told;
    }
    LoadCathedralSetMap("Levels\\L1Data\\SklKng1.DUN", InhabitedMaps[SetLevel::KingsTomb]);
    ReadPaletteFile("Levels\\L1Data\\L1_2.pal");
    SetRegions(KingsTombRegions);
    SetMapRanges(KingsTombRanges);
    SetViewCell({83, 45});
    SetExitTrigger({82, 42});
}

// Keeps to the order of `LoadCathedralSetMap`, with the tiles, special pieces and doors of the
// catacombs.
void LoadBoneChamber()
{
    constexpr const char *ClosedFile = InhabitedMaps[SetLevel::BoneChamber];
    LoadPlan("Levels\\L2Data\\Bonecha2.DUN", CatacombsTile::Void, CatacombsTile::Floor);
    preMap = megaMap;
    LoadPlan(ClosedFile, CatacombsTile::Void, CatacombsTile::Floor);
    BuildCatacombsPieceMap();
    SetCatacombSpecialTiles(WholeMap);
    PlaceInhabitants(ClosedFile);
    CreateCatacombDoorsInRect(WholeMap);
    ReadPaletteFile("Levels\\L2Data\\L2_2.pal");
    SetRegions(BoneChamberRegions);
    SetMapRanges(BoneChamberRanges);
    SetViewCell({69, 39});
    SetExitTrigger({70, 39});
}

void LoadLabyrinth()
{
    constexpr const char *OpenFile = "Levels\\L1Data\\Lv1MazeA.DUN";
    LoadCathedralSetMap(OpenFile, InhabitedMaps[SetLevel::Labyrinth]);
    ReadPaletteFile("Levels\\L1Data\\L1_5.pal");
    // The regions come from the open map's own layer here and at the altar, while the tomb and the
    // bone chamber use the lists above.
    LoadSetMapTransparency(OpenFile);
    SetViewCell({20, 50});
}

void LoadPoisonedWater()
{
    constexpr const char *File = InhabitedMaps[SetLevel::PoisonedWater];
    if (Quest &quest = questStates[QuestId::PoisonedWater]; quest.state == QuestStateWaiting)
        quest.state = QuestStateActive;
    LoadPlan(File, CavesTile::Rock, CavesTile::Floor);
    // There is just one map, so both plans are the same and nothing is left to reveal.
    preMap = megaMap;
    BuildCavesPieceMap();
    PlaceInhabitants(File);
    LightLava();
    // Used whatever the state of the quest; `ResyncWater` swaps in the clean palette when the
    // quest is done.
    ReadPaletteFile(FoulWaterPalette);
    SetViewCell({31, 83});
    SetExitTrigger({30, 83});
}

// It has no exit until the archbishop is dead.
void LoadUnholyAltar()
{
    constexpr const char *OpenFile = "Levels\\L1Data\\Vile1.DUN";
    Quest &quest = questStates[QuestId::Archbishop];
    // `DueAtAltar` makes the next tick open the portal back. An active quest gets `OpenAtAltar`
    // without a missile being created, and since `CheckPortalFromAltar` ignores that stage, the
    // way out stays shut.
    if (quest.state == QuestStateDone)
        quest.var2 = RedPortalStage::DueAtAltar;
    else if (quest.state == QuestStateActive)
        quest.var2 = RedPortalStage::OpenAtAltar;
    LoadCathedralSetMap(OpenFile, InhabitedMaps[SetLevel::UnholyAltar]);
    ReadPaletteFile("Levels\\L1Data\\L1_2.pal");
    SetMapRanges(UnholyAltarRanges);
    LoadSetMapTransparency(OpenFile);
    SetViewCell(AltarArrival);
}

// Indexed by the set level's number, like `InhabitedMaps`. The empty entry belongs to `None`,
// which `LoadSetLevel` turns away before it calls through the table.
constexpr EnumArray<SetLevel, void (*)()> Loaders = {
    nullptr, LoadKingsTomb, LoadBoneChamber, LoadLabyrinth, LoadPoisonedWater, LoadUnholyAltar,
};

} // namespace

const char *InhabitedMapOf(SetLevel level)
{
    return InhabitedMaps.contains(level) ? InhabitedMaps[level] : nullptr;
}

void LoadSetLevel()
{
    // Returns before anything is cleared, so an unknown number leaves the present level as it is.
    if (setLevelNumber == SetLevel::None || !Loaders.contains(setLevelNumber))
        return;
    // The clearing has to come before the loader, which fills the regions, the grids and the exit
    // trigger. Set levels have no set piece and no theme rooms, so those are emptied too.
    ResetTransparency();
    ClearLevelGrids();
    ClearTriggers();
    SetSetPieceRect({});
    themeRoomCount = 0;
    Loaders[setLevelNumber]();
}

void RememberSetLevelReturn()
{
    for (const SetLevelReturn &way : SetLevelReturns) {
        const Quest &quest = questStates[way.quest];
        if (quest.setLevel != setLevelNumber)
            continue;
        returnLevel = quest.level;
        returnLevelType = way.type;
        // The clamp keeps the cell on the map. An archbishop's entrance still at {0, 0} would give
        // {1, -1} and becomes {1, 0}.
        returnCellX = std::clamp(quest.x + way.offset.x, 0, MapSize - 1);
        returnCellY = std::clamp(quest.y + way.offset.y, 0, MapSize - 1);
    }
}

void ApplySetLevelReturn()
{
    // The red portal has to be made anew on the dungeon side, and this stage has
    // `CheckPortalToAltar` do so on the first tick there.
    if (Quest &quest = questStates[QuestId::Archbishop]; quest.state == QuestStateDone)
        quest.var2 = RedPortalStage::DueInDungeon;
    currentLevel = returnLevel;
    levelType = returnLevelType;
    SetViewCell({returnCellX, returnCellY});
}

} // namespace vrk
