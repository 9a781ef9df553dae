/*
 * Builds a new hero in a player's record: class and name first, then attributes, class kit,
 * potions and gold, and last the totals that follow from the items. The order matters, because the
 * later steps look up their tables by the class and the totals must see the finished equipment.
 * The random stream is seeded from the clock before any item is made, since each item draws its
 * seed from it.
 */
#include "saves/new_hero.h"

#include "base/text.h"
#include "engine/random.h"
#include "port/clock.h"
#include "world/items/generation.h"
#include "world/items/gold.h"
#include "world/items/inventory.h"
#include "world/items/item_totals.h"
#include "world/players/player.h"

namespace vrk {
namespace {

constexpr int StartingGold = 100;
// The first cell of the bottom row, as cells are counted row by row. The pile goes there, away
// from the club that a Warrior gets at cell 0.
constexpr int StartingGoldCell = (InventoryRows - 1) * InventoryColumns;
constexpr int StartingFireboltLevel = 2;

ItemInstance StartingItem(ItemBase base)
{
    ItemInstance item;
    FillItemFromBase(item, base);
    item.seed = static_cast<uint32_t>(NextSeed());
    return item;
}

void GiveBody(Player &hero)
{
    const ClassStartValues &start = classStartValues[hero.heroClass];
    // Current and base values start equal; the items are counted in later by
    // `UpdatePlayerFromItems`.
    for (const Attribute attribute : EnumValues<Attribute>())
        hero.attribute(attribute) = hero.baseAttribute(attribute) = classStartStats[hero.heroClass][attribute];
    hero.hitPoints = hero.maxHitPoints = hero.baseHitPoints = hero.baseMaxHitPoints = start.hitPoints;
    hero.mana = hero.maxMana = hero.baseMana = hero.baseMaxMana = start.mana;
    hero.baseBlockChance = start.baseBlockChance;
    hero.charLevel = 1;
    hero.reserved2 = 1;
    // Uses the level set just above, so this is entry 1 of the table.
    hero.nextLevelExperience = experienceTable[hero.charLevel];
}

void GiveClassKit(int player)
{
    Player &hero = players[player];
    switch (hero.heroClass) {
    case HeroClass::Warrior:
        hero.bodyItems[BodySlot::LeftHand] = StartingItem(ItemBase::WarriorSword);
        hero.bodyItems[BodySlot::RightHand] = StartingItem(ItemBase::WarriorBuckler);
        TryPlaceItem(player, StartingItem(ItemBase::WarriorClub), 0);
        break;
    case HeroClass::Rogue:
        hero.bodyItems[BodySlot::LeftHand] = StartingItem(ItemBase::RogueBow);
        break;
    default:
        hero.bodyItems[BodySlot::LeftHand] = StartingItem(ItemBase::SorcererStaff);
        hero.memorisedSpells = SpellBit(SpellId::Firebolt);
        hero.spellLevels[SpellId::Firebolt] = StartingFireboltLevel;
        break;
    }
}

void GiveProvisions(int player)
{
    Player &hero = players[player];
    const ItemBase potion = hero.heroClass == HeroClass::Sorcerer ? ItemBase::ManaPotion : ItemBase::HealingPotion;
    hero.beltItems[0] = StartingItem(potion);
    hero.beltItems[1] = StartingItem(potion);
    TryPlaceItem(player, MakeGoldPile(StartingGold, static_cast<uint32_t>(NextSeed())), StartingGoldCell);
    // The total is kept apart from the piles that make it up, so it has to be set to match the
    // pile just placed.
    hero.gold = StartingGold;
}

} // namespace

void SetUpNewHero(int player, HeroClass heroClass, std::string_view name)
{
    Player &hero = players[player];
    // Clearing comes first: the pack must be empty before items are placed in it, and fields not
    // set below start at their defaults.
    hero = {};
    hero.heroClass = heroClass;
    CopyText(hero.name, name);

    SetSeed(GetTicks());
    GiveBody(hero);
    GiveClassKit(player);
    GiveProvisions(player);
    UpdatePlayerFromItems(player, false);
    SetSeed(0);
}

} // namespace vrk
