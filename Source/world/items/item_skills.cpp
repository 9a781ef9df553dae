/*
 * Identifies, repairs or recharges an item that a player carries, found by player index and
 * carried-item number and changed in place. Repair and recharge trade maximum for current value in
 * rounds. A repair that wears the maximum down to nothing takes the item away from the player.
 */
#include "world/items/item_skills.h"

#include <algorithm>

#include "engine/random.h"
#include "world/items/inventory.h"
#include "world/missiles/spells.h"
#include "world/players/player.h"
#include "world/sounds/sounds.h"

namespace vrk {
namespace {

// False when nothing is left of the item.
bool Repair(ItemInstance &item, int level)
{
    constexpr int WearDivisorBase = 9;
    if (item.durability == item.maxDurability)
        return true;
    if (item.maxDurability <= 0)
        return false;

    int gain = 0;
    do {
        gain += level + RandomBelow(level);
        // At least 1 is lost each round, so the loop ends even where the division gives 0. At
        // level 1, with gains of 1, 5/20 becomes 12/12 after seven rounds.
        item.maxDurability -= std::max(item.maxDurability / (level + WearDivisorBase), 1);
        if (item.maxDurability == 0)
            return false;
    } while (item.durability + gain < item.maxDurability);
    item.durability = std::min(item.durability + gain, item.maxDurability);
    return true;
}

void Recharge(ItemInstance &staff, int step)
{
    // With a step of 3, 2/10 becomes 5/9 and then 8/8.
    while (staff.charges != staff.maxCharges && --staff.maxCharges > 0)
        staff.charges = std::min(staff.charges + step, staff.maxCharges);
}

} // namespace

void IdentifyCarriedItem(int player, int number)
{
    CarriedItem(player, number)->identified = true;
}

void RepairCarriedItem(int player, int number)
{
    PlaySoundEffectAt(Sfx::Repair, players[player].cell());
    ItemInstance &item = *CarriedItem(player, number);
    if (Repair(item, players[player].charLevel))
        return;
    if (number < FirstInventoryNumber)
        item.clear();
    else
        RemoveCarriedItem(player, number);
}

void RechargeCarriedItem(int player, int number)
{
    ItemInstance &item = *CarriedItem(player, number);
    if (item.kind != ItemKind::Staff || !IsSpell(item.spell))
        return;
    const int divisor = spellDefs[item.spell].staffLevel;
    // Level 20 and a staffLevel of 5 give a step of 1 to 4.
    Recharge(item, RandomBelow(divisor > 0 ? players[player].charLevel / divisor : 0) + 1);
}

} // namespace vrk
