/*
 * Turns a left click in the view into a command for whatever the hover state names. ClickWorld
 * deals with a held item and the level-up button first, then chooses between town, attacking in
 * place and ordinary dungeon play. Its result tells the caller whether to start a walk, so the
 * hover state must be up to date when it is called.
 */
#include "game/input/world_click.h"

#include "net/send.h"
#include "ui/character_panel.h"
#include "ui/cursor.h"
#include "ui/panel_state.h"
#include "world/items/floor_items.h"
#include "world/items/inventory.h"
#include "world/levels/level.h"
#include "world/monsters/talk.h"
#include "world/objects/object.h"
#include "world/players/player.h"

namespace vrk {
namespace {

bool CanTakeHoverItem()
{
    return hoverItem != NoHover && cursorId == CursorId::Hand;
}

void TakeHoverItem()
{
    SendCellCommand(inventoryOpen ? CommandId::CmdGoTakeItem : CommandId::CmdGoAutoTake, HoverCell(), {hoverItem});
}

void OperateHoverObject()
{
    const CommandId command = cursorId == CursorId::Disarm ? CommandId::CmdDisarmTrap : CommandId::CmdOperateObject;
    SendCellCommand(command, HoverCell(), {hoverObject});
}

void ClickTown()
{
    if (CanTakeHoverItem())
        TakeHoverItem();
    if (hoverMonster != NoHover)
        TalkToHoverNpc();
}

void ClickDungeon()
{
    // With another cursor than the hand, a hovered item is passed over and the click goes on to
    // the other targets.
    if (CanTakeHoverItem())
        TakeHoverItem();
    else if (hoverObject != NoHover)
        OperateHoverObject();
    else
        AttackHoverTarget();
}

void AttackInPlace()
{
    const Player &hero = MyPlayer();
    // The hero must not walk here, so a breakable object counts only within one cell. Otherwise a
    // bow shoots at the cell, and without one a talking monster is approached and any other click
    // is a swing on the spot.
    if (hoverObject != NoHover && objects[hoverObject].isBreakable() && CellDistance(hero.cell(), HoverCell()) <= 1)
        OperateHoverObject();
    else if (hero.usesBow)
        SendCellCommand(CommandId::CmdShootCell, HoverCell());
    else if (hoverMonster != NoHover && CanTalkToMonst(hoverMonster))
        AttackHoverTarget();
    else
        SendCellCommand(CommandId::CmdAttackCellStanding, HoverCell());
}

} // namespace

bool ClickWorld(Point pointer, bool inPlace)
{
    if (IsHoldingItem()) {
        DropHeldItem();
        return false;
    }
    if (PressLevelUpButton(pointer))
        return false;

    if (IsInTown()) {
        ClickTown();
    } else if (inPlace) {
        AttackInPlace();
        return false;
    } else {
        ClickDungeon();
    }
    // Open ground has sent no command so far; the walk starts when the caller acts on this true.
    return !IsAnythingHovered();
}

void AttackHoverTarget()
{
    const bool shoots = MyPlayer().usesBow;
    if (hoverMonster != NoHover) {
        // Walking up to a monster that has something to say is how one hears it, even with a bow in hand.
        const bool fromAfar = shoots && !CanTalkToMonst(hoverMonster);
        SendCommandParam(fromAfar ? CommandId::CmdShootMonster : CommandId::CmdAttackMonster, hoverMonster);
    } else if (hoverPlayer != NoHover && !playerFriendly) {
        // In friendly mode a click on a player sends nothing.
        SendCommandParam(shoots ? CommandId::CmdShootPlayer : CommandId::CmdAttackPlayer, hoverPlayer);
    }
}

void TalkToHoverNpc()
{
    SendCellCommand(CommandId::CmdTalkTo, HoverCell(), {hoverMonster});
}

} // namespace vrk
