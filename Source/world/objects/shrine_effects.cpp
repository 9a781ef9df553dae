/*
 * Changes a player's attributes, spells and items in place, through the global `players` array.
 * Most effects are a walk over the carried or worn items, or a capped change to one number. Where
 * chance decides, the draws come from the shared random stream, so the caller seeds it first and
 * the order of draws is part of the result. Life and mana exist as a total and a base value, and
 * both are changed together.
 */
#include "world/objects/shrine_effects.h"

#include "engine/random.h"
#include "world/items/generation.h"
#include "world/items/gold.h"
#include "world/items/inventory.h"
#include "world/levels/level.h"
#include "world/levels/map.h"
#include "world/missiles/missile.h"
#include "world/players/player.h"

#include <algorithm>

namespace vrk {
namespace {

// The carried-item numbers from `first` up to, but not including, `end`.
template <class Action> void ForEachItem(int player, int first, int end, Action action)
{
    for (int number = first; number < end; number++) {
        if (ItemInstance *item = CarriedItem(player, number))
            action(*item);
    }
}

// Goes through the belt as well. `ForEachItemOffTheBelt` stops at `FirstBeltNumber`, which relies
// on the belt having the last numbers.
template <class Action> void ForEachCarriedItem(int player, Action action)
{
    ForEachItem(player, 0, CarriedItemNumbers, action);
}

template <class Action> void ForEachItemOffTheBelt(int player, Action action)
{
    ForEachItem(player, 0, FirstBeltNumber, action);
}

// Depends on the order of `ItemKind`: a kind added between `Sword` and `Mace` counts as a weapon.
// `Staff` needs its own test because it is not in that range.
bool IsWeapon(const ItemInstance &item)
{
    return (item.kind >= ItemKind::Sword && item.kind <= ItemKind::Mace) || item.kind == ItemKind::Staff;
}

bool IsArmour(const ItemInstance &item)
{
    return item.kind >= ItemKind::Shield && item.kind <= ItemKind::Plate;
}

bool WearsOut(const ItemInstance &item)
{
    return !item.isEmpty() && item.maxDurability != 0 && !item.isIndestructible();
}

// The maximum changes first because it caps the current value. It stays at 1 or more, which also
// keeps the second clamp's range valid. With -20, an item at 15 of 30 ends at 1 of 10; with 10 it
// ends at 25 of 40.
void ChangeDurability(ItemInstance &item, int amount)
{
    item.maxDurability = std::clamp(item.maxDurability + amount, 1, IndestructibleDurability - 1);
    item.durability = std::clamp(item.durability + amount, 1, item.maxDurability);
}

void ChangeSpellLevel(Player &player, SpellId spell, int amount)
{
    player.spellLevels[spell] = static_cast<int8_t>(std::clamp(player.spellLevels[spell] + amount, 0, MaxSpellLevel));
}

// What items add is all that stays once less than a point would be left.
void PayToll(int32_t &total, int32_t &base, int toll)
{
    const int paid = total - toll < OnePoint ? base : toll;
    total -= paid;
    base -= paid;
}

void CastAt(int player, Point target, MissileId missile)
{
    CreateMissile(players[player].cell(), target, players[player].direction, missile, CasterKind::Shrine, player, 0,
                  2 * ToInt(levelType));
}

} // namespace

// A gain of 5 adds 2 points overall, as three attributes lose 1 each; a gain of 1 costs 2 overall.
void FavourOneAttribute(int player, int gain)
{
    const auto favoured = static_cast<Attribute>(RandomBelow(ToInt(Attribute::Count)));
    for (const Attribute attribute : EnumValues<Attribute>())
        ModifyPlrAttribute(player, attribute, attribute == favoured ? gain : -1);
    CheckStats(player);
}

void FillMana(int player)
{
    players[player].mana = players[player].maxMana;
    players[player].baseMana = players[player].baseMaxMana;
}

void FillLifeAndMana(int player)
{
    players[player].hitPoints = players[player].maxHitPoints;
    players[player].baseHitPoints = players[player].baseMaxHitPoints;
    FillMana(player);
}

// Each known spell gains a level, then one of them loses two, so the loser usually ends one lower:
// 3 becomes 4, then 2. The limits can alter this: level 0 becomes 1, then 0 again. With one known
// spell or none, nothing changes.
void RaiseAllSpellsButOne(int player)
{
    constexpr int SpellChoices = 37;

    Player &hero = players[player];
    const auto isKnown = [&](SpellId spell) { return HasSpell(hero.memorisedSpells, spell); };
    constexpr auto AllSpells = EnumValues<SpellId>();
    if (std::count_if(AllSpells.begin(), AllSpells.end(), isKnown) <= 1)
        return;
    for (const SpellId spell : AllSpells) {
        if (isKnown(spell))
            ChangeSpellLevel(hero, spell, 1);
    }
    SpellId loser;
    do {
        loser = static_cast<SpellId>(RandomBelow(SpellChoices) + 1);
    } while (!isKnown(loser));
    ChangeSpellLevel(hero, loser, -2);
}

void TeachSpellForMana(int player, SpellId spell)
{
    Player &hero = players[player];
    hero.memorisedSpells |= SpellBit(spell);
    ChangeSpellLevel(hero, spell, 2);

    // The toll is worked out once, before the maximum shrinks, so current and maximum mana are
    // charged the same amount.
    const int toll = hero.baseMaxMana / 10;
    PayToll(hero.mana, hero.baseMana, toll);
    PayToll(hero.maxMana, hero.baseMaxMana, toll);
}

void CastShrineSpell(int player, MissileId missile)
{
    CastAt(player, players[player].cell(), missile);
}

void TeleportAnywhere(int player)
{
    // Phasing picks a cell of its own, but from the stream as these draws leave it.
    Point target;
    // Gives up after `MapSize * MapSize + 1` tries, so a crowded map cannot hang the game. The
    // last cell drawn is then used even if it is occupied.
    for (int tried = 0; tried <= MapSize * MapSize; tried++) {
        target.x = RandomBelow(MapSize);
        target.y = RandomBelow(MapSize);
        if (!IsCellSolid(target) && objectMap[target] == 0 && monsterMap[target] == 0)
            break;
    }
    CastAt(player, target, MissileId::Phasing);
}

void ToughenAllButOneItem(int player)
{
    auto &worn = players[player].bodyItems;
    // Without this test the search for a loser below would never end when nothing worn can wear
    // out.
    if (std::none_of(worn.begin(), worn.end(), WearsOut))
        return;
    for (ItemInstance &item : worn) {
        if (WearsOut(item))
            ChangeDurability(item, 10);
    }
    BodySlot loser;
    do {
        loser = static_cast<BodySlot>(RandomBelow(worn.size()));
    } while (!WearsOut(worn[loser]));
    // The loser already gained 10, so it ends 10 below its old maximum: 30 becomes 40, then 20.
    ChangeDurability(worn[loser], -20);
}

void TradeDamageForArmour(int player)
{
    ForEachItemOffTheBelt(player, [](ItemInstance &item) {
        if (IsArmour(item))
            item.armour += 2;
        // The upper bound never drops below the lower one: 3-8 becomes 3-7, but 4-4 stays as it
        // is.
        if (IsWeapon(item))
            item.maxDamage = std::max(item.maxDamage - 1, item.minDamage);
    });
}

void SharpenWeapons(int player)
{
    ForEachItemOffTheBelt(player, [](ItemInstance &item) {
        if (IsWeapon(item))
            item.maxDamage++;
    });
}

void RechargeStaves(int player)
{
    ForEachCarriedItem(player, [](ItemInstance &item) {
        if (item.kind == ItemKind::Staff)
            item.charges = item.maxCharges;
    });
}

void RepairItems(int player)
{
    ForEachCarriedItem(player, [](ItemInstance &item) { item.durability = item.maxDurability; });
}

void IdentifyItems(int player)
{
    ForEachCarriedItem(player, [](ItemInstance &item) {
        if (item.quality != ItemQuality::Normal)
            item.identified = true;
    });
}

void TurnPotionsToRejuvenation(int player)
{
    // Starts at the inventory and runs on through the belt, leaving out the numbers before
    // `FirstInventoryNumber`.
    ForEachItem(player, FirstInventoryNumber, CarriedItemNumbers, [](ItemInstance &item) {
        const bool small = item.useId == ItemUseId::Healing || item.useId == ItemUseId::Mana;
        const bool full = item.useId == ItemUseId::FullHealing || item.useId == ItemUseId::FullMana;
        if (item.kind != ItemKind::Misc || !(small || full))
            return;
        FillItemFromBase(item, full ? ItemBase::FullRejuvenationPotion : ItemBase::RejuvenationPotion);
        // One seed is drawn for each potion changed, so the order of the walk decides which potion
        // gets which seed.
        item.seed = NextSeed();
        item.requirementsMet = true;
    });
}

void FillPackWithGold(int player)
{
    const int depth = ToInt(levelType);
    for (int cell = 0; cell < InventoryCells; cell++) {
        if (players[player].inventoryGrid[cell] != 0)
            continue;
        // With a depth of 2 this gives 10 to 29 gold. The amount is drawn in a statement of its
        // own, since C++ does not fix the order in which the arguments of one call are evaluated.
        const int amount = 5 * depth + RandomBelow(10 * depth);
        TryPlaceItem(player, MakeGoldPile(amount, NextSeed()), cell);
    }
    // Counted afresh after all the piles are placed, so that the stored sum matches what is
    // carried.
    players[player].gold = CountCarriedGold(player);
}

} // namespace vrk
