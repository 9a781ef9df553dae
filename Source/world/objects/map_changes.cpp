/*
 * Turns a part of the level into what `preMap` holds and brings the objects there into line with
 * it. The megatiles are copied first, then the arches are set and the doors that already stand
 * there get their pieces back. Only after that are the new pieces looked up in the tables to
 * create doors and braziers, and a cell that has an object gets no second one.
 */
#include "world/objects/map_changes.h"

#include "world/levels/arches.h"
#include "world/levels/level.h"
#include "world/levels/pieces.h"
#include "world/levels/tile_data.h"
#include "world/objects/doors.h"

#include <algorithm>

namespace vrk {
namespace {

struct PieceObject {
    int piece;
    ObjectKind kind;
};

// clang-format off
constexpr PieceObject CathedralObjects[] = {
    {CathedralPiece::Brazier,             ObjectKind::Brazier},
    {CathedralPiece::ClosedDoor1,         ObjectKind::CathedralDoor1},
    {CathedralPiece::ClosedDoor1AtCorner, ObjectKind::CathedralDoor1},
    {CathedralPiece::ClosedDoor1Variant,  ObjectKind::CathedralDoor1},
    {CathedralPiece::ClosedDoor2,         ObjectKind::CathedralDoor2},
    {CathedralPiece::ClosedDoor2AtCorner, ObjectKind::CathedralDoor2},
};

// These are the open and empty forms of a doorway, without the closed pieces. SetUpDoor lays the
// closed piece when it sets up such a door.
constexpr PieceObject CatacombsObjects[] = {
    {CatacombsPiece::OpenDoor1, ObjectKind::CatacombDoor1},
    {CatacombsPiece::Doorway1,  ObjectKind::CatacombDoor1},
    {CatacombsPiece::OpenDoor2, ObjectKind::CatacombDoor2},
    {CatacombsPiece::Doorway2,  ObjectKind::CatacombDoor2},
};

constexpr PieceObject CavesObjects[] = {
    {CavesPiece::ClosedDoor1, ObjectKind::CaveDoor1},
    {CavesPiece::ClosedDoor2, ObjectKind::CaveDoor2},
};
// clang-format on

void CreateObjectsOfPieces(Rect cells, std::span<const PieceObject> table)
{
    for (const Point cell : PointsIn(cells)) {
        const int piece = pieceMap[cell];
        for (const PieceObject &entry : table) {
            if (entry.piece != piece)
                continue;
            // The map's rim is one megatile over and over, which holds no door unless its tile file is damaged. A game
            // saved with such a door could not be loaded.
            if (IsDoorKind(entry.kind) && !CanHoldDoor(cell))
                FatalTileFileError();
            CreateObjectOnce(entry.kind, cell);
        }
    }
}

// The second corner is the last position inside, hence the -1: an area with x = -1 and width 5
// covers -1 to 3 and is cut to 0 to 3.
Rect ClippedToPlan(Rect area)
{
    return Rect::Spanning({std::max(area.x, 0), std::max(area.y, 0)},
                          {std::min(area.x + area.width, PlanSize) - 1, std::min(area.y + area.height, PlanSize) - 1});
}

void RevealMegaTile(Point position)
{
    megaMap[position] = preMap[position];
    PlaceMegaTile(CellOfMegaTile(position), preMap[position]);
    // Each cell is given the piece that it already has, so this loop is there for what
    // SetCellPiece does beyond changing the number.
    for (const Point cell : PointsIn(CellsOfMegaTiles({position.x, position.y, 1, 1})))
        SetCellPiece(cell, pieceMap[cell]);
}

} // namespace

void RebuildMapRect(Rect area)
{
    area = ClippedToPlan(area);
    for (const Point position : PointsIn(area))
        RevealMegaTile(position);
    // Has to come before the doors are restored, because an open cathedral door writes its own
    // entry into `archMap`.
    if (levelType == LevelType::Cathedral)
        SetCathedralSpecialTiles(CellsOfMegaTiles(area));
    else if (levelType == LevelType::Catacombs)
        SetCatacombSpecialTiles(CellsOfMegaTiles(area));

    // The doors that stand here have just been given their doorways as generated.
    for (const int index : ActiveObjects()) {
        if (objects[index].isDoor && CellsOfMegaTiles(area).contains(objects[index].cell()))
            RestoreDoor(objects[index]);
    }
}

void ChangeMapRectAndRefresh(Rect area)
{
    RebuildMapRect(area);

    // The last row and column of cells get no objects.
    Rect cells = CellsOfMegaTiles(ClippedToPlan(area));
    cells.width--;
    cells.height--;
    // On the other types of level, caves included, a change brings no new objects.
    if (levelType == LevelType::Cathedral)
        CreateCathedralDoorsInRect(cells);
    else if (levelType == LevelType::Catacombs)
        CreateCatacombDoorsInRect(cells);
}

void CreateCathedralDoorsInRect(Rect cells)
{
    CreateObjectsOfPieces(cells, CathedralObjects);
}

void CreateCatacombDoorsInRect(Rect cells)
{
    CreateObjectsOfPieces(cells, CatacombsObjects);
}

void CreateCaveDoorsInRect(Rect cells)
{
    CreateObjectsOfPieces(cells, CavesObjects);
}

} // namespace vrk
