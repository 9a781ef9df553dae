// The town: four hand-made sectors, and the few places that change as the hero gets on.
#include "engine/files.h"
#include "engine/random.h"
#include "engine/viewport.h"
#include "port/fatal.h"
#include "world/levels/arches.h"
#include "world/levels/generators/generators.h"
#include "world/levels/quests.h"
#include "world/levels/tile_data.h"
#include "world/levels/triggers.h"
#include "world/players/player.h"

namespace vrk {
namespace {

// One hand-made part of the town; `cell` is the map cell of its top corner.
struct Sector {
    const char *file;
    Point cell;
    int width; // in megatiles
    int height;
};

// The four meet without gap or overlap: 23 megatiles span 46 cells, which is where the next sector
// begins, and 25 more reach cell 95.
constexpr Sector Sectors[] = {
    {"Levels\\TownData\\Sector1s.DUN", {46, 46}, 25, 25},
    {"Levels\\TownData\\Sector2s.DUN", {46, 0}, 25, 23},
    {"Levels\\TownData\\Sector3s.DUN", {0, 46}, 23, 25},
    {"Levels\\TownData\\Sector4s.DUN", {0, 0}, 23, 23},
};

namespace TownTile {
constexpr int GroundVariants = 4; // the megatiles from 1 on
constexpr int CleanWell = 71;
constexpr int ClosedCrypt = 320;
constexpr int ClosedCaveLower = 331;
constexpr int ClosedCaveUpper = 332;
constexpr int FoulWell = 342;
} // namespace TownTile

constexpr Point StartCell{75, 68};
constexpr Point StairsArrival{25, 31};
constexpr Point WellCell{60, 70};

// The entrances of the shortcuts in `TownWarps`, which stay closed until the hero has come up by them.
constexpr Point CryptEntranceCell{48, 20};
constexpr Point CaveEntranceUpperCell{16, 68};
constexpr Point CaveEntranceLowerCell{16, 70};
constexpr Rect HellEntranceCells{36, 78, 10, 1}; // laid over with plain ground

void FillTownSector(const Sector &sector)
{
    // The size comes from the table and not from the file, so a file too short for it fails the
    // parse.
    const auto megaTiles = ParseTownSector(ReadFileAlloc(sector.file).bytes(), sector.width * sector.height,
                                           static_cast<int>(levelTileFile.size()));
    if (!megaTiles)
        FatalFileError(sector.file);
    for (const Point offset : PointsIn({0, 0, sector.width, sector.height}))
        PlaceMegaTile(sector.cell + offset * 2, (*megaTiles)[offset.y * sector.width + offset.x]);
}

// Overwrites megatiles that the sectors laid, so it must run after them. An entrance that the hero
// has already used stays as the sector file has it.
void CloseUnusedShortcuts()
{
    const Flags<TownShortcut> used = MyPlayer().townShortcuts;
    if (!used.has(TownShortcut::Catacombs))
        PlaceMegaTile(CryptEntranceCell, TownTile::ClosedCrypt);
    if (!used.has(TownShortcut::Caves)) {
        PlaceMegaTile(CaveEntranceUpperCell, TownTile::ClosedCaveUpper);
        PlaceMegaTile(CaveEntranceLowerCell, TownTile::ClosedCaveLower);
    }
    if (!used.has(TownShortcut::Hell)) {
        // Each step moves one cell but a megatile covers two, so the next one overwrites the right
        // half of the last. The strip ends up as cells 36 to 46 in rows 78 and 79.
        for (const Point cell : PointsIn(HellEntranceCells))
            PlaceMegaTile(cell, RandomBelow(TownTile::GroundVariants) + 1);
    }
}

void PlaceWell()
{
    const QuestState water = questStates[QuestId::PoisonedWater].state;
    // Every other state of the quest shows the clean well.
    const bool foul = water == QuestStateWaiting || water == QuestStateActive;
    PlaceMegaTile(WellCell, foul ? TownTile::FoulWell : TownTile::CleanWell);
}

// Entries without a branch here, such as EntryPortal, leave the view cell as it was.
void SetArrivalView(LevelEntry entry)
{
    if (entry == EntryMain)
        SetViewCell(StartCell);
    if (entry == EntryPrevious)
        SetViewCell(StairsArrival);
    for (const TownWarp &warp : TownWarps) {
        if (entry == EntryTownWarpUp && warp.level == townWarpFrom)
            SetViewCell(warp.arrival);
    }
}

} // namespace

void BuildTown(LevelEntry entry)
{
    SetArrivalView(entry);
    // The sectors end at cell 95; what lies beyond keeps 0, the entry for no piece.
    pieceMap.fill(0);
    for (const Sector &sector : Sectors)
        FillTownSector(sector);
    if (IsSinglePlayer())
        CloseUnusedShortcuts();
    PlaceWell();

    ClearLevelGrids();
    // ClearLevelGrids has just set the light to UnlitLevel, so this must follow it for the town to
    // be fully lit.
    lightMap.fill(0);
    SetTownSpecialTiles(WholeMap);
    FillMicroMap();
}

} // namespace vrk
