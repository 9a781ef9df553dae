/*
 * Works out what a click on the panel or belt means, moves the item between the hand and the
 * clicked place, and brings the player's totals up to date. A put-down goes from a screen cell to
 * the body, the grid or the belt, and what it displaces as a rule ends up in the hand. The put and
 * take functions accept any player's number, but the cursor and the mouse position change only for
 * the local player. The hand is the player's heldItem throughout, so a reference to it shows the
 * new content once a move is done.
 */
#include "world/items/inventory_clicks.h"

#include <algorithm>

#include "engine/viewport.h"
#include "net/send.h"
#include "port/messages.h"
#include "ui/cursor.h"
#include "ui/panel_state.h"
#include "world/items/floor_animation.h"
#include "world/items/gold.h"
#include "world/items/inventory.h"
#include "world/items/inventory_slots.h"
#include "world/items/item_graphic_table.h"
#include "world/items/item_totals.h"
#include "world/players/player.h"
#include "world/running_game.h"
#include "world/sounds/sounds.h"

namespace vrk {

namespace {

using enum BodySlot;

Point HalfCursor()
{
    return {cursorWidth / 2, cursorHeight / 2};
}

bool SlotAdmits(BodySlot slot, EquipSlotKind kind)
{
    switch (slot) {
    case Head:
        return kind == EquipSlotKind::Head;
    case LeftRing:
    case RightRing:
        return kind == EquipSlotKind::Ring;
    case Amulet:
        return kind == EquipSlotKind::Amulet;
    case Chest:
        return kind == EquipSlotKind::Body;
    default:
        return kind == EquipSlotKind::OneHand || kind == EquipSlotKind::TwoHands;
    }
}

// Whatever was worn there ends up in the hand.
void Equip(Player &player, BodySlot slot)
{
    // Sent while the new item is still in the hand, with the slot as its only detail. An empty
    // slot swaps its empty record into the hand, so nothing needs clearing.
    SendEquipChange(SendPriority::Normal, slot);
    std::swap(player.bodyItems[slot], player.heldItem);
}

// A hero has one weapon and one shield: the new one replaces its like, whichever hand that is in.
void EquipOneHanded(Player &player, BodySlot hand)
{
    const BodySlot otherHand = hand == LeftHand ? RightHand : LeftHand;
    ItemInstance &other = player.bodyItems[otherHand];
    // A two-handed weapon in the other hand first moves to the free hand that was clicked, so that
    // Equip takes it off. With a bow worn left and a sword dropped on the right, the bow moves
    // right, then the sword takes its place and the bow is held.
    if (other.isTwoHanded() && player.bodyItems[hand].isEmpty()) {
        SendUnequipItem(otherHand, SendPriority::Normal);
        std::swap(other, player.bodyItems[hand]);
    }
    // With a sword worn left, a second sword dropped on the right hand still goes to the left.
    Equip(player, !other.isEmpty() && other.category == player.heldItem.category ? otherHand : hand);
}

void ReadyStaffSpell(Player &player, const ItemInstance &staff)
{
    // A staff without a spell or without charges leaves the readied spell as it was.
    if (staff.kind != ItemKind::Staff || !IsSpell(staff.spell) || staff.charges <= 0)
        return;
    player.readySpell = staff.spell;
    player.readySpellType = SpellSourceType::Staff;
    fullRedraw = true;
}

// With both hands full the shield has to go into the pack; without room for it nothing changes.
void EquipTwoHanded(int pnum)
{
    Player &player = players[pnum];
    ItemInstance &left = player.bodyItems[LeftHand];
    ItemInstance &right = player.bodyItems[RightHand];
    if (!left.isEmpty() && !right.isEmpty()) {
        ItemInstance &shield = right.kind == ItemKind::Shield ? right : left;
        if (!StowInFirstGap(pnum, shield))
            return;
        // The pack now has its own copy, so the worn one must go.
        shield.clear();
    }
    SendUnequipItem(RightHand, SendPriority::Normal);
    // One hand at most is full by now. Moving its weapon to the left lets Equip lift it off and
    // leaves the right hand empty, whichever side was clicked.
    if (!right.isEmpty())
        std::swap(left, right);
    Equip(player, LeftHand);
    ReadyStaffSpell(player, left);
}

bool PutOnBody(int pnum, BodySlot slot)
{
    Player &player = players[pnum];
    if (!SlotAdmits(slot, player.heldItem.equipSlot))
        return false;
    // Tested after the slot, so that a click on an unsuitable slot stays silent.
    if (!player.heldItem.requirementsMet) {
        PlaySoundEffect(HeroSound(HeroLine::CannotUseYet, player.heroClass));
        return false;
    }
    if (player.heldItem.isTwoHanded())
        EquipTwoHanded(pnum);
    else if (player.heldItem.equipSlot == EquipSlotKind::OneHand)
        EquipOneHanded(player, slot);
    else
        Equip(player, slot);
    return true;
}

bool PutInGrid(int pnum, int cell)
{
    ItemInstance &held = players[pnum].heldItem;
    const ItemSize size = SizeOf(held.graphic);
    const Point middle = GridPosition(cell);
    // `cell` lies under the item's middle. A 2 x 3 item on cell 25, column 5 and row 2, gets its
    // corner at column 5, row 1. Only the left and top edges are clamped; FindOverlap turns down
    // an item that sticks out elsewhere.
    const Point corner = {std::max(middle.x - (size.columns - 1) / 2, 0), std::max(middle.y - (size.rows - 1) / 2, 0)};
    const GridOverlap overlap = FindOverlap(pnum, held.graphic, corner);
    if (!overlap.fits)
        return false;

    if (overlap.index < 0) {
        if (!TryPlaceItem(pnum, held, corner.y * InventoryColumns + corner.x))
            return false;
        held.clear();
    } else if (ItemInstance &covered = PackItems(pnum)[overlap.index]; held.isGold() && covered.isGold()) {
        // What does not fit on the covered pile stays in the hand, which empties only at 0.
        SetGoldAmount(held, AddToGoldPile(covered, held.value));
        if (held.value == 0)
            held.clear();
    } else {
        SwapIntoPack(pnum, held, overlap.index, corner);
    }
    return true;
}

bool PutInBelt(Player &player, int slot)
{
    if (!CanGoInBelt(player.heldItem))
        return false;
    std::swap(player.beltItems[slot], player.heldItem);
    redrawBelt = true;
    return true;
}

bool PutOnScreenCell(int pnum, int screenCell)
{
    // Cell 70 is belt slot 5 and cell 30 is grid cell 5. The caller has already turned away
    // negative cells.
    if (screenCell >= FirstBeltScreenCell)
        return PutInBelt(players[pnum], screenCell - FirstBeltScreenCell);
    if (screenCell >= FirstGridScreenCell)
        return PutInGrid(pnum, screenCell - FirstGridScreenCell);
    return PutOnBody(pnum, BodySlotOfScreenCell(screenCell));
}

void TakeIntoHand(int pnum, int number)
{
    ItemInstance &item = *CarriedItem(pnum, number);
    // Has to be copied before the removal, after which another item may have the same number.
    players[pnum].heldItem = item;
    if (number >= FirstInventoryNumber) {
        RemoveCarriedItem(pnum, number);
        return;
    }
    SendUnequipItem(static_cast<BodySlot>(number), SendPriority::Normal);
    item.clear();
}

void NoteItemsMoved(int pnum)
{
    players[pnum].gold = CountCarriedGold(pnum);
    UpdatePlayerFromItems(pnum, true);
    // PutOnBody relies on this flag, and a change of worn items can change the answer.
    if (!players[pnum].heldItem.isEmpty())
        UpdateItemRequirements(players[pnum].heldItem, pnum);
}

} // namespace

void ClickInventory()
{
    if (IsHoldingItem())
        PutHeldItemInInventory(myPlayerIndex, PointerPosition());
    else if (MyPlayer().mode <= PlayerMode::Walk3)
        TakeItemFromInventory(myPlayerIndex, PointerPosition());
}

void PutHeldItemInInventory(int pnum, Point pointer)
{
    const ItemInstance &held = players[pnum].heldItem;
    // Looked up now, because `held` may be empty or another item after the move.
    const Sfx sound = ItemPlaceSound(held);
    const int screenCell = ScreenCellUnderItem(pointer, held.graphic);
    if (screenCell < 0 || !PutOnScreenCell(pnum, screenCell))
        return;
    NoteItemsMoved(pnum);
    if (pnum != myPlayerIndex)
        return;
    PlaySoundEffect(sound);
    // Must precede the change of cursor, since HalfCursor needs the size of the item's picture.
    if (held.isEmpty())
        WarpMouse(pointer + HalfCursor()); // To where the item's centre was.
    SetCursorGraphic(held.isEmpty() ? CursorId::Hand : CursorOfItem(held.graphic));
}

void TakeItemFromInventory(int pnum, Point pointer)
{
    CloseGoldSplit();
    const int number = CarriedNumberOnScreenCell(pnum, ScreenCellAt(pointer));
    if (CarriedItem(pnum, number) == nullptr)
        return;
    TakeIntoHand(pnum, number);
    NoteItemsMoved(pnum);
    if (pnum != myPlayerIndex)
        return;
    PlaySoundEffect(Sfx::InvGrab);
    // Must precede the warp for the same reason: HalfCursor has to measure the item, not the hand.
    SetCursorGraphic(CursorOfItem(players[pnum].heldItem.graphic));
    WarpMouse(pointer - HalfCursor()); // The item's centre stays where the pointer was.
}

} // namespace vrk
