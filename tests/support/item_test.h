// The fixture of tests that handle the hero's belongings.
#pragma once

#include <map>
#include <set>
#include <string>

#include "base/text.h"
#include "engine/random.h"
#include "support/game_test.h"
#include "support/stage.h"
#include "world/items/floor_items.h"
#include "world/items/generation.h"
#include "world/items/gold.h"
#include "world/items/inventory.h"
#include "world/items/item_graphic_table.h"
#include "world/items/item_text.h"
#include "world/items/item_totals.h"
#include "world/levels/map.h"

namespace vrk {

// Everything about an item that matters in play, as text that shows where two of them differ.
inline std::string Fingerprint(const ItemInstance &item)
{
    // Every number follows in a fixed order, so equal items give equal text. A field that is
    // missing from this list goes unnoticed when belongings are compared.
    std::string text = Format("%s / %s:", item.name, item.identifiedName);
    for (const int64_t field :
         std::initializer_list<int64_t>{ToInt(item.baseIndex),    item.origin.bits,      item.seed,
                                        ToInt(item.quality),      ToInt(item.graphic),   ToInt(item.equipSlot),
                                        ToInt(item.spell),        item.identified,       item.value,
                                        item.minDamage,           item.maxDamage,        item.armour,
                                        item.specialFlags.bits,   item.charges,          item.maxCharges,
                                        item.durability,          item.maxDurability,    item.damagePercent,
                                        item.toHitPercent,        item.armourPercent,    item.strengthBonus,
                                        item.magicBonus,          item.dexterityBonus,   item.vitalityBonus,
                                        item.fireResist,          item.lightningResist,  item.magicResist,
                                        item.manaBonus,           item.lifeBonus,        item.damageBonus,
                                        item.damageTakenModifier, item.lightRadiusBonus, item.spellLevelBonus,
                                        item.fireHitMax,          item.lightningHitMax,  item.targetArmourReduction,
                                        item.minStrength,         item.minDexterity})
        text += ' ' + std::to_string(field);
    return text;
}

// The helpers work on the local hero of the running game, so StartGame has to come first. Those
// that change what he wears or carries also refresh the totals or the gold that depend on it.
class ItemTest : public GameTest {
protected:
    // Gives an item that lies nowhere yet; the caller wears, packs or drops it. The seed and the
    // requirements are set after the base has been filled in.
    static ItemInstance Plain(ItemBase base)
    {
        ItemInstance item;
        FillItemFromBase(item, base);
        item.seed = NewGoldSeed(myPlayerIndex);
        UpdateItemRequirements(item, myPlayerIndex);
        return item;
    }

    static ItemInstance &Worn(BodySlot slot) { return hero().bodyItems[slot]; }

    // Overwrites whatever the slot held, without moving it to the pack, and then works out the
    // hero's totals again.
    static void Wear(BodySlot slot, const ItemInstance &item)
    {
        Worn(slot) = item;
        UpdatePlayerFromItems(myPlayerIndex, true);
    }

    // Returns its carried-item number.
    static int Pack(const ItemInstance &item)
    {
        EXPECT_TRUE(StowInPack(myPlayerIndex, item));
        // The item may be a pile of gold, so the purse is counted again to agree with the piles.
        hero().gold = CountCarriedGold(myPlayerIndex);
        // A newly stowed item is the last of the list: with three items in the pack its number is
        // FirstInventoryNumber + 2. The number means this item only if the stowing succeeded.
        return FirstInventoryNumber + hero().inventoryCount - 1;
    }

    static void StripHero()
    {
        // Taking index 0 until the count is zero works however the remaining items are renumbered.
        while (hero().inventoryCount > 0)
            RemoveInventoryItem(myPlayerIndex, 0);
        hero().bodyItems = {};
        hero().beltItems = {};
        hero().gold = 0;
        UpdatePlayerFromItems(myPlayerIndex, true);
    }

    static void FillPack()
    {
        // The loop ends only because each stone takes up free cells. The item has to fit a single
        // cell, as the last free ones may lie apart.
        while (CountFreeInventoryCells(myPlayerIndex) > 0)
            Pack(Plain(ItemBase::BloodStone));
    }

    static void FillFloor()
    {
        // Each stone needs a cell near the hero that takes loot, so he must stand where there is
        // enough open floor.
        while (!IsFloorFull()) {
            ItemInstance stone = Plain(ItemBase::BloodStone);
            DropItemRecordOnFloor(stone, FindItemCellNear(hero().cell(), CanCellTakeLoot).value());
        }
    }

    static std::multiset<std::string> Belongings(int player = myPlayerIndex)
    {
        // A multiset ignores the order but counts duplicates: an item that only changes its slot
        // leaves the result equal, while losing one of two identical items does not.
        std::multiset<std::string> prints;
        for (int number = 0; number < CarriedItemNumbers; number++) {
            if (const ItemInstance *item = CarriedItem(player, number))
                prints.insert(Fingerprint(*item));
        }
        return prints;
    }

    // Every item of the pack has one anchor and as many cells as its picture, and the purse equals the piles.
    static testing::AssertionResult IsPackSound()
    {
        // Counts how often each grid entry occurs. The anchor of item `index` is index + 1 and its
        // other cells hold the negative of that: item 2 with a picture of six cells needs one 3
        // and five -3. The count under 0 is not looked at.
        std::map<int, int> cells;
        for (const int entry : hero().inventoryGrid) {
            if (OccupantIndex(entry) >= hero().inventoryCount)
                return testing::AssertionFailure() << "a cell names item " << entry;
            cells[entry]++;
        }
        for (int index = 0; index < hero().inventoryCount; index++) {
            const ItemInstance &item = hero().inventoryItems[index];
            if (item.isEmpty() || cells[index + 1] != 1 || cells[-index - 1] != SizeOf(item.graphic).cells() - 1)
                return testing::AssertionFailure() << item.name << " has the wrong cells";
        }
        if (hero().gold != CountCarriedGold(myPlayerIndex))
            return testing::AssertionFailure()
                   << hero().gold << " gold in piles of " << CountCarriedGold(myPlayerIndex);
        return testing::AssertionSuccess();
    }
};

} // namespace vrk
