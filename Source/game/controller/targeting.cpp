/*
 * Chooses what a controller's buttons act on and writes it to the shared hover state.
 * ChooseControllerTarget wipes the old choice, looks for a creature, and then separately for one
 * thing in a cell, trying items, objects, portals, triggers and quest entrances until one kind is
 * found. For the last three a number is kept here as well, which IsGateTargeted reads to tell the
 * buttons and the walking code that the hover cell is a way out.
 */
#include "game/controller/targeting.h"

#include "game/controller/enemy_choice.h"
#include "game/input/cursor_target.h"
#include "ui/cursor.h"
#include "ui/info_box.h"
#include "ui/panel_state.h"
#include "world/items/floor_items.h"
#include "world/levels/map.h"
#include "world/levels/quests.h"
#include "world/levels/triggers.h"
#include "world/missiles/missile.h"
#include "world/objects/object.h"
#include "world/players/player.h"
#include "world/town/town_npc.h"

namespace vrk {
namespace {

constexpr Point NoCell = {-1, -1};
constexpr int NearbySteps = 2;

// At most one of these three is set after a choice, as the search stops at the first kind found.
int controllerTargetPortal = NoHover; // a missile
int controllerTargetTrigger = NoHover;
int controllerTargetQuest = NoHover;

// The hero's own cell is not nearby, because StepsTo gives 0 for it.
bool IsNearby(Point cell)
{
    return StepsTo(cell, NearbySteps) > 0;
}

void ChooseTownNpc()
{
    // Distances are not compared: when several are nearby, the last in the list is taken.
    for (int npc = 0; npc < townNpcCount; npc++) {
        if (IsNearby(townNpcs[npc].cell()))
            hoverMonster = npc;
    }
}

// The occupant of the hero's cell, or else of the neighbour that he faces most directly and can step to.
template <class Accepts> int ChooseAdjacent(const Grid<int8_t> &map, Accepts accepts)
{
    int chosen = NoHover;
    // Higher than any turn distance, so the first acceptable neighbour gets in. The hero's own
    // cell counts as -1 and beats them all.
    int fewestTurns = DirectionCount;
    for (const Point offset : NeighbourhoodByColumns) {
        const Point cell = MyPlayer().futureCell() + offset;
        const int index = OccupantIndex(map.valueOr(cell, 0));
        if (index < 0 || !accepts(index, offset == Point{}) || GetTurnDistance(cell) > fewestTurns)
            continue;
        // Only a diagonal neighbour has to be reachable in one step, since corners may bar it.
        // Straight neighbours are taken without a path, even when what lies there blocks the way.
        if (offset.x != 0 && offset.y != 0 && StepsTo(cell, 1) == 0)
            continue;
        chosen = index;
        fewestTurns = GetTurnDistance(cell);
        // Moved together with the choice, so the cell matches the index returned. When nothing is
        // accepted it stays untouched for the next kind of target.
        SetHoverCell(cell);
    }
    return chosen;
}

bool ChooseItem()
{
    hoverItem = ChooseAdjacent(itemMap, [](int index, bool) {
        return !items[index].isEmpty() && items[index].floorState != FloorState::Falling;
    });
    return hoverItem != NoHover;
}

bool ChooseObject()
{
    if (IsInTown())
        return false;
    // A door in the hero's own cell is passed over, leaving the neighbours to be considered.
    hoverObject = ChooseAdjacent(objectMap, [](int index, bool underfoot) {
        return objects[index].isSelectable() && !(underfoot && objects[index].isDoor);
    });
    return hoverObject != NoHover;
}

bool ChoosePortal()
{
    NearestTarget nearest;
    for (const int index : LiveMissiles()) {
        const Missile &missile = missiles[index];
        if (missile.kind != MissileId::TownPortal && missile.kind != MissileId::RedPortal)
            continue;
        if (const int steps = StepsTo(missile.cell(), NearbySteps); steps > 0)
            nearest.offer(index, missile.cell(), steps);
    }
    controllerTargetPortal = nearest.index;
    if (nearest.found())
        SetHoverCell(missiles[nearest.index].cell());
    return nearest.found();
}

bool ChooseTrigger()
{
    for (int index = 0; index < triggerCount; index++) {
        const Trigger &trigger = triggers[index];
        // The town's crevice to hell is aimed at from one cell further in.
        const Point cell = trigger.level == FirstHellLevel ? trigger.cell() + Direction::NorthEast : trigger.cell();
        if (IsNearby(cell)) {
            // Number and cell are written together, so they agree even when a later nearby trigger
            // replaces an earlier one.
            controllerTargetTrigger = index;
            SetHoverCell(cell);
        }
    }
    return controllerTargetTrigger != NoHover;
}

bool ChooseQuestEntrance()
{
    for (const QuestId id : EnumValues<QuestId>()) {
        const Quest &quest = questStates[id];
        // Only a quest that has a set level and its entrance on the current level can be chosen.
        if (quest.level == currentLevel && quest.setLevel != SetLevel::None && IsNearby(quest.entrance())) {
            controllerTargetQuest = ToInt(id);
            SetHoverCell(quest.entrance());
        }
    }
    return controllerTargetQuest != NoHover;
}

} // namespace

void ChooseControllerTarget()
{
    ClearHoverTargets();
    controllerTargetPortal = controllerTargetTrigger = controllerTargetQuest = NoHover;
    SetHoverCell(NoCell);
    // The old target is already gone by now, so an open inventory leaves nothing targeted, while
    // the info box keeps its text.
    if (inventoryOpen)
        return;
    ClearInfoBox();

    if (IsInTown())
        ChooseTownNpc();
    else
        ChooseMonster();
    // Players are considered only when no monster or townsman was found, so at most one creature
    // is hovered.
    if (hoverMonster == NoHover)
        ChooseOtherPlayer();

    const bool cellChosen =
        ChooseItem() || ChooseObject() || ChoosePortal() || ChooseTrigger() || ChooseQuestEntrance();
    if (cellChosen && hoverMonster == NoHover && hoverPlayer == NoHover)
        DescribeGateUnderCursor();
}

bool IsGateTargeted()
{
    return controllerTargetPortal != NoHover || controllerTargetTrigger != NoHover || controllerTargetQuest != NoHover;
}

} // namespace vrk
