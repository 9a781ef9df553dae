// What the targeting cursors do to the thing that they are clicked on.
#include "net/send.h"
#include "ui/cursor.h"
#include "world/items/inventory.h"
#include "world/items/item_skills.h"
#include "world/items/item_totals.h"
#include "world/monsters/monster.h"
#include "world/players/player.h"
#include "world/running_game.h"

namespace vrk {
namespace {

void ApplyToHoverItem(void (*skill)(int player, int number))
{
    if (CarriedItem(myPlayerIndex, hoverInventorySlot) == nullptr)
        return;
    skill(myPlayerIndex, hoverInventorySlot);
    UpdatePlayerFromItems(myPlayerIndex, true);
}

void ApplyTelekinesis()
{
    if (hoverObject != NoHover)
        SendCommandParam(CommandId::CmdTelekinesis, hoverObject);
    if (hoverItem != NoHover)
        SendItemCommand(CommandId::CmdRequestAutoTake, myPlayerIndex, myPlayerIndex, hoverItem);
    // In town the hovered number is a townsman's, not a monster's.
    if (hoverMonster == NoHover || IsInTown())
        return;
    const Monster &monster = monsters[hoverMonster];
    if (!monster.isTalker() && !monster.hasSomethingToSay())
        SendCommandParam(CommandId::CmdKnockBack, hoverMonster);
}

void CastAimedSpell()
{
    const int spell = ToInt(MyPlayer().targetSpell);
    const int level = MyPlayer().spellLevel(MyPlayer().targetSpell);
    if (hoverMonster != NoHover)
        SendCommand(CommandId::CmdCastAtMonsterAlt, {hoverMonster, spell, level});
    else if (hoverPlayer != NoHover)
        SendCommand(CommandId::CmdCastAtPlayerAlt, {hoverPlayer, spell, level});
    else
        SendCellCommand(CommandId::CmdCastAtCellAlt, HoverCell(), {spell, level});
}

} // namespace

bool ApplyCursorAction()
{
    switch (cursorId) {
    case CursorId::Identify:
        ApplyToHoverItem(IdentifyCarriedItem);
        break;
    case CursorId::Repair:
        ApplyToHoverItem(RepairCarriedItem);
        break;
    case CursorId::Recharge:
        ApplyToHoverItem(RechargeCarriedItem);
        break;
    case CursorId::Disarm:
        if (hoverObject != NoHover)
            return false; // The hero has to walk there: it is an ordinary click on the world.
        break;
    case CursorId::Telekinesis:
        ApplyTelekinesis();
        break;
    case CursorId::AimedSpell:
        CastAimedSpell();
        break;
    // These two keep their cursor until the command is carried out.
    case CursorId::Resurrect:
        SendCommandParam(CommandId::CmdResurrect, hoverPlayer);
        return true;
    case CursorId::HealOther:
        SendCommandParam(CommandId::CmdHealOther, hoverPlayer);
        return true;
    default:
        return false;
    }
    SetCursorGraphic(CursorId::Hand);
    return true;
}

} // namespace vrk
