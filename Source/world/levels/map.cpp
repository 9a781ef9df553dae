/*
 * Defines the grids and tables that make up the current level, shared by generators and lighting,
 * with the helpers that reset them or mark areas. Cell helpers skip what lies off the map, so
 * callers may pass rectangles that stick out.
 */
#include "world/levels/map.h"

namespace vrk {

Grid<int32_t> pieceMap;
Grid<LevelPiece> cellMicros;
Grid<Flags<CellFlag>> cellFlags;
Grid<int8_t> lightMap;
Grid<int8_t> staticLightMap;
Grid<int8_t> transMap;
Grid<int8_t> archMap;

Grid<int8_t> playerMap;
Grid<int32_t> monsterMap;
Grid<int8_t> itemMap;
Grid<int8_t> objectMap;
Grid<int8_t> missileMap;
Grid<uint8_t> corpseMap;

Plan megaMap;
Plan preMap;

int setPieceX;
int setPieceY;
int setPieceWidth;
int setPieceHeight;
std::array<Point, 4> finalLevelPiecePositions;

PieceTable<bool> pieceSolid;
PieceTable<bool> pieceBlocksLight;
PieceTable<bool> pieceBlocksMissile;
PieceTable<bool> pieceTransparent;
PieceTable<bool> pieceTrap;
PieceTable<uint8_t> pieceWallClass;

std::array<bool, 256> transRegionOpen;
int nextTransRegion;

void SetSetPieceRect(Rect area)
{
    setPieceX = area.x;
    setPieceY = area.y;
    setPieceWidth = area.width;
    setPieceHeight = area.height;
}

// Leaves `pieceMap` and `transMap` alone, so a builder may lay its pieces first, as BuildTown
// does.
void ClearLevelGrids()
{
    cellFlags.fill({});
    playerMap.fill(0);
    monsterMap.fill(0);
    corpseMap.fill(0);
    objectMap.fill(0);
    itemMap.fill(0);
    missileMap.fill(0);
    archMap.fill(0);
    lightMap.fill(UnlitLevel);
}

void ResetTransparency()
{
    transMap.fill(0);
    transRegionOpen.fill(false);
    // Region 0 means none, so ids start at 1.
    nextTransRegion = 1;
}

int TakeTransRegion()
{
    // Should a level ever run out of ids, its last rooms share one.
    return nextTransRegion <= MaxTransRegion ? nextTransRegion++ : MaxTransRegion;
}

void SetTransRegion(Rect cells, int region)
{
    for (const Point cell : PointsIn(cells)) {
        if (IsOnMap(cell))
            transMap[cell] = static_cast<int8_t>(region);
    }
}

void FillTransRect(Rect area, int region)
{
    const Rect cells = CellsOfMegaTiles(area);
    // The plan area {2, 3, 4, 2} covers the cells {20, 22, 8, 4}, of which {21, 23, 6, 2} get the
    // region.
    SetTransRegion({cells.x + 1, cells.y + 1, cells.width - 2, cells.height - 2}, region);
}

void MarkCellsPopulated(Rect cells)
{
    for (const Point cell : PointsIn(cells)) {
        if (IsOnMap(cell))
            cellFlags[cell].set(CellFlag::Populated);
    }
}

void MarkSetPiecePopulated()
{
    // A level without a set piece has a rectangle of size 0, which marks no cell.
    MarkCellsPopulated(CellsOfMegaTiles(SetPieceRect()));
}

} // namespace vrk
