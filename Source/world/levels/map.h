// The level map: the per-cell grids, the megatile plan behind them, and what each piece lets through.
#pragma once

#include "base/flags.h"
#include "base/grid.h"
#include "base/point.h"
#include "engine/micro_tile.h"

#include <array>
#include <cstdint>

namespace vrk {

constexpr int PlanSize = 40;   // megatiles along each side of the plan
constexpr int PlanOrigin = 16; // cells between the edge of the map and the plan
constexpr int MaxPieces = 2048;
constexpr int MaxMicrosPerPiece = 16;
constexpr int MaxTransRegion = 127;
constexpr int8_t UnlitLevel = 15;

constexpr Rect WholePlan{0, 0, PlanSize, PlanSize};

template <class T> using PlanGrid = Grid<T, PlanSize>;
using Plan = PlanGrid<uint8_t>;

// The top one of the four cells that a megatile of the plan covers.
constexpr Point CellOfMegaTile(Point megaTile)
{
    return {2 * megaTile.x + PlanOrigin, 2 * megaTile.y + PlanOrigin};
}

// The megatile that covers a cell; off the plan for a cell of the rim.
constexpr Point MegaTileOfCell(Point cell)
{
    return {(cell.x - PlanOrigin) >> 1, (cell.y - PlanOrigin) >> 1};
}

// The cells that a rectangle of the plan covers.
constexpr Rect CellsOfMegaTiles(Rect area)
{
    return {2 * area.x + PlanOrigin, 2 * area.y + PlanOrigin, 2 * area.width, 2 * area.height};
}

enum class CellFlag : uint8_t {
    Missile = 0x01,
    Visible = 0x02,
    DeadPlayer = 0x04,
    Populated = 0x08,        // nothing random may be placed here
    MonsterDrawnHere = 0x10, // a monster walking sideways is drawn from this cell
    PlayerDrawnHere = 0x20,  // the same for a player
    Lit = 0x40,
    Explored = 0x80,
};

// The micro tiles of a piece in drawing order: bottom row first, each row left then right.
using LevelPiece = std::array<MicroTile, MaxMicrosPerPiece>;

extern Grid<int32_t> pieceMap; // 1-based, 0 none
extern Grid<LevelPiece> cellMicros;
extern Grid<Flags<CellFlag>> cellFlags;
extern Grid<int8_t> lightMap; // 0 brightest .. 15 dark
extern Grid<int8_t> staticLightMap;
extern Grid<int8_t> transMap; // transparency region, 0 none
extern Grid<int8_t> archMap;  // frame of `levelArchCel` drawn over the cell, 0 none

// The occupancy grids hold index + 1, 0 for none, and -(index + 1) on a cell that its occupant only claims: while
// walking in, or as an extra cell of something large.
extern Grid<int8_t> playerMap;
extern Grid<int32_t> monsterMap;
extern Grid<int8_t> itemMap;
extern Grid<int8_t> objectMap;
extern Grid<int8_t> missileMap; // -1 when several share the cell
extern Grid<uint8_t> corpseMap; // see corpses.h

// The index behind an entry of an occupancy grid, whatever its sign; -1 for an empty cell.
constexpr int OccupantIndex(int entry)
{
    return (entry < 0 ? -entry : entry) - 1;
}

extern Plan megaMap; // 1-based megatile numbers
extern Plan preMap;  // what a lever, book or quest reveals when it changes an area

// The set piece of the current level, in megatiles; all 0 when it has none.
extern int setPieceX;
extern int setPieceY;
extern int setPieceWidth;
extern int setPieceHeight;

inline Rect SetPieceRect()
{
    return {setPieceX, setPieceY, setPieceWidth, setPieceHeight};
}

// The map cell at `offset` cells from the top corner of the set piece.
inline Point SetPieceCell(Point offset)
{
    return CellOfMegaTile({setPieceX, setPieceY}) + offset;
}

void SetSetPieceRect(Rect area);

// Plan positions of the four quarters of the final level, in the order in which they open.
extern std::array<Point, 4> finalLevelPiecePositions;

// Indexed by piece number.
template <class T> using PieceTable = std::array<T, MaxPieces + 1>;
extern PieceTable<bool> pieceSolid;
extern PieceTable<bool> pieceBlocksLight;
extern PieceTable<bool> pieceBlocksMissile;
extern PieceTable<bool> pieceTransparent;
extern PieceTable<bool> pieceTrap; // a wall that can hold a trap or a shrine
extern PieceTable<uint8_t> pieceWallClass;

// Off the map everything is solid.
inline bool IsCellSolid(Point cell)
{
    return !IsOnMap(cell) || pieceSolid[pieceMap[cell]];
}

inline bool CellBlocksMissile(Point cell)
{
    return !IsOnMap(cell) || pieceBlocksMissile[pieceMap[cell]];
}

// The region that quests give to the area they open.
constexpr int QuestTransRegion = 9;

extern std::array<bool, 256> transRegionOpen; // the region's walls are drawn see-through
extern int nextTransRegion;

// Empties the occupancy grids, the flags and the arches, and darkens the map.
void ClearLevelGrids();

void ResetTransparency();

// Moves on to the next region id and returns the one that was current.
int TakeTransRegion();

// Gives cells a region.
void SetTransRegion(Rect cells, int region);

// Gives a region to the inside of a plan rectangle: from the second cell of its first megatile to the first cell of
// its last.
void FillTransRect(Rect area, int region);

void MarkCellsPopulated(Rect cells);
void MarkSetPiecePopulated();

} // namespace vrk
