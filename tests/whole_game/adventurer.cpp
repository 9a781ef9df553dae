/*
 * Plays the game as a hero with no help, through the ScriptedPlayer it owns. clearLevel is the
 * core: it fights until a level is done, breaks off to loot or retreat, and goes through goHome
 * and goDownTo when supplies run out. The free functions above the class judge items by the hero's
 * present state, so their answers change as he levels up and puts on gear. goShopping depends on
 * its order: finds are identified and worn before the smith buys the rest. Trouble noted in the
 * player ends the long loops.
 */
#include "whole_game/adventurer.h"

#include <algorithm>
#include <optional>

#include "net/send.h"
#include "support/main_quest.h"
#include "world/items/inventory.h"
#include "world/items/item_use.h"
#include "world/levels/map.h"
#include "world/levels/portals.h"
#include "world/levels/triggers.h"
#include "world/players/player.h"
#include "world/running_game.h"

namespace vrk::test {
namespace {

using enum ItemUseId;

constexpr int MaxTripsPerLevel = 25;
constexpr int Nearby = 8; // cells
constexpr int LootingRange = 15;

// In gold.
constexpr int PriceOfSomePotions = 100;
constexpr int PriceOfRepairs = 500;
constexpr int ValueWorthIdentifying = 1000;
constexpr int PlentyOfGold = 1500;

// The character levels from which he buys these.
constexpr int LevelForPortals = 4;
constexpr int LevelForFullMana = 8;
constexpr int LevelForFullHealing = 12;

// The number of potions to carry of a kind: 6 at character level 1, 11 at level 10, and no more
// than 16 from level 20 on.
int PotionStock()
{
    return std::min(6 + MyPlayer().charLevel / 2, 16);
}

template <class Test> int CountCarriedIf(Test test)
{
    int count = 0;
    for (int number = FirstInventoryNumber; number < CarriedItemNumbers; number++) {
        const ItemInstance *item = CarriedItem(myPlayerIndex, number);
        count += item != nullptr && test(*item);
    }
    return count;
}

bool Heals(const ItemInstance &item)
{
    return item.useId == Healing || item.useId == FullHealing || item.useId == Rejuvenation
           || item.useId == FullRejuvenation;
}

bool RestoresMana(const ItemInstance &item)
{
    return item.useId == Mana || item.useId == FullMana;
}

bool IsPortalScroll(const ItemInstance &item)
{
    return item.isScroll() && item.spell == SpellId::TownPortal;
}

bool IsSorcerer()
{
    return MyPlayer().heroClass == HeroClass::Sorcerer;
}

bool IsUsefulBook(const ItemInstance &item)
{
    return item.useId == Book && item.requirementsMet && IsSorcerer() && IsUsedInFights(item.spell);
}

bool IsElixir(const ItemInstance &item)
{
    return item.useId == StrengthElixir || item.useId == MagicElixir || item.useId == DexterityElixir
           || item.useId == VitalityElixir;
}

bool IsGear(const ItemInstance &item)
{
    return item.equipSlot != EquipSlotKind::None && item.equipSlot != EquipSlotKind::NotWearable;
}

// The limit is a quarter of the full durability but at most 4: an item with 40 counts as worn out
// at 4, one with 10 at 2. Items with no durability are left out, or their 0 would send him home
// for repairs again and again.
bool IsWornOut(const ItemInstance &item)
{
    return !item.isEmpty() && !item.isIndestructible() && item.maxDurability > 0
           && item.durability <= std::min(item.maxDurability / 4, 4);
}

// What an item is worth to him, in points of armour.
int Merit(const ItemInstance &item)
{
    if (item.isEmpty())
        return 0;
    // This is twice the average damage, so that no half is lost. A weapon of 2 to 6 with 50% more
    // damage and a bonus of 1 gives 8 * 150 / 100 + 2 = 14, which counts 4 * 14 = 56 for anyone
    // but a sorcerer. A sorcerer's offence leaves damage out.
    const int damage = (item.minDamage + item.maxDamage) * (100 + item.damagePercent) / 100 + 2 * item.damageBonus;
    const int offence = IsSorcerer() ? 2 * item.magicBonus + item.manaBonus / OnePoint + 30 * item.spellLevelBonus
                                     : 4 * damage + item.toHitPercent / 2 + item.strengthBonus / 2;
    // Life and mana bonuses are stored in units of 1/OnePoint and are scaled down first. The
    // damage taken modifier is subtracted, so a negative one raises the merit.
    return offence + item.armour * (100 + item.armourPercent) / 100 + item.dexterityBonus / 2 + item.vitalityBonus / 2
           + item.lifeBonus / OnePoint / 3 + (item.fireResist + item.lightningResist + item.magicResist) / 4
           - 4 * item.damageTakenModifier;
}

// A rogue keeps to bows, a sorcerer to staves, and a warrior to weapons that leave a hand for the shield.
std::optional<BodySlot> SlotFor(const ItemInstance &item)
{
    const Player &hero = MyPlayer();
    switch (item.equipSlot) {
    case EquipSlotKind::Head:
        return BodySlot::Head;
    case EquipSlotKind::Body:
        return BodySlot::Chest;
    case EquipSlotKind::Amulet:
        return BodySlot::Amulet;
    case EquipSlotKind::Ring:
        // A new ring is measured against the weaker of the two worn. An empty finger has merit 0,
        // and a tie goes to the left hand.
        return Merit(hero.bodyItems[BodySlot::LeftRing]) <= Merit(hero.bodyItems[BodySlot::RightRing])
                   ? BodySlot::LeftRing
                   : BodySlot::RightRing;
    case EquipSlotKind::OneHand:
        if (hero.heroClass == HeroClass::Warrior)
            return item.kind == ItemKind::Shield ? BodySlot::RightHand : BodySlot::LeftHand;
        return std::nullopt;
    // Two-handed items land here together with those that cannot be worn. Only a staff for a
    // sorcerer or a bow for a rogue gets a slot.
    default:
        if (hero.heroClass != HeroClass::Warrior && item.kind == (IsSorcerer() ? ItemKind::Staff : ItemKind::Bow))
            return BodySlot::LeftHand;
        return std::nullopt;
    }
}

// How much better the item is than what he wears in its slot. It is 0 for what he cannot or should
// not wear and negative for a worse item, so callers ask for more than 0. A result above 0 also
// proves that SlotFor has a slot.
int Gain(const ItemInstance &item)
{
    const std::optional<BodySlot> slot = SlotFor(item);
    if (!slot || !item.requirementsMet
        || item.specialFlags.hasAny({ItemSpecialFlag::NoMana, ItemSpecialFlag::DrainLife}))
        return 0;
    return Merit(item) - Merit(MyPlayer().bodyItems[*slot]);
}

bool IsUniqueOrOfItsPack(const Monster &monster)
{
    return monster.isUnique()
           || (monster.leaderRelation == LeaderRelation::Following && monsters[monster.leader].isUnique());
}

bool IsFoeNear(int distance)
{
    for (const int index : ActiveMonsters()) {
        const Monster &monster = monsters[index];
        if (IsFoe(monster) && monster.activity > 0 && CellDistance(monster.cell(), MyPlayer().cell()) <= distance)
            return true;
    }
    return false;
}

} // namespace

Adventurer::Adventurer(Outfit outfit) : usesLoot_(outfit == Outfit::BestHeCanGet)
{
    player.ticksPerFrame = 0;
}

// The Butcher is for a hero who comes back later; and once a level has beaten him, so are its uniques and their packs.
bool Adventurer::isWorthHunting(const Monster &monster) const
{
    return monster.kind() != MonsterKind::Butcher && (hesitation == 0 || !IsUniqueOrOfItsPack(monster));
}

bool Adventurer::mustRetreat() const
{
    const Player &hero = MyPlayer();
    // The reserve grows with him: at character level 10 two potions are not counted, so three
    // carried leave one to spare.
    const int sparePotions = CountCarriedIf(Heals) - hero.charLevel / 5;
    const bool isHurt = hero.hitPoints < hero.maxHitPoints * 3 / 5;
    // With no potions to spare but in good health and short of gold he fights on, since a trip
    // home would buy him little.
    if (sparePotions <= 0 && (isHurt || hero.gold >= PlentyOfGold))
        return true;
    if (IsSorcerer() && hero.gold >= PriceOfSomePotions && CountCarriedIf(RestoresMana) == 0
        && hero.mana < hero.maxMana / 2)
        return true;

    // These can wait for a quiet moment.
    const bool runsLow = sparePotions <= 1 && hero.gold >= PlentyOfGold;
    // He must have more gold than PriceOfRepairs; otherwise worn gear that he cannot afford to
    // mend would keep sending him home.
    const bool needsRepair =
        hero.gold > PriceOfRepairs && std::any_of(hero.bodyItems.begin(), hero.bodyItems.end(), IsWornOut);
    return (runsLow || needsRepair) && !IsFoeNear(Nearby);
}

bool Adventurer::wants(const ItemInstance &item) const
{
    if (item.isGold() || Heals(item) || (IsSorcerer() && RestoresMana(item)))
        return true;
    constexpr int CellsKeptFree = 8;
    // Gold and potions are taken whatever the room, but loot only while more than 8 cells are
    // free. On levels 1 to 3 even plain gear that is no gain is picked up, and sellLoot turns it
    // into gold.
    return usesLoot_ && CountFreeInventoryCells(myPlayerIndex) > CellsKeptFree
           && (IsPortalScroll(item) || item.useId == Book || IsElixir(item)
               || (IsGear(item) && (item.quality != ItemQuality::Normal || Gain(item) > 0 || currentLevel < 4)));
}

bool Adventurer::clearLevel()
{
    constexpr int TicksBetweenLooting = 200;
    const int level = currentLevel;
    const int tripsBefore = tripsToTown;
    // Each round fights, spends points, loots and, if need be, shops. The level counts as cleared
    // only when killAll succeeds and openTheWay finds nothing more to open, because an opened wall
    // may let him reach more monsters.
    for (bool cleared = false; !cleared && player.trouble.empty() && gameLoopRunning;) {
        const int start = player.ticksPlayed;
        player.breaksOff = [&] {
            // Besides a retreat, a fight of more than 200 ticks is broken off once no foe is
            // within 8 cells, so that loot is gathered along the way and not only at the end.
            return mustRetreat() || (player.ticksPlayed - start > TicksBetweenLooting && !IsFoeNear(Nearby));
        };
        cleared = player.killAll([this](const Monster &monster) { return isWorthHunting(monster); }) && !openTheWay();
        // Looting uses a closer limit, 4 cells, so that distant foes do not keep him from picking
        // things up. Replacing the first condition here also matters because it refers to start,
        // which ends with this round.
        player.breaksOff = [&] { return mustRetreat() || IsFoeNear(Nearby / 2); };
        spendStatPoints();
        gatherLoot();
        // The trip home must run without a condition: mustRetreat is still true on the way and
        // would break it off.
        player.breaksOff = nullptr;
        if (tripsToTown - tripsBefore > MaxTripsPerLevel)
            player.giveUp("kept running home");
        // The need is tested again after looting, since potions just found may have made the trip
        // needless.
        if (mustRetreat() && gameLoopRunning && goHome())
            goDownTo(level);
    }
    return player.trouble.empty();
}

// Uses one of the things that open walls on the way down. False if none is left within reach.
bool Adventurer::openTheWay()
{
    for (const int index : ActiveObjects()) {
        DungeonObject &object = objects[index];
        // A tome counts as unread until it shows its read frame. Only one thing is operated per
        // call, and clearLevel then hunts again before the next.
        const bool isUnread = object.kind == ObjectKind::SteelTome && object.animFrame != object.readFrame();
        if ((isUnread || (currentLevel == FinalLevel && IsLever(object) && object.isSelectable()))
            && player.canReach(object.cell())) {
            player.operate(&object);
            return true;
        }
    }
    return false;
}

void Adventurer::gatherLoot()
{
    const auto isInSight = [](Point cell) { return cellFlags[cell].has(CellFlag::Visible); };
    // Containers are opened before anything is picked up, so that what falls out of them can be
    // taken in the same pass.
    player.operateAll([&](const DungeonObject &object) {
        using enum ObjectKind;
        const bool holdsLoot = object.kind == SmallChest || object.kind == MediumChest || object.kind == LargeChest
                               || object.kind == SkeletonTome || object.kind == BookcaseLeft
                               || object.kind == BookcaseRight || object.kind == ArmourStand
                               || object.kind == WeaponRack;
        return holdsLoot && isInSight(object.cell());
    });
    // What monsters dropped, and gold, may lie out of sight, as after a fight round a corner.
    // Other items must be visible, and all must be within 15 cells.
    player.pickUpAll([&](const ItemInstance &item) {
        return wants(item) && CellDistance(item.cell(), MyPlayer().cell()) < LootingRange
               && (isInSight(item.cell()) || item.origin.has(OriginFlag::Monster) || item.isGold());
    });
}

void Adventurer::goToTown()
{
    player.fleeing = true;
    // From level 1 the stairs already lead to town, so no portal is spent there. If none can be
    // opened, the loop below climbs level by level, or takes a direct way up where the level has
    // one.
    if (currentLevel > 1 && player.openTownPortal())
        player.takeTownPortal();
    while (!IsInTown() && player.trouble.empty()) {
        const bool hasShortcut = std::any_of(TownWarps.begin(), TownWarps.end(),
                                             [](const TownWarp &warp) { return warp.level == currentLevel; });
        player.takeStairs(hasShortcut ? MessageId::TownShortcutUp : MessageId::PreviousLevel);
    }
    player.fleeing = false;
}

bool Adventurer::goHome()
{
    tripsToTown++;
    goToTown();
    goShopping();
    // A plain hero returns true without saving; for one who uses loot the result is that of the
    // save.
    return !usesLoot_ || player.save();
}

bool Adventurer::goDownTo(int level)
{
    if (IsInTown() && townPortals[myPlayerIndex].open && hesitation == 0)
        player.takeTownPortal();
    // The deepest open way that does not go below the wanted level is tried first. Once it is
    // taken he is no longer in town, and the others are skipped. The index turns the reverse
    // iterator back into a position: with three ways the first one tried is 3 - 0 - 1 = 2.
    for (auto warp = TownWarps.rbegin(); warp != TownWarps.rend(); warp++) {
        if (IsInTown() && warp->level <= level && townWarpOpen[TownWarps.rend() - warp - 1])
            player.takeStairs(MessageId::TownShortcutDown, warp->level);
    }
    // The wait grows with each failed try: 0, 1, 4, 9 ticks and so on, so that a retry does not
    // repeat the last one exactly.
    return player.travelTo(level) && player.wait(hesitation * hesitation);
}

void Adventurer::spendStatPoints()
{
    using enum Attribute;
    constexpr EnumArray<HeroClass, std::array<Attribute, 5>> Plans = {{{
        {Strength, Strength, Dexterity, Dexterity, Vitality},
        {Dexterity, Dexterity, Dexterity, Strength, Vitality},
        {Magic, Magic, Magic, Vitality, Vitality},
    }}};
    constexpr EnumArray<Attribute, CommandId> Raise = {CommandId::CmdRaiseStrength, CommandId::CmdRaiseMagic,
                                                       CommandId::CmdRaiseDexterity, CommandId::CmdRaiseVitality};
    Player &hero = MyPlayer();
    // As the character panel's buttons do it.
    for (; hero.statPoints > 0 && player.trouble.empty(); hero.statPoints--) {
        // The points left choose the entry, so the plan is read backwards: five points on the
        // first row give Strength, Vitality, Dexterity, Dexterity, Strength.
        Attribute attribute = Plans[hero.heroClass][hero.statPoints % 5];
        // An attribute at its maximum passes the point on. With Magic full it goes to Vitality,
        // then to Strength if that is full too, and at last to Dexterity, which is not tested.
        for (const Attribute other : {Vitality, Strength, Dexterity}) {
            if (hero.baseAttribute(attribute) >= classMaxStats[hero.heroClass][attribute])
                attribute = other;
        }
        SendCommandParam(Raise[attribute], 1);
    }
}

// Wears what is better, and reads and drinks what does him lasting good.
void Adventurer::sortPack()
{
    // Reading and equipping change the pack during the loop. The count is read once, at the start,
    // so a number may have nothing behind it by the time it is reached, hence the null tests.
    for (int index = MyPlayer().inventoryCount - 1; index >= 0; index--) {
        const ItemInstance *item = CarriedItem(myPlayerIndex, FirstInventoryNumber + index);
        if (item != nullptr && IsUsefulBook(*item))
            UseCarriedItem(myPlayerIndex, FirstInventoryNumber + index);
        else if (item != nullptr && Gain(*item) > 0)
            player.equip(FirstInventoryNumber + index, *SlotFor(*item));
    }
    for (const ItemUseId elixir : {StrengthElixir, MagicElixir, DexterityElixir, VitalityElixir}) {
        while (player.use(elixir)) {
        }
    }
}

void Adventurer::enterShop(TownNpcKind keeper)
{
    while (player.visit(keeper) && !IsShopOpen()) // Quests come before business.
        player.takeLeave();
}

void Adventurer::sellLoot()
{
    // Sells every piece of gear and every book on offer, even useful ones, so sortPack must have
    // run before.
    while (usesLoot_ && player.trade("Sell items", [](const ShopOffer &offer) {
        return IsGear(offer.item) || offer.item.useId == Book;
    })) {
    }
}

void Adventurer::buyPotions(ItemUseId potion, int count, int goldToKeep)
{
    // Potions of every strength count towards the stock, so a second call for the plain kind only
    // fills what the stronger kind left short.
    const auto isSuch = potion == Healing || potion == FullHealing ? Heals : RestoresMana;
    while (CountCarriedIf(isSuch) < count && player.trade("Buy items", [&](const ShopOffer &offer) {
        return offer.item.useId == potion && MyPlayer().gold - offer.price >= goldToKeep;
    })) {
    }
}

void Adventurer::buyGear()
{
    // At character level 6 a sorcerer keeps 400 * 6 / 2 = 1200 gold and the others 450.
    const int goldForPotions = (IsSorcerer() ? 400 : 150) * MyPlayer().charLevel / 2;
    // Big improvements are bought first, so that small ones do not use up the gold.
    for (const int leastGain : {30, 10, 3}) {
        for (const char *counter : {"Buy premium items", "Buy basic items"}) {
            while (player.trade(counter, [&](const ShopOffer &offer) {
                return Gain(offer.item) >= leastGain && MyPlayer().gold - offer.price >= goldForPotions;
            })) {
                // Each purchase is put on before the next choice. Otherwise Gain would still
                // compare with the old gear, and he might buy a second item for the same slot.
                player.takeLeave();
                sortPack();
                enterShop(TownNpcKind::Smith);
            }
        }
    }
}

void Adventurer::visitStoryteller()
{
    enterShop(TownNpcKind::Storyteller);
    const auto isPromising = [](const ShopOffer &offer) {
        return Gain(offer.item) > 0 || offer.item.identifiedValue > ValueWorthIdentifying;
    };
    while (player.trade("Identify an item", isPromising)) {
    }
    player.takeLeave();
    sortPack();
}

void Adventurer::visitSmith()
{
    enterShop(TownNpcKind::Smith);
    // Selling first brings in gold for repairs and purchases; the second sale gets rid of the gear
    // that the purchases replaced.
    sellLoot();
    while (player.trade("Repair items", [](const ShopOffer &) { return true; })) {
    }
    if (usesLoot_)
        buyGear();
    sellLoot();
    player.takeLeave();
}

// A sorcerer keeps half his gold for mana.
void Adventurer::visitHealer()
{
    const ItemUseId potion = MyPlayer().charLevel >= LevelForFullHealing ? FullHealing : Healing;
    enterShop(TownNpcKind::Healer);
    player.chooseShopLine("Receive healing");
    if (IsSorcerer())
        buyPotions(potion, PotionStock() / 2, MyPlayer().gold / 2);
    else
        buyPotions(potion, PotionStock());
    // Tops up with plain potions and no reserve, so even a poor sorcerer gets two if he can pay
    // for them.
    buyPotions(Healing, IsSorcerer() ? 2 : PotionStock());
    player.takeLeave();
}

void Adventurer::visitWitch()
{
    const auto isPortal = [](const ShopOffer &offer) { return IsPortalScroll(offer.item); };
    const auto isBook = [](const ShopOffer &offer) { return IsUsefulBook(offer.item); };
    enterShop(TownNpcKind::Witch);
    sellLoot();
    while (usesLoot_ && MyPlayer().charLevel >= LevelForPortals && CountCarriedIf(IsPortalScroll) < 2
           && player.trade("Buy items", isPortal)) {
    }
    if (IsSorcerer()) {
        buyPotions(MyPlayer().charLevel >= LevelForFullMana ? FullMana : Mana, PotionStock());
        buyPotions(Mana, PotionStock());
    }
    // Books come last because nothing is held back for them: they take what the scrolls and mana
    // potions have left.
    while (usesLoot_ && IsSorcerer() && player.trade("Buy items", isBook)) {
    }
    player.takeLeave();
}

void Adventurer::goShopping()
{
    if (usesLoot_)
        visitStoryteller();
    visitSmith();
    visitHealer();
    if (usesLoot_ || IsSorcerer())
        visitWitch();
    // Reads the books just bought from the witch.
    if (usesLoot_)
        sortPack();
}

} // namespace vrk::test
