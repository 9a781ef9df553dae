/*
 * Opens, shuts and blocks doors by keeping the state in the object's record, the piece on its
 * cell, the animation frame and the flags for missiles and selection in step. ToggleDoor starts a
 * change for players and monsters and leads to Swing, while UpdateDoor only moves an open door
 * between open and blocked. SetUpDoor has to come before the first swing, since a cathedral door
 * is later shut with the pieces noted then. RestoreDoor lays the pieces again from the state.
 */
#include "world/objects/doors.h"

#include "net/send.h"
#include "world/levels/lighting.h"
#include "world/levels/pieces.h"
#include "world/levels/tile_data.h"
#include "world/monsters/monster.h"
#include "world/objects/operation.h"
#include "world/players/player.h"

#include <algorithm>

namespace vrk {
namespace {

constexpr int OpenFrames = 2;
// Stands in the table for a closed piece that differs from door to door. Such a door keeps its own
// in its record, and IsCathedralDoor knows the cathedral kinds by this value.
constexpr int RememberedPiece = 0;

// A cathedral door swings onto the wall beside it, whose piece changes too.
constexpr int FrameCorner = 50; // can lie beside two doors
constexpr int FrameCornerFirstOpen = 411;
constexpr int FrameCornerSecondOpen = 412;
constexpr int FrameCornerBothOpen = 396;

struct DoorDef {
    ObjectKind kind;
    bool passedAlongX;
    int closedPiece;
    int openPiece;
    int8_t arch = 0; // of an open cathedral door
};

struct PieceChange {
    int closed;
    int open;
};

// clang-format off
constexpr DoorDef Doors[] = {
    {ObjectKind::CathedralDoor1, true,  RememberedPiece,             CathedralPiece::OpenDoor1, 7},
    {ObjectKind::CathedralDoor2, false, RememberedPiece,             CathedralPiece::OpenDoor2, 8},
    {ObjectKind::CatacombDoor1,  true,  CatacombsPiece::ClosedDoor1, CatacombsPiece::OpenDoor1},
    {ObjectKind::CatacombDoor2,  false, CatacombsPiece::ClosedDoor2, CatacombsPiece::OpenDoor2},
    {ObjectKind::CaveDoor1,      false, CavesPiece::ClosedDoor1,     CavesPiece::OpenDoor1},
    {ObjectKind::CaveDoor2,      true,  CavesPiece::ClosedDoor2,     CavesPiece::OpenDoor2},
};

constexpr PieceChange FramePieces[] = {
    {43, 392}, {45, 394}, {54, 397}, {55, 398}, {61, 399}, {67, 400}, {68, 401}, {69, 403}, {70, 404}, {72, 406},
    {212, 407}, {354, 409}, {355, 410},
    {FrameCornerFirstOpen, FrameCornerBothOpen}, {FrameCornerSecondOpen, FrameCornerBothOpen},
};
// clang-format on

const DoorDef *FindDoorDef(ObjectKind kind)
{
    const DoorDef *def = std::find_if(std::begin(Doors), std::end(Doors), [&](DoorDef d) { return d.kind == kind; });
    return def != std::end(Doors) ? def : nullptr;
}

const DoorDef &DefOf(const DungeonObject &door)
{
    return *FindDoorDef(door.kind);
}

bool IsCathedralDoor(const DungeonObject &door)
{
    return DefOf(door).closedPiece == RememberedPiece;
}

Point FrameCell(const DungeonObject &door)
{
    return door.cell() + (DefOf(door).passedAlongX ? Point{0, -1} : Point{-1, 0});
}

// Goes by the remembered closed piece and not by the map, so the answer holds while the door
// stands open and RestoreDoor can compare it with the map.
int OpenPiece(DungeonObject &door)
{
    const bool variant = IsCathedralDoor(door) && door.closedPiece() == CathedralPiece::ClosedDoor1Variant;
    return variant ? CathedralPiece::OpenDoor1Variant : DefOf(door).openPiece;
}

void FixDoorPiece(const DungeonObject &door, Point cell)
{
    if (!pieceMap.contains(cell))
        return; // No level has a door on the map's first row or column, but one there has no frame to swing onto.
    // Read once, before any change: a corner that has just gone from 50 to 411 must not match the
    // row for 411 below and end at 396 with only one door open.
    const int piece = pieceMap[cell];
    if (piece == FrameCorner)
        SetCellPiece(cell, door.kind == ObjectKind::CathedralDoor1 ? FrameCornerFirstOpen : FrameCornerSecondOpen);
    for (const PieceChange &change : FramePieces) {
        if (change.closed == piece)
            SetCellPiece(cell, change.open);
    }
}

void LayOpenPieces(DungeonObject &door)
{
    SetCellPiece(door.cell(), OpenPiece(door));
    if (IsCathedralDoor(door)) {
        archMap[door.cell()] = DefOf(door).arch;
        FixDoorPiece(door, FrameCell(door));
    }
}

void LayClosedPieces(DungeonObject &door)
{
    if (!IsCathedralDoor(door)) {
        SetCellPiece(door.cell(), DefOf(door).closedPiece);
        return;
    }
    SetCellPiece(door.cell(), door.closedPiece());
    if (!pieceMap.contains(FrameCell(door)))
        return;
    // Both doors at the corner are open. When CathedralDoor1 shuts, 396 becomes 412, the corner
    // with only CathedralDoor2 open; the remembered 50 would shut the other door's frame as well.
    if (door.closedFramePiece() == FrameCorner && pieceMap[FrameCell(door)] == FrameCornerBothOpen)
        SetCellPiece(FrameCell(door),
                     door.kind == ObjectKind::CathedralDoor1 ? FrameCornerSecondOpen : FrameCornerFirstOpen);
    else
        SetCellPiece(FrameCell(door), door.closedFramePiece());
}

bool IsDoorwayBlocked(Point cell)
{
    return playerMap[cell] != 0 || monsterMap[cell] != 0 || itemMap[cell] != 0 || corpseMap[cell] != 0;
}

void SetState(DungeonObject &door, DoorState state)
{
    door.setDoorState(state);
    door.missilesPass = state != DoorState::Closed;
    door.selectable = state == DoorState::Closed ? ObjectSelection::Both : ObjectSelection::Neighbours;
}

void Swing(int player, DungeonObject &door, bool open)
{
    if (player == myPlayerIndex)
        SendCommandParam(open ? CommandId::CmdOpenDoor : CommandId::CmdCloseDoor, door.index());
    if (open)
        LayOpenPieces(door);
    else
        LayClosedPieces(door);
    door.animFrame += open ? OpenFrames : -OpenFrames;
    door.drawFirst = open;
    SetState(door, open ? DoorState::Open : DoorState::Closed);
    MovePlayerVisions();
}

} // namespace

bool IsDoorKind(ObjectKind kind)
{
    return FindDoorDef(kind) != nullptr;
}

void SetUpDoor(DungeonObject &door)
{
    door.isDoor = true;
    // The map must still show a cathedral door shut here, because LayClosedPieces later puts these
    // two pieces back. Other doors may start on an open doorway and are shut now.
    if (IsCathedralDoor(door)) {
        door.closedPiece() = pieceMap[door.cell()];
        door.closedFramePiece() = pieceMap.valueOr(FrameCell(door), 0);
    } else {
        LayClosedPieces(door);
    }
}

// A door at (20, 30) that is passed along x is reached from (19, 30) and (21, 30), but not from
// (20, 31), which lies beside it.
bool IsWithinReachOfDoor(const DungeonObject &door, Point cell)
{
    const Point offset = cell - door.cell();
    return CellDistance(cell, door.cell()) == 1 && (DefOf(door).passedAlongX ? offset.x : offset.y) != 0;
}

void ToggleDoor(int player, DungeonObject &door)
{
    const DoorState state = door.doorState();
    PlayObjectSound(state == DoorState::Closed ? Sfx::DoorOpen : Sfx::DoorClose, door);
    // An occupied doorway turns an open door to blocked in place of shutting it. A door already
    // blocked keeps its state until UpdateDoor finds the doorway free.
    if (state == DoorState::Open && IsDoorwayBlocked(door.cell()))
        SetState(door, DoorState::Blocked);
    else if (state != DoorState::Blocked)
        Swing(player, door, state == DoorState::Closed);
}

void UpdateDoor(DungeonObject &door)
{
    if (door.doorState() == DoorState::Closed)
        SetState(door, DoorState::Closed);
    else
        SetState(door, IsDoorwayBlocked(door.cell()) ? DoorState::Blocked : DoorState::Open);
}

void RestoreDoor(DungeonObject &door)
{
    SetState(door, door.doorState());
    if (door.doorState() == DoorState::Closed) {
        // A closed cathedral door is left out, since laying its frame could put 50 over the 412 of
        // an open neighbour at a shared corner.
        if (!IsCathedralDoor(door))
            LayClosedPieces(door);
    } else if (pieceMap[door.cell()] != OpenPiece(door)) { // Laying them twice would open a shared corner twice.
        LayOpenPieces(door);
    }
}

void OpenDoorsNearMonster(int monster)
{
    const Point position = monsters[monster].cell();
    for (const Point cell : PointsAround(position, 1)) {
        DungeonObject *door = ObjectAt(cell);
        // Only closed doors qualify, so a monster never shuts one. The local player's index makes
        // Swing send the opening.
        if (door != nullptr && door->isDoor && door->doorState() == DoorState::Closed
            && IsWithinReachOfDoor(*door, position))
            ToggleDoor(myPlayerIndex, *door);
    }
}

} // namespace vrk
