/*
 * Decides whether a monster may stand on a cell, step in a direction or see along a line, and
 * moves its marks on the map when it teleports. The standing tests build on each other:
 * MonstLinePosOK looks at piece, object and fire, MonstPosOK adds the map's edge and the
 * occupants, and DirOK adds corners and the pack. The line tests share one walk, HoldsBetween, and
 * differ in the test that they hand to it.
 */
#include "world/monsters/movement.h"

#include <algorithm>
#include <cstdlib>

#include "world/missiles/missile.h"
#include "world/monsters/mode_steps.h"
#include "world/monsters/pack.h"
#include "world/objects/object.h"

namespace vrk {
namespace {

bool IsAnyFireWallBurning()
{
    return std::any_of(LiveMissiles().begin(), LiveMissiles().end(),
                       [](int missile) { return missiles[missile].kind == MissileId::FireWallSegment; });
}

// While a fire wall burns anywhere, monsters are wary of every lone missile. The final boss is, immune or not.
bool FearsFireOn(int index, Point cell)
{
    // The map holds the missile's number plus one, so 5 stands for `missiles[4]`. Zero and
    // negative values are passed over.
    if (index < 0 || missileMap[cell] <= 0)
        return false;
    if (missiles[missileMap[cell] - 1].kind != MissileId::FireWallSegment && !IsAnyFireWallBurning())
        return false;
    const Monster &monster = monsters[index];
    return !monster.resistance.has(MonsterResistance::ImmuneFire) || monster.kind() == MonsterKind::DarkLord;
}

bool HasSolidObject(Point cell)
{
    return objectMap[cell] != 0 && objects[OccupantIndex(objectMap[cell])].solid;
}

bool HasDoor(Point cell)
{
    return objectMap[cell] != 0 && objects[OccupantIndex(objectMap[cell])].isDoor;
}

bool IsOccupied(Point cell)
{
    return playerMap[cell] != 0 || monsterMap[cell] != 0;
}

bool IsSideCellFree(Point cell)
{
    return !IsCellSolid(cell) && !cellFlags[cell].has(CellFlag::MonsterDrawnHere);
}

bool CutsCorner(Point from, Direction direction)
{
    // East and west look at one neighbour, which must also be clear of a monster drawn there.
    // North and south need both neighbours to be free of solid pieces. The other four directions
    // have no corner to cut.
    switch (direction) {
    case Direction::East:
        return !IsSideCellFree(from + Direction::SouthEast);
    case Direction::West:
        return !IsSideCellFree(from + Direction::SouthWest);
    case Direction::North:
    case Direction::South:
        return IsCellSolid(from + Rotate(direction, -1)) || IsCellSolid(from + Rotate(direction, 1));
    default:
        return false;
    }
}

// Bresenham's line, always walked up its longer axis so that it covers the same cells from either end.
template <class Test> bool HoldsBetween(Point from, Point to, Test test)
{
    const bool alongX = std::abs(to.x - from.x) > std::abs(to.y - from.y);
    int Point::*const major = alongX ? &Point::x : &Point::y;
    int Point::*const minor = alongX ? &Point::y : &Point::x;
    if (to.*major < from.*major)
        std::swap(from, to);

    const int length = to.*major - from.*major;
    const int drift = to.*minor - from.*minor;
    const int side = drift > 0 ? 1 : -1;
    int error = 2 * drift - side * length;
    Point cell = from;
    // Both ends are left out, so equal or adjacent cells pass without a test. From (0, 0) to (4,
    // 2) the cells tested are (1, 0), (2, 1) and (3, 1).
    for (int step = 1; step < length; step++) {
        // An exact half goes to the lower minor coordinate whichever way the line slopes: from (0,
        // 0) towards (4, -2) the first cell is (1, -1).
        if ((error <= 0) == (side < 0)) {
            cell.*minor += side;
            error -= 2 * side * length;
        }
        error += 2 * drift;
        cell.*major += 1;
        if (!test(cell))
            return false;
    }
    return true;
}

} // namespace

bool MonstLinePosOK(int monster, Point cell)
{
    return !IsCellSolid(cell) && !HasSolidObject(cell) && !FearsFireOn(monster, cell);
}

bool MonstPosOK(int monster, Point cell)
{
    // IsOnMap has to come first, as the tests after it index the maps with the cell.
    return IsOnMap(cell) && !IsOccupied(cell) && MonstLinePosOK(monster, cell);
}

bool MonstPathPosOK(int monster, Point cell)
{
    // For a door the piece and object tests are skipped, so a closed one does not block the path.
    // Occupants and fire still do.
    if (IsOnMap(cell) && HasDoor(cell))
        return !IsOccupied(cell) && !FearsFireOn(monster, cell);
    return MonstPosOK(monster, cell);
}

bool DirOK(int index, Direction direction)
{
    const Monster &monster = CheckedMonster(index, "DirOK");
    const Point next = monster.cell() + direction;
    return MonstPosOK(index, next) && !CutsCorner(monster.cell(), direction) && KeepsPackTogether(monster, next);
}

bool LineWalkCheck(MonsterCellTest test, int monster, Point from, Point to)
{
    return HoldsBetween(from, to, [=](Point cell) { return test(monster, cell); });
}

bool CellAllowsMissile(Point cell)
{
    return !CellBlocksMissile(cell) && !cellFlags[cell].has(CellFlag::MonsterDrawnHere);
}

bool MissileLineFree(Point from, Point to)
{
    return HoldsBetween(from, to, CellAllowsMissile);
}

bool WalkingLineFree(Point from, Point to)
{
    return HoldsBetween(from, to, [](Point cell) { return !IsCellSolid(cell); });
}

void M_ClearGridMarks(int index)
{
    const Point oldCell = monsters[index].oldCell();
    for (const Point cell : PointsAround(oldCell, 1)) {
        // Other monsters may stand in these nine cells, so a mark is removed only if it is this
        // monster's own.
        if (OccupantIndex(monsterMap.valueOr(cell, 0)) == index)
            monsterMap[cell] = 0;
    }
    for (const Point side : {oldCell + Direction::SouthEast, oldCell + Direction::SouthWest}) {
        if (IsOnMap(side))
            cellFlags[side].clear(CellFlag::MonsterDrawnHere);
    }
}

void M_Teleport(int index)
{
    constexpr Point Candidates[] = {{-1, -1}, {-1, 0}, {0, -1}, {1, -1}, {1, 0}};
    Monster &monster = CheckedMonster(index, "M_Teleport");
    if (monster.mode == MonsterMode::Stone)
        return;

    // Each factor is -1 or 1. With 1 for x and -1 for y, the candidate {1, -1} becomes the offset
    // (1, 1).
    const int mirrorX = 2 * RandomBelow(2) - 1;
    const int mirrorY = 2 * RandomBelow(2) - 1;
    // If no candidate will do, the monster and its marks stay as they were.
    for (const Point candidate : Candidates) {
        const Point cell = monster.enemyCell() + Point{mirrorX * candidate.x, mirrorY * candidate.y};
        if (cell.x == monster.x || cell.y == monster.y || !MonstPosOK(index, cell))
            continue;
        M_ClearGridMarks(index);
        // The current cell is cleared by itself, as the marks above were looked for around the old
        // cell.
        monsterMap[monster.cell()] = 0;
        OccupyCell(monster, cell);
        monster.setOldCell(cell);
        monster.direction = TowardEnemy(monster);
        return;
    }
}

} // namespace vrk
