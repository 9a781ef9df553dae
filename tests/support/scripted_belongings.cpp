// How the scripted player handles his pack, and does his shopping.
#include "base/text.h"
#include "support/game_driver.h"
#include "support/scripted_player.h"
#include "ui/cursor.h"
#include "ui/shops/shop_lines.h"
#include "ui/shops/shops.h"
#include "ui/speech.h"
#include "world/items/floor_items.h"
#include "world/items/inventory.h"
#include "world/items/inventory_clicks.h"
#include "world/items/inventory_slots.h"
#include "world/items/item_graphic_table.h"
#include "world/players/level_change.h"
#include "world/players/player.h"

namespace vrk::test {
namespace {

// The middle of the first cell of the inventory panel that shows this body slot or item.
Point ScreenPositionOfCarried(int number)
{
    // Screen y grows downwards, so the negative half leads up from the cell's stored point to its
    // middle.
    constexpr Point ToMiddle = {InventoryCellPixels / 2, -InventoryCellPixels / 2};
    int cell = 0;
    // The number must be on the panel, for the search ends only when it is found.
    while (CarriedNumberOnScreenCell(myPlayerIndex, cell) != number)
        cell++;
    return inventoryScreenCells[cell] + ToMiddle;
}

bool IsSpare(const ItemInstance &item)
{
    // Gold and whatever fits the belt are all that makeRoomFor may drop.
    return item.isGold() || CanGoInBelt(item);
}

} // namespace

bool ScriptedPlayer::takeIntoHand(int number)
{
    if (!standStill())
        return false;
    TakeItemFromInventory(myPlayerIndex, ScreenPositionOfCarried(number));
    return IsHoldingItem() || giveUp("could not take an item into his hand");
}

bool ScriptedPlayer::dropHeldItem()
{
    // The floor around him may be littered already.
    for (SetHoverCell(MyPlayer().cell()); !DropHeldItem(); SetHoverCell(MyPlayer().cell())) {
        // The search leaves out his own cell, so he walks to another one that is free and tries
        // again there.
        const std::vector<Point> route =
            routeTo([](Point cell) { return IsPassable(cell) && IsCellFreeForItem(cell); });
        if (route.empty() || IsFloorFull() || !walkTo(route.back()))
            return giveUp(Format("could not drop %s", MyPlayer().heldItem.name));
    }
    return wait(CommandTicks);
}

bool ScriptedPlayer::drop(int number)
{
    return takeIntoHand(number) && dropHeldItem();
}

bool ScriptedPlayer::makeRoomFor(const ItemInstance &item)
{
    // Counting down keeps the index within a list that gets shorter with the drops. Room is
    // checked again before each item, so no more is dropped than needed.
    for (int index = MyPlayer().inventoryCount - 1; index >= 0 && !HasRoomToStow(myPlayerIndex, item); index--) {
        if (IsSpare(MyPlayer().inventoryItems[index]) && !drop(FirstInventoryNumber + index))
            return false;
    }
    // True means that nothing went wrong, not that there is room: the loop also ends when nothing
    // spare is left.
    return trouble.empty();
}

bool ScriptedPlayer::equip(int number, BodySlot slot)
{
    if (!takeIntoHand(number))
        return false;
    const ItemSize size = SizeOf(MyPlayer().heldItem.graphic);
    // Moves the click from the item's middle to its upper left corner. An item of 2 x 3 cells is
    // shifted by 1 cell across and 1.5 up.
    const Point halfItem = Point{size.columns, size.rows} * (InventoryCellPixels / 2);
    PutHeldItemInInventory(myPlayerIndex, ScreenPositionOfCarried(ToInt(slot)) - halfItem);
    // If the hand is not empty now, what it holds goes into the pack, or to the floor if the pack
    // won't take it.
    return !IsHoldingItem() || PutAwayHeldItem() || dropHeldItem();
}

bool ScriptedPlayer::chooseShopLine(std::string_view text)
{
    // One press for each possible line is enough to go round the page, so a text that is not
    // offered ends in giveUp.
    for (int keys = 0; keys < ShopLineCount && IsShopOpen(); keys++) {
        if (shopSelectedLine != NoShopLine && shopLines[shopSelectedLine].text == text) {
            PressKey(VirtualKey::Return);
            return trouble.empty();
        }
        PressKey(VirtualKey::Down);
    }
    return giveUp("was not offered " + std::string(text));
}

bool ScriptedPlayer::trade(std::string_view menuLine, const std::function<bool(const ShopOffer &)> &wanted)
{
    // Noted before the choice changes the page, as the way back below ends at this one.
    const ShopPage menu = shopPage;
    if (!chooseShopLine(menuLine))
        return false;
    bool traded = false;
    if (const Trade *list = TradeOfPage(shopPage)) {
        const ShopOffers offers = list->collect();
        for (size_t place = 0; place < offers.size() && !traded; place++) {
            // The selection moves down in step with place: if the third offer is wanted, the keys
            // are Down, Down, Return. An offer that the shop would not let him confirm is passed
            // over without asking wanted.
            traded = JudgeOffer(*list, offers[place]) == ShopPage::Confirm && wanted(offers[place]);
            PressKey(traded ? VirtualKey::Return : VirtualKey::Down);
        }
    }
    if (traded)
        chooseShopLine("Yes");
    // Runs after a failed trade too, so that the next one can start from the same menu. The page
    // that shows an identified item is left with Return, the others with Escape.
    while (IsShopOpen() && shopPage != menu)
        PressKey(shopPage == ShopPage::IdentifyResult ? VirtualKey::Return : VirtualKey::Escape);
    return traded && trouble.empty();
}

void ScriptedPlayer::takeLeave()
{
    // Repeated because a speech or an inner page may have a shop page behind it.
    while (speechActive || IsShopOpen())
        PressKey(VirtualKey::Escape);
}

} // namespace vrk::test
