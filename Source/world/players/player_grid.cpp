/*
 * Decides which cells a player may stand on and keeps the map of who stands where. An entry in
 * playerMap is 0 for nobody, otherwise the player's number plus one, which may carry a minus sign.
 * Setting a player's cell does not touch that map, so the old entry has to be cleared with
 * FixPlrWalkTags or ClearPlrFromGrid and the new one added with MarkPlayerCell. PlrPosOK is the
 * basic test on which the step and arrival checks build.
 */
#include "world/players/player_grid.h"

#include "engine/viewport.h"
#include "world/levels/map.h"
#include "world/levels/portals.h"
#include "world/monsters/monster.h"
#include "world/objects/object.h"
#include "world/players/player.h"

namespace vrk {
namespace {

constexpr int LargestSearchRadius = 49;

// Tried in this order, so the player's own cell wins if it is free.
constexpr Point CellsBeside[] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}, {2, 0}, {0, 2}, {1, 2}, {2, 1}};

bool IsBlockedByPlayer(int pnum, Point cell)
{
    const int other = PlayerAt(cell);
    // Neither the player itself nor a dead one stands in the way.
    return other != -1 && other != pnum && players[other].hitPoints != 0;
}

bool IsBlockedByMonster(Point cell)
{
    const int entry = monsterMap[cell];
    if (entry == 0)
        return false;
    // In town any entry blocks, without a look at monsters. Elsewhere a negative entry blocks too,
    // and a positive one until its monster is dead.
    return currentLevel == TownLevel || entry < 0 || !monsters[OccupantIndex(entry)].isDead();
}

bool IsBlockedByObject(Point cell)
{
    const DungeonObject *object = ObjectAt(cell);
    return object != nullptr && object->solid;
}

bool IsClearOfPortals(int pnum, Point cell)
{
    for (const TownPortal &portal : townPortals) {
        // Bars an open portal's own cell and the cell whose northern neighbour it is.
        if (portal.open && portal.level == currentLevel
            && (portal.cell() == cell || portal.cell() == cell + Direction::North))
            return false;
    }
    return PlrPosOK(pnum, cell);
}

void ClearSideMark(Point cell)
{
    if (IsOnMap(cell))
        cellFlags[cell].clear(CellFlag::PlayerDrawnHere);
}

// A sideways step is drawn from one of the two cells below the one it left.
void ClearSideMarksBelow(Point cell)
{
    ClearSideMark(cell + Direction::SouthEast);
    ClearSideMark(cell + Direction::SouthWest);
}

void SetRegionOpen(Point cell, bool open)
{
    // Opens or closes a whole region, since the flag belongs to the number that its cells share.
    transRegionOpen[static_cast<uint8_t>(transMap[cell])] = open;
}

} // namespace

int PlayerAt(Point cell)
{
    // A cell off the map reads as 0 and so gives -1, nobody.
    return OccupantIndex(playerMap.valueOr(cell, 0));
}

void MarkPlayerCell(int pnum)
{
    playerMap[players[pnum].cell()] = static_cast<int8_t>(pnum + 1);
}

bool PlrPosOK(int pnum, Point cell)
{
    return !IsCellSolid(cell) && pieceMap[cell] != 0 && !IsBlockedByPlayer(pnum, cell) && !IsBlockedByMonster(cell)
           && !IsBlockedByObject(cell);
}

bool PlrDirOK(int pnum, Direction direction)
{
    const Point cell = CheckedPlayer(pnum, "PlrDirOK").cell();
    if (!PlrPosOK(pnum, cell + direction))
        return false;
    if (direction != Direction::East && direction != Direction::West)
        return true;
    // A step east or west passes beside another cell, which must be neither solid nor marked as
    // having a player drawn from it.
    const Point side = SideCellOf(cell, direction);
    return !IsCellSolid(side) && !cellFlags[side].has(CellFlag::PlayerDrawnHere);
}

bool HasUpperTiles(Point cell)
{
    constexpr int FirstUpperMicro = 2;
    constexpr int LastUpperMicro = 9;
    if (!IsOnMap(cell))
        return false;
    for (int i = FirstUpperMicro; i <= LastUpperMicro; i++) {
        if (cellMicros[cell][i])
            return true;
    }
    return archMap[cell] != 0;
}

bool IsOverlapped(Point cell)
{
    const Point neighbour = cell + Direction::West;
    return IsOnMap(neighbour) && (IsCellSolid(neighbour) || HasUpperTiles(neighbour));
}

// Resetting the future cell and the offset ends a step that was half done.
void SettleOnCell(int pnum)
{
    Player &player = players[pnum];
    player.setFutureCell(player.cell());
    player.setOffset({});
    player.overlapFlag = IsOverlapped(player.cell());
    if (pnum == myPlayerIndex) {
        StopViewScroll();
        SetViewCell(player.cell());
    }
}

void FixPlayerLocation(int pnum, Direction facing)
{
    Player &player = CheckedPlayer(pnum, "FixPlayerLocation");
    player.setTargetCell(player.cell());
    player.direction = facing;
    SettleOnCell(pnum);
}

void FixPlrWalkTags(int pnum)
{
    const Point old = CheckedPlayer(pnum, "FixPlrWalkTags").oldCell();
    // Looks no further than the cells around oldCell, so that must still be the cell the step
    // began from. For a cell off the map PlayerAt gives -1, so nothing is written there.
    for (const Point cell : PointsAround(old, 1)) {
        if (PlayerAt(cell) == pnum)
            playerMap[cell] = 0;
    }
    ClearSideMarksBelow(old);
}

void ClearPlrFromGrid(int pnum)
{
    // A player comes and goes often, and most columns hold no one: comparing a column whole is much quicker than
    // looking at each of its cells.
    static constexpr Grid<int8_t>::Column NoOne{};
    for (int x = 0; x < MapSize; x++) {
        Grid<int8_t>::Column &column = playerMap[x];
        if (column == NoOne)
            continue;
        // Goes on after a match, since a player can hold more than one entry. A negative one takes
        // the side marks below it along.
        for (int y = 0; y < MapSize; y++) {
            if (OccupantIndex(column[y]) != pnum)
                continue;
            if (column[y] < 0)
                ClearSideMarksBelow({x, y});
            column[y] = 0;
        }
    }
}

void SetPlayerOld(int pnum)
{
    Player &player = CheckedPlayer(pnum, "SetPlayerOld");
    player.setOldCell(player.cell());
}

std::optional<Point> FindCellBeside(int pnum)
{
    for (const Point offset : CellsBeside) {
        if (PlrPosOK(pnum, players[pnum].cell() + offset))
            return players[pnum].cell() + offset;
    }
    return std::nullopt;
}

Point FindArrivalCell(int pnum, CellTest isFree)
{
    if (const std::optional<Point> beside = FindCellBeside(pnum))
        return *beside;
    const Point start = players[pnum].cell();
    for (int radius = 1; radius <= LargestSearchRadius; radius++) {
        for (const Point cell : PointsAround(start, radius)) {
            if (isFree(pnum, cell))
                return cell;
        }
    }
    // With no free cell found the start comes back even if it is taken, so the caller gets a cell
    // in any case.
    return start;
}

void PlacePlrNearStart(int pnum)
{
    Player &player = CheckedPlayer(pnum, "PlacePlrNearStart");
    player.setTargetCell(player.cell());
    if (IsSinglePlayer() || !IsOnThisLevel(player))
        return;

    // Others may hold the arrival point. Marking the new cell at once makes the next arrival see
    // it as taken.
    player.setCell(FindArrivalCell(pnum, IsClearOfPortals));
    MarkPlayerCell(pnum);
    if (pnum == myPlayerIndex) {
        player.setFutureCell(player.cell());
        player.setTargetCell(player.cell());
        SetViewCell(player.cell());
    }
}

// For a moving player this has to come before SetPlrTransparency on the new cell, or it would
// close a region that both cells share.
void ClearPlrTransparency(Point cell)
{
    for (const Point near : PointsAround(cell, 1)) {
        if (IsOnMap(near))
            SetRegionOpen(near, false);
    }
}

// Outside the Cathedral and the Catacombs region 1 is simply opened. Within them, solid cells and
// cells of region 0 open nothing.
void SetPlrTransparency(Point cell)
{
    if (levelType != LevelType::Cathedral && levelType != LevelType::Catacombs) {
        transRegionOpen[1] = true;
        return;
    }
    for (const Point near : PointsAround(cell, 1)) {
        if (!IsCellSolid(near) && transMap[near] != 0)
            SetRegionOpen(near, true);
    }
}

} // namespace vrk
