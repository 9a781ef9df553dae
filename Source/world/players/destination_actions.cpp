// What a player does next: the following step of its path or, at the end, what it came for.
#include <algorithm>

#include "engine/direction_to.h"
#include "engine/random.h"
#include "net/send.h"
#include "ui/cursor.h"
#include "world/items/floor_items.h"
#include "world/levels/map.h"
#include "world/monsters/monster.h"
#include "world/monsters/talk.h"
#include "world/objects/object.h"
#include "world/players/player.h"
#include "world/players/player_grid.h"
#include "world/players/player_modes.h"
#include "world/players/player_tick.h"
#include "world/players/player_walk.h"
#include "world/town/npc_talk.h"
#include "world/town/town_npc.h"

namespace vrk {
namespace {

using enum DestinationAction;

bool AimsAtMonster(DestinationAction action)
{
    return action == AttackMonster || action == ShootMonster || action == CastAtMonster;
}

bool AimsAtPlayer(DestinationAction action)
{
    return action == AttackPlayer || action == ShootPlayer || action == CastAtPlayer;
}

bool IsMelee(DestinationAction action)
{
    return action == AttackCell || action == AttackMonster || action == AttackPlayer;
}

bool IsShot(DestinationAction action)
{
    return action == ShootCell || action == ShootMonster || action == ShootPlayer;
}

bool IsAimedCast(DestinationAction action)
{
    return action == CastAtCell || action == CastAtMonster || action == CastAtPlayer;
}

// The melee attacks on something that can move. CheckNewPath plots a new path to such a target on
// every call, and TakeNextStep may strike it before the path is finished.
bool IsChase(DestinationAction action)
{
    return action == AttackMonster || action == AttackPlayer;
}

bool AimsAtObject(DestinationAction action)
{
    return action == Operate || action == Disarm || action == Telekinesis;
}

bool AimsAtCell(DestinationAction action)
{
    return action == AttackCell || action == ShootCell || action == CastAtCell || action == CastWall;
}

// A cast without a target inherits the parameters of whatever came before, and an object may be of another level.
bool HasValidTarget(const Player &player)
{
    // For these actions the first two parameters are map coordinates. AimedCell hands them on
    // unchecked, so they have to be tested before anything is started.
    if (AimsAtCell(player.destAction))
        return IsOnMap({player.destParam1, player.destParam2});
    return AimsAtObject(player.destAction) ? IsObjectInUse(player.destParam1) : HasSoundDestination(player);
}

// The cell that an attack or spell is aimed at; for a moving target, the one that it is stepping into.
Point AimedCell(const Player &player)
{
    if (AimsAtMonster(player.destAction))
        return monsters[player.destParam1].futureCell();
    if (AimsAtPlayer(player.destAction))
        return players[player.destParam1].futureCell();
    return {player.destParam1, player.destParam2};
}

// True if the target is a monster that has something to say first, and is now saying it.
bool TalkInstead(const Player &player)
{
    if (!AimsAtMonster(player.destAction))
        return false;
    const Monster &monster = monsters[player.destParam1];
    // The taunt does not hold up an attack: a monster with that line is struck at once.
    if (!monster.hasSomethingToSay() || monster.talkMessage == SpeechId::RodivurTaunt)
        return false;
    TalktoMonster(player.destParam1);
    return true;
}

bool IsInReach(const Player &player)
{
    // A blow at a cell is struck from where the player stands, so its distance doesn't matter.
    return player.destAction == AttackCell || CellDistance(player.cell(), AimedCell(player)) <= 1;
}

void Swing(int pnum)
{
    const Player &player = players[pnum];
    StartAttack(pnum, DirectionTo(player.futureCell(), AimedCell(player)));
}

void Shoot(int pnum)
{
    const Player &player = players[pnum];
    StartRangeAttack(pnum, DirectionTo(player.cell(), AimedCell(player)), AimedCell(player));
}

void Cast(int pnum)
{
    const Player &player = players[pnum];
    StartSpell(pnum, DirectionTo(player.cell(), AimedCell(player)), AimedCell(player));
}

void CastWallAtCell(int pnum)
{
    Player &player = players[pnum];
    // The third parameter counts turns from South. The remainder makes a value equal to
    // DirectionCount come out as South again.
    const Direction direction = Rotate(Direction::South, player.destParam3 % DirectionCount);
    StartSpell(pnum, direction, AimedCell(player));
    player.setModeDirection(direction);
    player.castLevel() = player.destParam4;
}

// A sarcophagus can be reached from its far end too.
bool IsBesideObject(const Player &player, int objectIndex)
{
    const Point cell = objects[objectIndex].cell();
    const Point farEnd = cell + Direction::NorthEast;
    // The object map marks a further cell of an object with its index plus one, negated: object 7
    // shows as -8. The plus one keeps object 0 apart from an empty cell, and the 0 used for a cell
    // off the map can never match.
    return CellDistance(player.cell(), cell) <= 1
           || (objectMap.valueOr(farEnd, 0) == -(objectIndex + 1) && CellDistance(player.cell(), farEnd) <= 1);
}

bool IsTrappedChest(ObjectKind kind)
{
    return kind == ObjectKind::TrappedSmallChest || kind == ObjectKind::TrappedMediumChest
           || kind == ObjectKind::TrappedLargeChest;
}

void TryDisarm(int pnum, DungeonObject &object)
{
    // The cursor goes back to the hand whether or not the attempt succeeds, unless an item is
    // being held.
    if (pnum == myPlayerIndex && !IsHoldingItem())
        SetCursorGraphic(CursorId::Hand);
    // With 30 dexterity on level 6 this is 60 - 30 = 30, and the rolls 0 to 30 succeed. A negative
    // chance always fails and 99 or more always succeeds. For an object without a trap no random
    // number is drawn.
    const int chance = 2 * players[pnum].dexterity - 5 * currentLevel;
    if (!object.trapped || RandomBelow(100) > chance)
        return;
    // An object may be guarded by a trap in a wall, which is an object of its own. Marking that
    // trap as fired disarms it, and the guarded object stops counting as trapped.
    for (const int index : ActiveObjects()) {
        DungeonObject &trap = objects[index];
        if (trap.isWallTrap() && ObjectAt(trap.guardedCell()) == &object) {
            trap.trapFired() = 1;
            object.trapped = false;
        }
    }
    // A trapped chest loses its flag even if no wall trap guards it.
    if (IsTrappedChest(object.kind))
        object.trapped = false;
}

// Swings at a breakable object and operates any other. True if it was operated.
bool HandleObject(int pnum)
{
    const Player &player = players[pnum];
    const int index = player.destParam1;
    if (!IsBesideObject(player, index))
        return false;
    if (objects[index].isBreakable()) {
        StartAttack(pnum, DirectionTo(player.cell(), objects[index].cell()));
        // FollowUp passes this on as "not used up", so the action stays and the object is looked
        // at again once the new blow has struck. RunAction ignores the result, and its caller
        // clears the action.
        return false;
    }
    if (player.destAction == Disarm)
        TryDisarm(pnum, objects[index]);
    // The object is operated whether or not disarming worked. TryDisarm has to come first, so that
    // a success already counts when the object is operated.
    OperateObjectByPlayer(pnum, index, false);
    return true;
}

void RequestItem(int pnum)
{
    const Player &player = players[pnum];
    ItemInstance &item = items[player.destParam1];
    // The request is left to the player's own machine; otherwise each machine that runs this
    // action for him would send one.
    if (pnum != myPlayerIndex || CellDistance(player.cell(), item.cell()) > 1 || cursorId != CursorId::Hand)
        return;
    if (player.destAction == AutoTakeItem) {
        SendItemCommand(CommandId::CmdRequestAutoTake, pnum, pnum, player.destParam1);
    } else if (!item.takeRequested) {
        // The flag stops a second request for the same item while the first is under way.
        // Automatic taking neither checks nor sets it.
        SendItemCommand(CommandId::CmdRequestTakeItem, pnum, pnum, player.destParam1);
        item.takeRequested = true;
    }
}

void RunAction(int pnum)
{
    Player &player = players[pnum];
    switch (player.destAction) {
    case AttackCell:
    case AttackMonster:
    case AttackPlayer:
        // Reach is tested first because TalkInstead starts the conversation as a side effect; a
        // monster out of reach must not begin to speak.
        if (IsInReach(player) && !TalkInstead(player))
            Swing(pnum);
        break;
    case ShootCell:
    case ShootMonster:
    case ShootPlayer:
        if (!TalkInstead(player))
            Shoot(pnum);
        break;
    case CastAtCell:
    case CastAtMonster:
    case CastAtPlayer:
        Cast(pnum);
        // The spell level follows the target in the parameters. A cell takes up two, so its level
        // is the third; a monster or player index takes up one, so its level is the second.
        // CastWall also stores a direction and has its level in the fourth.
        player.castLevel() = player.destAction == CastAtCell ? player.destParam3 : player.destParam2;
        break;
    case CastWall:
        CastWallAtCell(pnum);
        break;
    case Operate:
    case Disarm:
        HandleObject(pnum);
        break;
    case Telekinesis:
        // Works at any distance, unlike HandleObject, and leaves breakable objects alone.
        if (!objects[player.destParam1].isBreakable())
            OperateObjectByPlayer(pnum, player.destParam1, true);
        break;
    case TakeItem:
    case AutoTakeItem:
        RequestItem(pnum);
        break;
    case Talk:
        TalkToTownNpc(pnum, player.destParam1);
        break;
    case None:
        break;
    }
}

// Once a blow, arrow or spell is out, another of its kind cuts the rest of the animation short.
// True when that has used the action up.
bool FollowUp(int pnum)
{
    const Player &player = players[pnum];
    const DestinationAction action = player.destAction;
    // Up to the action frame the blow or arrow is not out yet, and starting another would lose it.
    const bool struck = player.animFrame > player.attackActionFrame;

    if (player.mode == PlayerMode::Attack && struck && action == Operate)
        return HandleObject(pnum);
    if (player.mode == PlayerMode::Attack && struck && IsMelee(action)) {
        // If the target has stepped out of reach, the action is used up without a swing.
        if (IsInReach(player))
            Swing(pnum);
        return true;
    }
    if (player.mode == PlayerMode::RangedAttack && struck && IsShot(action)) {
        Shoot(pnum);
        return true;
    }
    if (player.mode == PlayerMode::Spell && player.animFrame > player.spellActionFrame && IsAimedCast(action)) {
        Cast(pnum);
        return true;
    }
    return false;
}

void TakeNextStep(int pnum)
{
    Player &player = players[pnum];
    if (pnum == myPlayerIndex && IsChase(player.destAction)
        && CellDistance(player.futureCell(), AimedCell(player)) <= 1) {
        // With the path cleared, the code below finds no step to start. A swing takes the player
        // out of Stand, so the last block is skipped; if the monster talks instead, he is still
        // standing and that block settles him.
        ClrPlrPath(pnum);
        if (!TalkInstead(player))
            Swing(pnum);
        player.destAction = None;
    }

    if (IsPathStep(player.walkPath[0]))
        StartPlayerStep(pnum, PathStepDirection(player.walkPath[0]));
    // Drops the step just used. The End put in at the back keeps the path terminated even if it
    // filled the whole array.
    std::shift_left(player.walkPath.begin(), player.walkPath.end(), 1);
    player.walkPath.back() = PathStep::End;

    // Still standing means that nothing got him moving, as when the step could not be started. The
    // action is given up, so he doesn't keep trying.
    if (player.mode == PlayerMode::Stand) {
        StartStand(pnum, player.direction);
        player.destAction = None;
    }
}

} // namespace

// Tests only that the first parameter is a valid index for the kind of target, not that anything
// is there. Actions aimed at a cell pass here and are checked against the map by HasValidTarget.
bool HasSoundDestination(const Player &player)
{
    const DestinationAction action = player.destAction;
    const auto below = [&](int count) { return player.destParam1 >= 0 && player.destParam1 < count; };
    if (AimsAtMonster(action))
        return below(MaxMonsters);
    if (AimsAtPlayer(action))
        return below(MaxPlayers);
    if (AimsAtObject(action))
        return below(MaxObjects);
    if (action == TakeItem || action == AutoTakeItem)
        return below(MaxFloorItems);
    if (action == Talk)
        return below(MaxTownNpcs);
    return action == None || AimsAtCell(action);
}

// A bad target is dropped first, because working out the aimed cell indexes the monster and player
// arrays. A chase then gets a fresh path. While a path remains, a standing player takes a step and
// a busy one waits; without one, a standing player runs his action and a busy one may follow up.
// An action that FollowUp doesn't use stays until he stands.
void CheckNewPath(int pnum)
{
    Player &player = CheckedPlayer(pnum, "CheckNewPath");
    if (!HasValidTarget(player))
        player.destAction = None;
    if (IsChase(player.destAction))
        MakePlrPath(pnum, AimedCell(player), PathEnd::BesideTarget);

    if (player.hasPath()) {
        if (player.mode == PlayerMode::Stand)
            TakeNextStep(pnum);
    } else if (player.destAction != None && player.mode == PlayerMode::Stand) {
        RunAction(pnum);
        FixPlayerLocation(pnum, player.direction);
        player.destAction = None;
    } else if (FollowUp(pnum)) {
        player.destAction = None;
    }
}

} // namespace vrk
