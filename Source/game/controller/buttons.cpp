// What a controller's buttons do during ordinary play.
#include "port/controller.h"

#include "game/controller/targeting.h"
#include "game/input/world_click.h"
#include "net/send.h"
#include "ui/character_panel.h"
#include "ui/cursor.h"
#include "ui/panel_state.h"
#include "ui/side_panels.h"
#include "ui/spell_selector.h"
#include "world/items/inventory.h"
#include "world/items/inventory_clicks.h"
#include "world/items/item_use.h"
#include "world/missiles/spells.h"
#include "world/monsters/monster.h"
#include "world/players/player.h"
#include "world/players/spell_request.h"
#include "world/running_game.h"
#include "world/sounds/sounds.h"
#include "world/town/town_npc.h"

namespace vrk {
namespace {

// True when the hand is empty afterwards.
bool DropHeldItemNearby()
{
    // Tries two cells beside the hero, the second only if the item is still in hand after the
    // first. A try overwrites the hover cell; an empty hand leaves it alone.
    for (const Direction side : {Direction::SouthEast, Direction::SouthWest}) {
        if (!IsHoldingItem())
            break;
        SetHoverCell(MyPlayer().futureCell() + side);
        DropHeldItem();
    }
    return !IsHoldingItem();
}

// A false return means that the item found no room and the inventory is still open, so callers
// must not go on as if it had closed.
bool LeaveInventory()
{
    if (!DropHeldItemNearby()) {
        PlayHeroLine(HeroLine::NoRoom);
        return false;
    }
    inventoryOpen = false;
    SetCursorGraphic(CursorId::Hand);
    // FocusCharacterPanel does nothing while inventoryOpen is set, so the flag has to be cleared
    // before this.
    if (characterPanelOpen)
        FocusCharacterPanel();
    return true;
}

void MakeWayForPanel()
{
    spellListOpen = false;
    if (cursorId == CursorId::Disarm)
        SetCursorGraphic(CursorId::Hand);
}

void SwitchCharacterPanel()
{
    ToggleCharacterPanel();
    // The toggle has already happened, so a clear flag here means that the press closed the panel
    // and nothing needs to make way.
    if (!characterPanelOpen)
        return;
    MakeWayForPanel();
    FocusCharacterPanel();
}

void SwitchInventory()
{
    if (inventoryOpen) {
        // The result can be ignored: when the item cannot be dropped, the panel simply stays open
        // with the item in hand.
        LeaveInventory();
        return;
    }
    ToggleInventory();
    MakeWayForPanel();
    FocusInventory();
}

// Closes the other panels, then hands back an S key press instead of opening the list itself. The
// message is empty when a held item keeps the inventory open.
WindowMessage SwitchSpellSelector()
{
    if (inventoryOpen && !LeaveInventory())
        return {};
    characterPanelOpen = questLogOpen = spellBookOpen = false;
    return KeyMessage(MessageId::KeyDown, VirtualKey::S);
}

void ActInInventory()
{
    if (!IsTargetingCursor()) {
        ClickInventory();
        return;
    }
    // ApplyCursorAction leaves some cursors in place, Resurrect among them, so the hand is put
    // back afterwards whatever it returned.
    ApplyCursorAction();
    SetCursorGraphic(CursorId::Hand);
}

// Open panels take the button before the world does. The character panel claims it only while
// there are points to spend and no stat button is active; otherwise the press goes through to the
// world.
void DoPrimaryAction()
{
    if (inventoryOpen) {
        ActInInventory();
    } else if (spellListOpen) {
        SelectSpellFromSelector();
    } else if (characterPanelOpen && MyPlayer().statPoints > 0 && !statButtonsActive) {
        // Press and release at the same spot make one whole click out of a single button press.
        PressStatButtons(PointerPosition());
        ReleaseStatButtons(PointerPosition());
    } else if (!IsInTown()) {
        AttackHoverTarget();
    } else if (hoverMonster != NoHover) {
        // In town hoverMonster is an index into townNpcs. ChooseTownNpc sets only that number, so
        // the hover cell has to be moved to the townsman here.
        SetHoverCell(townNpcs[hoverMonster].cell());
        TalkToHoverNpc();
    }
}

// Resurrect and HealOther need a hovered player, while TrapDisarm is content with an object or a
// player. Other spells are not refused here, as AimSpell can give them a cell.
bool LacksTarget(SpellId spell)
{
    if (spell == SpellId::Resurrect || spell == SpellId::HealOther)
        return hoverPlayer == NoHover;
    return spell == SpellId::TrapDisarm && hoverObject == NoHover && hoverPlayer == NoHover;
}

void AimSpell(SpellId spell)
{
    const Point ahead = MyPlayer().futureCell() + MyPlayer().direction;
    // This has to come before the tests below: with both targets cleared, the last branch aims
    // these spells at the cell ahead of the hero.
    if (spell == SpellId::TownPortal || spell == SpellId::Teleport)
        hoverMonster = hoverPlayer = NoHover;
    // FireWall gets a cell in either case: that of the hovered monster, or the one ahead even when
    // a player is hovered.
    if (spell == SpellId::FireWall)
        SetHoverCell(hoverMonster != NoHover ? monsters[hoverMonster].cell() : ahead);
    else if (hoverMonster == NoHover && hoverPlayer == NoHover)
        SetHoverCell(ahead);
}

void CastReadySpell()
{
    const SpellId spell = MyPlayer().readySpell;
    if (LacksTarget(spell)) {
        PlayHeroLine(HeroLine::CannotCastHere);
        return;
    }
    AimSpell(spell);
    CheckPlrSpell();
}

// A held item must be dropped first, and without room for it nothing else happens. A targeting
// cursor is put away, but the press still goes on to choose or cast a spell unless the inventory
// is open.
void DoSpellAction()
{
    if (!DropHeldItemNearby())
        return;
    if (IsTargetingCursor())
        SetCursorGraphic(CursorId::Hand);
    if (inventoryOpen)
        return;
    if (spellListOpen)
        SelectSpellFromSelector();
    else
        CastReadySpell();
}

void UseItemUnderPointer()
{
    const ItemInstance *item = CarriedItem(myPlayerIndex, hoverInventorySlot);
    // In town a scroll is used only if its spell has townCast set; other items are not held back.
    if (item != nullptr && !(item->isScroll() && IsInTown() && !spellDefs[item->spell].townCast))
        UseCarriedItem(myPlayerIndex, hoverInventorySlot);
}

void DoSecondaryAction()
{
    if (inventoryOpen) {
        UseItemUnderPointer();
        return;
    }
    // Copied before the drop, because DropHeldItemNearby moves the hover cell and the command
    // would otherwise go to the cell where the item was dropped.
    const Point target = HoverCell();
    if (!DropHeldItemNearby())
        return;
    if (hoverItem != NoHover)
        SendCellCommand(CommandId::CmdGoAutoTake, target, {hoverItem});
    else if (hoverObject != NoHover)
        SendCellCommand(CommandId::CmdOperateObject, target, {hoverObject});
    else if (IsGateTargeted())
        SendCellCommand(CommandId::CmdWalkTo, target);
}

// Both belt searches accept these, so either shoulder button may use one up.
bool Rejuvenates(const ItemInstance &item)
{
    return item.useId == ItemUseId::Rejuvenation || item.useId == ItemUseId::FullRejuvenation;
}

bool RestoresLife(const ItemInstance &item)
{
    return item.useId == ItemUseId::Healing || item.useId == ItemUseId::FullHealing || Rejuvenates(item)
           || (item.useId == ItemUseId::Scroll && item.spell == SpellId::Healing);
}

bool RestoresMana(const ItemInstance &item)
{
    return item.useId == ItemUseId::Mana || item.useId == ItemUseId::FullMana || Rejuvenates(item);
}

// Uses at most one item a press, from the lowest suitable slot. Without a match nothing happens.
void UseFirstInBelt(bool (*suits)(const ItemInstance &))
{
    for (int slot = 0; slot < BeltSlots; slot++) {
        const ItemInstance &item = MyPlayer().beltItems[slot];
        if (!item.isEmpty() && suits(item)) {
            // Belt slots are numbered after other carried items, so slot 2 is passed as
            // FirstBeltNumber + 2.
            UseCarriedItem(myPlayerIndex, FirstBeltNumber + slot);
            return;
        }
    }
}

} // namespace

// Only A can return a message for the caller to handle; the other buttons act at once and return
// an empty one. The d-pad falls to the default, since movement reads it separately.
WindowMessage RunPadAction(PadButton button)
{
    switch (button) {
    case PadButton::LeftTrigger:
        SwitchCharacterPanel();
        break;
    case PadButton::RightTrigger:
        SwitchInventory();
        break;
    case PadButton::A:
        return SwitchSpellSelector();
    case PadButton::B:
        DoPrimaryAction();
        break;
    case PadButton::X:
        DoSpellAction();
        break;
    case PadButton::Y:
        DoSecondaryAction();
        break;
    case PadButton::LeftShoulder:
        UseFirstInBelt(RestoresLife);
        break;
    case PadButton::RightShoulder:
        UseFirstInBelt(RestoresMana);
        break;
    default:
        break;
    }
    return {};
}

} // namespace vrk
