/*
 * Finds free floor by drawing random cells, and creates barrels, objects of one kind and the
 * object layers of hand-made maps. The searches share one cell test that reads the maps as they
 * stand, so whatever is entered there earlier narrows the choice for later calls. Failed tries use
 * up random numbers too, so the order of the calls shapes all that is placed after them.
 */
#include "world/objects/placement.h"
#include "engine/random.h"
#include "world/levels/level.h"
#include "world/levels/pieces.h"
#include "world/levels/set_pieces.h"

namespace vrk {
namespace {

bool IsCellFreeForObject(Point cell)
{
    if (IsCellSolid(cell) || monsterMap[cell] != 0 || playerMap[cell] != 0 || objectMap[cell] != 0
        || cellFlags[cell].has(CellFlag::Populated))
        return false;
    // The cathedral also has floor pieces that are walkable but must stay empty.
    return levelType != LevelType::Cathedral || !CathedralPiece::KeptFreeOfObjects.contains(pieceMap[cell]);
}

bool IsAreaFree(Rect area)
{
    for (const Point cell : PointsIn(area)) {
        if (!IsCellFreeForObject(cell))
            return false;
    }
    return true;
}

void CreateBarrel(Point cell, int explosiveOneIn)
{
    // With 4 one barrel in four explodes, with 5 one in five.
    CreateObject(RandomBelow(explosiveOneIn) == 0 ? ObjectKind::ExplosiveBarrel : ObjectKind::Barrel, cell);
}

// Wanders up to three steps from `cell` to a free one.
bool StepToFreeCell(Point &cell)
{
    constexpr std::array<Point, 8> Steps = {{{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}}};
    for (int step = 0; step < 3; step++) {
        // The cell moves on even if the step is blocked, so the walk can cross an occupied cell.
        // After a failure `cell` is left on the last blocked one.
        cell += Steps[RandomBelow(Steps.size())];
        if (IsCellFreeForObject(cell))
            return true;
    }
    return false;
}

// The larger a group is, the less likely it is to grow.
void PlaceBarrelGroup(Point cell)
{
    CreateBarrel(cell, 4);
    int count = 1;
    bool found = false;
    // At two or three barrels count / 2 is 1, the draw can only be 0 and the group goes on. At
    // four or five the chance is one in two, at six or seven one in three. The draw is made even
    // if no cell was found.
    do {
        found = StepToFreeCell(cell);
        if (found) {
            CreateBarrel(cell, 5);
            count++;
        }
    } while (RandomBelow(count / 2) == 0 && found);
}

} // namespace

std::optional<Point> FindFreeArea(Rect footprint, int tries)
{
    for (int tried = 0; tried < tries; tried++) {
        const auto [x, y] = RandomPointIn(CellsOfMegaTiles(WholePlan));
        // The footprint is relative to the drawn cell: {-1, -1, 3, 3} around (20, 20) tests 19 to
        // 21 both ways, and (20, 20) is returned.
        if (IsAreaFree({x + footprint.x, y + footprint.y, footprint.width, footprint.height}))
            return Point{x, y};
    }
    return std::nullopt;
}

std::optional<Point> FindRandomObjectCell()
{
    constexpr int TriesAtFullSize = 1000;
    constexpr int SmallestSide = 3;

    int side = 5;
    for (int tried = 1; tried <= PatientSearch; tried++) {
        const auto [x, y] = RandomPointIn(WholeMap);
        if (IsAreaFree({x, y, side, side}))
            return Point{x + 2, y + 2};
        // The first 1000 tries use a side of 5, the next one 4 and the rest 3. The result stays
        // two cells in from the corner, so at side 3 it is the last cell of the area.
        if (tried >= TriesAtFullSize && side > SmallestSide)
            side--;
    }
    return std::nullopt;
}

void PlaceObjectsOfKind(int min, int max, ObjectKind kind)
{
    // A range of 5 to 10 gives 5 to 9 objects. One that finds no place is left out, not tried
    // again.
    for (int left = min + RandomBelow(max - min); left > 0; left--) {
        if (const std::optional<Point> cell = FindFreeArea({-1, -1, 3, 3}))
            CreateObject(kind, *cell);
    }
}

void PlaceBarrelGroups()
{
    // Three to seven groups.
    for (int left = RandomBelow(5) + 3; left > 0; left--) {
        if (const std::optional<Point> cell = FindFreeArea({0, 0, 1, 1}))
            PlaceBarrelGroup(*cell);
    }
}

void LoadSetPieceObjects(const DunFile &dun, Point corner)
{
    for (const Point offset : PointsIn(dun.cells())) {
        // Count stands for an entry without an object. The offsets are in cells but the corner is
        // a plan position, so only the corner is converted.
        if (const ObjectKind kind = DunObjectKind(dun.objectAt(offset)); kind != ObjectKind::Count)
            CreateObjectOnce(kind, CellOfMegaTile(corner) + offset);
    }
}

void LoadSetPieceObjects(const char *fileName, Point corner)
{
    LoadSetPieceObjects(LoadDunFile(fileName, DunLayer::Objects, corner), corner);
}

} // namespace vrk
