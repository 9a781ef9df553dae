/*
 * Checks whether the local player can cast its ready spell now and, if so, sends a command for it
 * instead of casting on the spot. CheckPlrSpell tests the spell, the town, the pointer and the
 * means in that order, and some refusals are spoken by the hero. Mana, scrolls and charges are
 * only looked at here, not used up.
 */
#include "world/players/spell_request.h"

#include "engine/direction_to.h"
#include "engine/draw_state.h"
#include "net/send.h"
#include "port/controller.h"
#include "port/messages.h"
#include "ui/cursor.h"
#include "ui/panel_state.h"
#include "world/items/inventory.h"
#include "world/missiles/spells.h"
#include "world/players/player.h"
#include "world/sounds/sounds.h"

namespace vrk {
namespace {

// These spells may still be cast with the pointer over an open right panel.
bool WorksFromInventory(SpellId spell)
{
    return spell == SpellId::Healing || spell == SpellId::Identify || spell == SpellId::Infravision
           || spell == SpellId::ItemRepair || spell == SpellId::StaffRecharge;
}

bool IsPointerOnPanel(SpellId spell)
{
    constexpr int Middle = ScreenWidth / 2;
    if (pointerY >= ViewHeight)
        return pointerX <= Middle; // The right half of the control panel lets spells through.
    // The exact middle column counts as part of neither side panel.
    return (IsLeftPanelOpen() && pointerX < Middle)
           || (IsRightPanelOpen() && pointerX > Middle && !WorksFromInventory(spell));
}

bool CarriesScrollOf(SpellId spell)
{
    // Starts at the first pack number, so worn items are not searched. Empty places give null and
    // are passed over.
    for (int number = FirstInventoryNumber; number < CarriedItemNumbers; number++) {
        const ItemInstance *item = CarriedItem(myPlayerIndex, number);
        if (item != nullptr && item->isScroll() && item->spell == spell)
            return true;
    }
    return false;
}

bool HasMeansToCast(const Player &player, SpellId spell)
{
    const ItemInstance &staff = player.bodyItems[BodySlot::LeftHand];
    switch (player.readySpellType) {
    case SpellSourceType::Skill:
        return true;
    case SpellSourceType::Spell:
        return player.spellLevel(spell) > 0 && player.mana >= SpellManaCost(myPlayerIndex, spell);
    case SpellSourceType::Scroll:
        return CarriesScrollOf(spell);
    case SpellSourceType::Staff:
        // The staff must hold this very spell: a charged staff of another one does not count.
        return !staff.isEmpty() && staff.useId == ItemUseId::Staff && staff.spell == spell && staff.charges > 0;
    default:
        return false;
    }
}

void SendCast(const Player &player, SpellId spell)
{
    const int level = player.spellLevel(spell);
    // Fire wall comes first because it needs a direction, so it goes to the cell under the pointer
    // even when a monster is there. For other spells a monster goes before a player, except in
    // town, and the bare cell is the last resort.
    if (spell == SpellId::FireWall) {
        const Direction direction = DirectionTo(player.cell(), HoverCell());
        SendCellCommand(CommandId::CmdCastAtCellEx, HoverCell(), {ToInt(spell), ToInt(direction), level});
    } else if (hoverMonster != NoHover && !IsInTown()) {
        SendCommand(CommandId::CmdCastAtMonster, {hoverMonster, ToInt(spell), level});
    } else if (hoverPlayer != NoHover) {
        SendCommand(CommandId::CmdCastAtPlayer, {hoverPlayer, ToInt(spell), level});
    } else {
        SendCellCommand(CommandId::CmdCastAtCell, HoverCell(), {ToInt(spell), level});
    }
}

} // namespace

void CheckPlrSpell()
{
    const Player &player = CheckedPlayer(myPlayerIndex, "CheckPlrSpell");
    const SpellId spell = player.readySpell;
    if (!IsSpell(spell)) {
        PlayHeroLine(HeroLine::NoSpellReady);
        return;
    }
    if (IsInTown() && !spellDefs[spell].townCast) {
        PlayHeroLine(HeroLine::CannotCastHere);
        return;
    }
    const bool handFree = cursorId == CursorId::Hand;
    // With a controller the pointer's place is ignored, but the test below still requires the
    // plain hand cursor.
    if (!uiControllerActive && (!handFree || IsPointerOnPanel(spell)))
        return;

    if (handFree && HasMeansToCast(player, spell))
        SendCast(player, spell);
    else if (player.readySpellType == SpellSourceType::Spell)
        PlayHeroLine(HeroLine::NotEnoughMana);
}

} // namespace vrk
