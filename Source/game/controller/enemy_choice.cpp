/*
 * Picks the monster and the other player that a controller aims at, leaving the results in
 * hoverMonster and hoverPlayer. A hero who attacks from afar compares straight distances;
 * otherwise walking decides, so a target that he cannot reach does not win. Candidates pass
 * through NearestTarget, which settles ties by how far the hero must turn. The path and turn
 * measures also serve the choice of items, portals and entrances.
 */
#include "game/controller/enemy_choice.h"

#include <algorithm>
#include <cmath>

#include "engine/direction_to.h"
#include "game/input/pointer_search.h"
#include "ui/panel_state.h"
#include "world/levels/map.h"
#include "world/missiles/spells.h"
#include "world/monsters/monster.h"
#include "world/monsters/talk.h"
#include "world/objects/object.h"
#include "world/players/path.h"
#include "world/players/player.h"
#include "world/players/player_grid.h"

namespace vrk {
namespace {

constexpr int MeleeSearchDepth = 25;
constexpr Point MeleeSearchOrder[] = {{-1, -1}, {-1, 1}, {1, -1}, {1, 1}, {-1, 0}, {0, -1}, {1, 0}, {0, 1}};

int StraightDistanceTo(Point cell)
{
    const Point delta = cell - MyPlayer().futureCell();
    // The fraction is cut off: (3, 4) gives 5, but (1, 1) gives 1, so a diagonal neighbour ties
    // with a straight one and facing decides.
    return static_cast<int>(std::sqrt(delta.x * delta.x + delta.y * delta.y));
}

bool AttacksFromAfar()
{
    const SpellId spell = MyPlayer().readySpell;
    if (MyPlayer().usesBow)
        return true;
    // IsSpell must come first, since the later terms use the spell as an index into spellDefs.
    return IsSpell(spell) && spell != SpellId::TownPortal && spell != SpellId::Teleport && spellDefs[spell].targeted
           && !spellDefs[spell].townCast;
}

bool CanBeTargeted(const Monster &monster)
{
    return !IsExemptFromTargeting(monster) && !monster.isDead() && cellFlags[monster.cell()].has(CellFlag::Lit)
           && monsterMap[monster.cell()] != 0;
}

// A monster that wants to talk is chosen only when there is none to fight.
struct MonsterChoice {
    NearestTarget fighter;
    NearestTarget talker;

    void offer(int index, int distance)
    {
        if (CanBeTargeted(monsters[index]))
            (CanTalkToMonst(index) ? talker : fighter).offer(index, monsters[index].cell(), distance);
    }

    // With neither found, the talker's index is still NoHover, which is the right answer for
    // hoverMonster.
    int best() const { return fighter.found() ? fighter.index : talker.index; }
};

void FindNearestRangedTarget()
{
    MonsterChoice choice;
    // Starts after the first GolemSlots indices, so the monsters in those are not offered.
    for (int index = GolemSlots; index < MaxMonsters; index++)
        choice.offer(index, StraightDistanceTo(monsters[index].cell()));
    hoverMonster = choice.best();
}

// Spreads out from the hero over the cells that he could walk, until a ring of them touches a monster to fight.
void FindNearestMeleeTarget()
{
    // Depths 0 to 25 can queue cells up to 26 steps away, hence 2 * 26 + 1 = 53 cells a side. As
    // visited lets a cell in only once, 53 * 53 places are enough for the queue.
    constexpr int SearchWidth = 2 * (MeleeSearchDepth + 1) + 1;
    Grid<bool> visited{};
    std::array<Point, SearchWidth * SearchWidth> queue;
    size_t head = 0;
    size_t tail = 0;
    queue[tail++] = MyPlayer().futureCell();
    visited[queue[0]] = true;

    MonsterChoice choice;
    for (int depth = 0; depth <= MeleeSearchDepth && !choice.fighter.found(); depth++) {
        // The end is fixed before the ring grows the queue. The first ring is the hero's cell
        // alone; if it adds eight neighbours, the next covers entries 1 to 8.
        for (const size_t ringEnd = tail; head < ringEnd; head++) {
            for (const Point step : MeleeSearchOrder) {
                const Point cell = queue[head] + step;
                // Cells off the map count as visited, which keeps the plain indexing below within
                // bounds.
                if (visited.valueOr(cell, true))
                    continue;
                if (!PlrPosOK(myPlayerIndex, cell)) {
                    visited[cell] = true;
                    // The distance offered is 0 for all: the rings already go outwards, so facing
                    // decides among the fighters of one ring.
                    if (monsterMap[cell] != 0)
                        choice.offer(OccupantIndex(monsterMap[cell]), 0);
                } else if (PathDiagonalOK(queue[head], cell)) {
                    // A cell refused only for its diagonal is left unvisited, so another neighbour
                    // may still lead to it.
                    visited[cell] = true;
                    queue[tail++] = cell;
                }
            }
        }
    }
    hoverMonster = choice.best();
}

bool CanBeTargeted(int index, SpellId spell)
{
    const Player &player = players[index];
    if (index == myPlayerIndex || !player.active || (player.hitPoints == 0 && spell != SpellId::Resurrect))
        return false;
    return cellFlags[player.futureCell()].has(CellFlag::Lit) && playerMap[player.futureCell()] != 0;
}

} // namespace

void ChooseMonster()
{
    if (AttacksFromAfar())
        FindNearestRangedTarget();
    else
        FindNearestMeleeTarget();
}

void ChooseOtherPlayer()
{
    const SpellId spell = MyPlayer().readySpell;
    // Returning here leaves hoverPlayer as it was, which is why it must be NoHover beforehand. A
    // friendly hero aims at players only to resurrect or heal them.
    if (IsSinglePlayer() || (playerFriendly && spell != SpellId::Resurrect && spell != SpellId::HealOther))
        return;

    const bool fromAfar = AttacksFromAfar() || spell == SpellId::HealOther;
    NearestTarget nearest;
    for (int index = 0; index < MaxPlayers; index++) {
        if (!CanBeTargeted(index, spell))
            continue;
        const Point cell = players[index].futureCell();
        if (fromAfar)
            nearest.offer(index, cell, StraightDistanceTo(cell));
        else if (const int steps = StepsTo(cell, MaxPathLength); steps > 0)
            nearest.offer(index, cell, steps);
    }
    hoverPlayer = nearest.index;
}

int GetTurnDistance(Point cell)
{
    const Player &hero = MyPlayer();
    if (cell == hero.futureCell())
        return -1;
    const int turns = std::abs(ToInt(hero.direction) - ToInt(DirectionTo(hero.futureCell(), cell)));
    // Goes round the shorter way: with eight directions, 7 and 1 differ by 6, but the turn is
    // min(6, 2) = 2.
    return std::min(turns, DirectionCount - turns);
}

int StepsTo(Point cell, int limit)
{
    const Point start = MyPlayer().futureCell();
    if (CellDistance(start, cell) > limit)
        return 0;
    WalkPath path;
    const int steps = SearchPath(PlrPosOK, myPlayerIndex, start, cell, path);
    // A path that is too long gives the same 0 as no path, so callers need only test for more than
    // 0.
    return steps <= limit ? steps : 0;
}

void NearestTarget::offer(int candidate, Point cell, int candidateDistance)
{
    const int candidateTurns = GetTurnDistance(cell);
    // With distance 3 and 2 turns kept, an offer of 3 and 2 replaces it, 3 and 3 does not, and
    // distance 2 wins whatever the turns.
    if (!found() || candidateDistance < distance || (candidateDistance == distance && candidateTurns <= turns))
        *this = {candidate, candidateDistance, candidateTurns};
}

} // namespace vrk
