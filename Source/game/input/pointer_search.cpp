// Each search probes from the back to the front, and a later find replaces an earlier one.
#include "game/input/pointer_search.h"

#include "game/input/cursor_target.h"
#include "ui/cursor.h"
#include "world/items/floor_items.h"
#include "world/levels/level.h"
#include "world/levels/map.h"
#include "world/monsters/monster.h"
#include "world/objects/object.h"
#include "world/players/player.h"
#include "world/players/player_grid.h"
#include "world/town/town_npc.h"

namespace vrk {
namespace {

// Index and cell are set together, because commands sent on a click use both.
void Hover(int &target, int index, Point cell)
{
    target = index;
    SetHoverCell(cell);
}

bool FindTownNpc(PointedCell pointed)
{
    // For cell (10, 10) with the pointer in its left half, this looks at (10, 11), (10, 10) and
    // (11, 11), and the last one occupied wins.
    for (const Point cell : {pointed.side(), pointed.cell, pointed.below()}) {
        if (const int entry = monsterMap.valueOr(cell, 0); entry > 0)
            Hover(hoverMonster, OccupantIndex(entry), cell);
    }
    // Tested after the loop, so a townsperson who cannot be selected still hides a selectable one
    // behind.
    if (hoverMonster != NoHover && !townNpcs[hoverMonster].selectable)
        hoverMonster = NoHover;
    return hoverMonster != NoHover;
}

// With `only` other than NoHover, no other monster is accepted.
bool FindMonster(PointedCell pointed, int only)
{
    const auto probe = [only](Point cell, MonsterCursorShape shape) {
        // A cell off the map reads as 0, an empty one. The negative index must be caught first, as
        // cellFlags is then read without a bounds fallback.
        const int index = OccupantIndex(monsterMap.valueOr(cell, 0));
        if (index < 0 || (only != NoHover && index != only) || !cellFlags[cell].has(CellFlag::Lit))
            return;
        if (!monsters[index].isDead() && monsters[index].templ->cursorShape.has(shape))
            Hover(hoverMonster, index, cell);
    };
    // Cells further down count only for monsters whose shape reaches that high. These long reaches
    // are probed first, so a nearer match replaces them.
    probe(pointed.side() + Direction::South, MonsterCursorShape::TwoBelow);
    probe(pointed.below() + Direction::South, MonsterCursorShape::TwoBelow);
    probe(pointed.side(), MonsterCursorShape::OneBelow);
    probe(pointed.cell, MonsterCursorShape::OwnCell);
    probe(pointed.below(), MonsterCursorShape::OneBelow);

    // Exempt monsters are dropped after the probing, not during it, so one in front blocks the
    // pick of another behind it. The hover cell goes back to the pointed one.
    if (hoverMonster != NoHover && IsExemptFromTargeting(monsters[hoverMonster]))
        Hover(hoverMonster, NoHover, pointed.cell);
    return hoverMonster != NoHover;
}

void ProbePlayer(Point cell, bool mustBeAlive)
{
    const int index = PlayerAt(cell);
    if (index >= 0 && index != myPlayerIndex && (!mustBeAlive || players[index].hitPoints != 0))
        Hover(hoverPlayer, index, cell);
}

// The dead are not in playerMap.
void ProbeDeadPlayers(Point cell)
{
    // The flag spares a run through all players for each cell. If several dead share the cell, the
    // highest index wins.
    if (!cellFlags.valueOr(cell, {}).has(CellFlag::DeadPlayer))
        return;
    for (int index = 0; index < MaxPlayers; index++) {
        if (index != myPlayerIndex && players[index].cell() == cell)
            Hover(hoverPlayer, index, cell);
    }
}

bool FindPlayer(PointedCell pointed)
{
    ProbePlayer(pointed.side(), true);
    ProbePlayer(pointed.cell, false);
    ProbeDeadPlayers(pointed.cell);
    // With the Resurrect cursor, a near miss is enough: bodies in the surrounding cells are found
    // too.
    if (cursorId == CursorId::Resurrect) {
        for (const Point offset : NeighbourhoodByColumns)
            ProbeDeadPlayers(pointed.cell + offset);
    }
    // Probed last, so a living player in front wins over a body.
    ProbePlayer(pointed.below(), true);
    return hoverPlayer != NoHover;
}

// For objects and items, which are picked by their own cell, by the cells above it, or by both.
template <class SelectionOf>
bool FindThing(PointedCell pointed, const Grid<int8_t> &map, int &target, SelectionOf selectionOf)
{
    const auto probe = [&](Point cell, ObjectSelection wanted) {
        const int index = OccupantIndex(map.valueOr(cell, 0));
        // An index below 0 means an empty cell, so selectionOf is called for real entries only.
        if (index >= 0 && (selectionOf(index) == wanted || selectionOf(index) == ObjectSelection::Both))
            Hover(target, index, cell);
    };
    probe(pointed.side(), ObjectSelection::Neighbours);
    probe(pointed.cell, ObjectSelection::OwnCell);
    probe(pointed.below(), ObjectSelection::Neighbours);
    return target != NoHover;
}

bool FindObject(PointedCell pointed)
{
    return FindThing(pointed, objectMap, hoverObject, [](int index) { return objects[index].selectable; });
}

bool FindItem(PointedCell pointed)
{
    return FindThing(pointed, itemMap, hoverItem, [](int index) {
        // A falling item cannot be picked yet. One on a stand is drawn higher up, so it is picked
        // by the cells above its own.
        const FloorState state = items[index].floorState;
        if (state == FloorState::Falling)
            return ObjectSelection::None;
        return state == FloorState::OnStand ? ObjectSelection::Neighbours : ObjectSelection::OwnCell;
    });
}

bool FindCharacter(PointedCell pointed, int previousMonster)
{
    if (IsInTown())
        return FindTownNpc(pointed) || FindPlayer(pointed);
    // The first pass accepts just the monster hovered before, which keeps the target steady in a
    // crowd. If the pointer has left it, the second pass takes any monster.
    return (previousMonster != NoHover && FindMonster(pointed, previousMonster)) || FindMonster(pointed, NoHover)
           || FindPlayer(pointed);
}

} // namespace

// The hover targets must be cleared before this call, because each search reports success by
// looking at the shared target and would take an old one for a find. Characters come before
// objects, objects before items, and stairs and portals are considered when all of these fail.
void SearchWorld(PointedCell pointed, int previousMonster)
{
    if (!FindCharacter(pointed, previousMonster) && !FindObject(pointed) && !FindItem(pointed)) {
        // A search that ended in a rejected target may have moved the hover cell, so it is reset
        // before gates are looked for.
        SetHoverCell(pointed.cell);
        DescribeGateUnderCursor();
    }
    // Players are left out of this, so one can still be hovered with the Identify cursor.
    if (cursorId == CursorId::Identify)
        hoverMonster = hoverObject = hoverItem = NoHover;
}

bool IsExemptFromTargeting(const Monster &monster)
{
    return monster.flags.hasAny({MonsterFlag::Hidden, MonsterFlag::Golem});
}

} // namespace vrk
