// A caves level, from its outline to its pieces.
#include "world/levels/generators/caves.h"

#include "engine/viewport.h"
#include "world/levels/generators/generators.h"
#include "world/levels/generators/pattern.h"
#include "world/levels/generators/plan.h"
#include "world/levels/lighting.h"
#include "world/levels/pieces.h"
#include "world/levels/quests.h"
#include "world/levels/themes.h"
#include "world/levels/tile_data.h"

namespace vrk {
namespace {

using namespace CavesTile;

// clang-format off
constexpr Pattern StairsUpPattern = {
    "  8   8 0 /  10  10 0 / 7 7 0",
    " 51  50 0 /  48  49 0 / 0 0 0"};
constexpr Pattern StairsDownPattern = {
    "8  9 7 / 8  9 7 / 0 0 0",
    "0 47 0 / 0 46 0 / 0 0 0"};
constexpr Pattern TownWarpPattern = {
    "  8   8 0 /  10  10 0 / 7 7 0",
    "156 155 0 / 153 154 0 / 0 0 0"};

// The grid is 11 by 11. The three 2s in its sixth row, at columns 7 to 9 counted from 0, are the
// plug that OpenAnvilIsland turns into floor. If they move, the offset {7, 5} there must move with
// them.
constexpr Pattern AnvilPattern = Pattern::OnFloor(Floor,
    "0  0  0  0  0  0  0  0  0  0 0 /"
    "0  0 29 26 26 26 26 26 30  0 0 /"
    "0 29 34 33 33 37 36 33 35 30 0 /"
    "0 25 33 37 27 32 31 36 33 28 0 /"
    "0 25 37 32  7  7  7 31 27 32 0 /"
    "0 25 28  7  7  7  7  2  2  2 0 /"
    "0 25 35 30  7  7  7 29 26 30 0 /"
    "0 25 33 35 26 30 29 34 33 28 0 /"
    "0 31 36 33 33 35 34 33 37 32 0 /"
    "0  0 31 27 27 27 27 27 32  0 0 /"
    "0  0  0  0  0  0  0  0  0  0 0");
// clang-format on

// Where the stairs of an accepted layout stand.
struct Staircases {
    Point up;
    Point down;
    // Empty on every level but the first of the caves.
    std::optional<Point> warp;
};

// Nothing is undone when a later staircase finds no place. The caller drops the whole layout, and
// the next try draws a new outline over it.
std::optional<Staircases> PlaceStaircases()
{
    const std::optional<Point> up = PlacePatternNearby(StairsUpPattern);
    if (!up)
        return std::nullopt;
    const std::optional<Point> down = PlacePatternNearby(StairsDownPattern);
    if (!down)
        return std::nullopt;
    if (currentLevel != FirstCavesLevel)
        return Staircases{*up, *down, std::nullopt};
    const std::optional<Point> warp = PlacePatternNearby(TownWarpPattern);
    if (!warp)
        return std::nullopt;
    return Staircases{*up, *down, warp};
}

Point ArrivalCell(const Staircases &stairs, LevelEntry entry)
{
    if (entry == EntryPrevious)
        return CellOfMegaTile(stairs.down) + Point{3, 1};
    // Any entry other than the main one and the previous one leads to the warp, or to the stairs
    // up where the level has no warp.
    return CellOfMegaTile(entry == EntryMain ? stairs.up : stairs.warp.value_or(stairs.up)) + Point{1, 3};
}

bool PlaceAnvilIsland()
{
    const std::optional<Point> corner = PlacePatternNearby(AnvilPattern);
    if (!corner)
        return false;
    // The rectangle is kept because OpenAnvilIsland finds the causeway from its origin.
    SetSetPieceRect({corner->x, corner->y, AnvilPattern.search.width, AnvilPattern.search.height});
    for (const Point position : PointsIn(SetPieceRect()))
        planFlags[position].set(PlanFlag::Protected);
    return true;
}

std::optional<Staircases> TryLayout()
{
    // A rejected try may have left the island's megatiles protected, so the flags are cleared
    // before each new one.
    planFlags.fill({});
    BuildCavesOutline();
    const std::optional<Staircases> stairs = PlaceStaircases();
    // The tests run from left to right and stop at the first failure. The island therefore gets
    // its place before any pocket of rock turns into lava, and only on the quest's level.
    if (!stairs || (IsQuestOnLevel(QuestId::AnvilOfFury) && !PlaceAnvilIsland()) || !CreateCavesPools())
        return std::nullopt;
    return stairs;
}

// On the level with the warp this stops where the warp stands. Stored seeds rely on it.
void RemoveLoneRockTips(std::optional<Point> warp)
{
    for (const Point position : PointsIn(WholePlan)) {
        // An empty warp equals no position, so on the other levels the scan covers the whole plan.
        if (position == warp)
            return;
        if (MegaTileAt(position + Right + Below) == Floor)
            ReplaceMegaTile(position, RockTip, Floor);
    }
}

// The way onto the island is plugged until the rivers are laid, so that none runs through it.
void OpenAnvilIsland()
{
    const Point causeway = SetPieceRect().origin() + Point{7, 5};
    for (int i = 0; i < 3; i++)
        megaMap[causeway + Right * i] = Floor;
    // The megatile just past the plug is bridged if a river took it. Both looks of the river, 17
    // and 18, have to be tried.
    ReplaceMegaTile(causeway + Right * 3, RiverY, BridgeOverRiverY);
    ReplaceMegaTile(causeway + Right * 3, RiverY + 1, BridgeOverRiverY);
}

} // namespace

void BuildCavesPieceMap()
{
    BuildPieceMap(Rock);
}

void LightLava()
{
    for (const Point cell : PointsIn(WholeMap)) {
        if (CavesPiece::IsLava(pieceMap[cell]))
            LightCellRadius7(cell);
    }
}

void GenerateCaves(LevelEntry entry)
{
    std::optional<Staircases> stairs;
    // Each failed try has used up random numbers, so the next one draws a different cave.
    while (!stairs)
        stairs = TryLayout();
    SetViewCell(ArrivalCell(*stairs, entry));

    // These steps share one random sequence and each reads the megatiles left by the one before.
    // Changing their order would change the levels that saved games rebuild from a seed.
    RemoveLoneRockTips(stairs->warp);
    ClearCavesIslands();
    CreateCavesRiver();
    if (IsQuestOnLevel(QuestId::AnvilOfFury))
        OpenAnvilIsland();
    FindThemeRooms(5, Floor, 0, false);
    BuildCavesFences();
    DecorateCaves();

    // The finished megatiles are copied first. The piece map must then exist before LightLava,
    // which looks for lava among the pieces.
    preMap = megaMap;
    ClearLevelGrids();
    BuildCavesPieceMap();
    LightLava();
}

} // namespace vrk
