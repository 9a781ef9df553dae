/*
 * Treats gold as item records whose value is the amount, and tops up, splits and spends those
 * piles. GiveGold and PayFromPlayerGold change the piles first and then recount the player's total
 * from what is carried. SetGoldAmount and AddToGoldPile leave that total alone, so code that uses
 * them on a carried pile has to recount afterwards.
 */
#include "world/items/gold.h"

#include <algorithm>

#include "engine/random.h"
#include "engine/viewport.h"
#include "world/items/floor_items.h"
#include "world/items/generation.h"
#include "world/items/inventory.h"
#include "world/players/player.h"

namespace vrk {

namespace {

constexpr int LargestSmallPile = 1000;
constexpr int SmallestLargePile = 2500;

bool IsSeedInUse(int player, uint32_t seed)
{
    for (const int index : FloorItemIndices()) {
        if (items[index].seed == seed)
            return true;
    }
    // The player test is part of the loop condition: for anyone but the local player, only the
    // floor is searched.
    for (int number = FirstInventoryNumber; player == myPlayerIndex && number < CarriedItemNumbers; number++) {
        const ItemInstance *item = CarriedItem(player, number);
        if (item != nullptr && item->seed == seed)
            return true;
    }
    return false;
}

// Among the carried-item numbers first..end - 1: the first pile that is not full, else the first full one, else -1.
int FindPileToSpend(int player, int first, int end)
{
    int fullPile = -1;
    for (int number = first; number < end; number++) {
        const ItemInstance *item = CarriedItem(player, number);
        if (item == nullptr || !item->isGold())
            continue;
        // Spending broken piles before full ones empties cells sooner.
        if (item->value < MaxGoldPerPile)
            return number;
        if (fullPile < 0)
            fullPile = number;
    }
    return fullPile;
}

} // namespace

void SetGoldAmount(ItemInstance &pile, int amount)
{
    pile.value = amount;
    // Up to 1000 is small, 1001 to 2499 medium, and 2500 or more large.
    pile.graphic = amount >= SmallestLargePile ? ItemGraphic::GoldLarge
                   : amount > LargestSmallPile ? ItemGraphic::GoldMedium
                                               : ItemGraphic::GoldSmall;
}

ItemInstance MakeGoldPile(int amount, uint32_t seed)
{
    ItemInstance pile;
    // Replaces the whole record, so the other fields are set after it.
    FillItemFromBase(pile, ItemBase::Gold);
    pile.seed = seed;
    pile.requirementsMet = true;
    SetGoldAmount(pile, amount);
    return pile;
}

uint32_t NewGoldSeed(int player)
{
    uint32_t seed = 0;
    do {
        seed = NextSeed();
    } while (IsSeedInUse(player, seed));
    return seed;
}

int CountCarriedGold(int player)
{
    int gold = 0;
    for (int number = FirstInventoryNumber; number < CarriedItemNumbers; number++) {
        const ItemInstance *item = CarriedItem(player, number);
        if (item != nullptr && item->isGold())
            gold += item->value;
    }
    return gold;
}

int AddToGoldPile(ItemInstance &pile, int amount)
{
    // With room for 300, an amount of 1000 adds 300 and returns 700.
    const int added = std::min(amount, MaxGoldPerPile - pile.value);
    SetGoldAmount(pile, pile.value + added);
    return amount - added;
}

bool PutGoldPileInInventory(int player, int amount)
{
    // Free cells are counted first, so that a full pack draws no seed from the random stream.
    if (CountFreeInventoryCells(player) == 0 || !StowInFirstGap(player, MakeGoldPile(amount, NewGoldSeed(player))))
        return false;
    players[player].gold = CountCarriedGold(player);
    return true;
}

int RoomForGold(int player, int freedCells)
{
    // Each free cell counts as a whole pile; the loop then adds what the present piles lack.
    int room = (CountFreeInventoryCells(player) + freedCells) * MaxGoldPerPile;
    for (const ItemInstance &item : PackItems(player)) {
        if (item.isGold())
            room += MaxGoldPerPile - item.value;
    }
    return room;
}

void GiveGold(int player, int amount)
{
    for (ItemInstance &item : PackItems(player)) {
        if (item.isGold())
            amount = AddToGoldPile(item, amount);
    }
    // One full pile's worth plus 200 makes a full pile and one of 200. The last step may take the
    // amount below 0, which also ends the loop.
    for (; amount > 0; amount -= MaxGoldPerPile)
        PutGoldPileInInventory(player, std::min(amount, MaxGoldPerPile));
    players[player].gold = CountCarriedGold(player);
}

void PayFromPlayerGold(int player, int price)
{
    // Each round searches anew, because removing an emptied pile from the pack moves the last item
    // to its index. A price of 300, against a pile of 200 and a full one, takes the 200 first and
    // then 100 from the full pile.
    while (price > 0) {
        int number = FindPileToSpend(player, FirstBeltNumber, CarriedItemNumbers);
        if (number >= 0)
            fullRedraw = true;
        else
            number = FindPileToSpend(player, FirstInventoryNumber, FirstBeltNumber);
        if (number < 0)
            break;
        ItemInstance &pile = *CarriedItem(player, number);
        const int taken = std::min(price, pile.value);
        price -= taken;
        SetGoldAmount(pile, pile.value - taken);
        if (pile.value == 0)
            RemoveCarriedItem(player, number);
    }
    // Also right if the piles ran out before the price was met.
    players[player].gold = CountCarriedGold(player);
}

} // namespace vrk
