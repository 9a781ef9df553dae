/*
 * Puts items into a hero's pack, belt, body slots and hand, then checks the global state that the
 * game leaves behind. The fixture starts a game, strips the hero and makes him strong before each
 * test. Items then arrive by direct placement, by a pick-up from the floor, by a simulated click
 * on an inventory cell or, in the long random run, by the real commands. Hero, floor list, cursor
 * and current level are shared globals, so the order of steps within a test matters. Commands that
 * travel as messages need a few ticks before their result can be checked.
 */
#include <algorithm>
#include <random>
#include <set>

#include "net/outgoing.h"
#include "net/send.h"
#include "port/messages.h"
#include "support/item_test.h"
#include "support/scripted_transport.h"
#include "ui/cursor.h"
#include "ui/info_box.h"
#include "ui/panel_state.h"
#include "world/items/drops.h"
#include "world/items/inventory_clicks.h"
#include "world/items/inventory_slots.h"
#include "world/items/item_use.h"
#include "world/items/pickup.h"
#include "world/levels/quests.h"

namespace vrk {
namespace {

using enum BodySlot;

// Indexes into inventoryScreenCells, as MiddleOf takes them. They are neither BodySlot values nor
// indexes into inventoryGrid.
constexpr int LeftHandCell = 9;
constexpr int RightHandCell = 15;

class InventoryTest : public ItemTest {
protected:
    void SetUp() override
    {
        StartGame();
        StripHero();
        // Strength is written straight into the base field, so the totals derived from it are
        // brought up to date by the call that follows.
        hero().baseStrength = 80;
        UpdatePlayerFromItems(myPlayerIndex, true);
    }

    static Point MiddleOf(int screenCell) { return inventoryScreenCells[screenCell] + Point{10, -18}; }

    // With the held item's top-left cell, or its middle row, over that cell.
    static void PutOn(int screenCell)
    {
        // The offset depends on the graphic of the held item, so something must be in hand before
        // this is called. A three-row item is raised by 42 instead of 14, which is 28 pixels or
        // one row more.
        const ItemSize size = SizeOf(hero().heldItem.graphic);
        PutHeldItemInInventory(myPlayerIndex, MiddleOf(screenCell) - Point{14, size.rows == 3 ? 42 : 14});
    }

    static bool PickUp(ItemInstance item)
    {
        // The item just dropped is taken to be the last entry of floorItemList, which the next
        // line relies on. With no free cell near the hero, value() throws. When the pick-up is
        // refused, the item stays on the floor.
        DropItemRecordOnFloor(item, FindItemCellNear(hero().cell()).value());
        return AutoPickUpItem(myPlayerIndex, floorItemList[floorItemCount - 1]);
    }

    static std::string NameOf(const ItemInstance &item) { return item.isEmpty() ? "" : item.name; }

    static std::string HeldName() { return IsHoldingItem() ? hero().heldItem.name : ""; }
};

TEST_F(InventoryTest, PickedUpItemsGoWhereTheirSizeBelongs)
{
    // A filled weapon hand sends the dagger and the sabre to the pack; with a free hand a weapon
    // may be wielded at once, as the next test shows with a mace.
    Wear(LeftHand, Plain(ItemBase::Club));
    const std::pair<ItemBase, int> anchors[] = {{ItemBase::Cap, 18},
                                                {ItemBase::Dagger, 39},
                                                {ItemBase::Ring1, 30},
                                                {ItemBase::Cape, 20},
                                                {ItemBase::Sabre, 22}};
    for (const auto &[base, anchor] : anchors) {
        ASSERT_TRUE(PickUp(Plain(base)));
        // A grid cell holds the number of its item counted from one, so the item that came last
        // reads as inventoryCount.
        EXPECT_EQ(hero().inventoryGrid[anchor], hero().inventoryCount) << ToInt(base);
    }
    PickUp(Plain(ItemBase::ManaPotion));
    PickUp(Plain(ItemBase::ApocalypseScroll)); // Beyond a warrior, so not for the belt.
    EXPECT_EQ(NameOf(hero().beltItems[0]), "Potion of Mana");
    EXPECT_EQ(NameOf(hero().beltItems[1]), "");
    EXPECT_EQ(floorItemCount, 0);
    EXPECT_TRUE(IsPackSound());
}

// With a shield worn, the axe is not wielded but the mace after it is. The cap stays in hand
// through all the pick-ups, also through the one that fails because the pack is full.
TEST_F(InventoryTest, APickUpWieldsAWeaponAndLeavesTheHandAlone)
{
    Wear(LeftHand, Plain(ItemBase::Buckler));
    Hold(Plain(ItemBase::Cap));
    PickUp(Plain(ItemBase::Axe));
    PickUp(Plain(ItemBase::Mace));
    EXPECT_EQ(NameOf(Worn(RightHand)), "Mace");
    EXPECT_EQ(hero().weaponLook(), WeaponLook::MaceShield);
    FillPack();
    EXPECT_FALSE(PickUp(Plain(ItemBase::Ring1)));
    RunTicks(3);
    EXPECT_EQ(floorItemCount, 1);
    EXPECT_EQ(HeldName(), "Cap");
}

// A pile holds at most 5000. The first 300 would make 5200 of the 4900, so it joins the 4500 to
// give 4800. The second 300 fits on neither pile and becomes the third item, at cell 39.
TEST_F(InventoryTest, GoldMergesUpToAFullPile)
{
    Pack(MakeGoldPile(4900, 1));
    Pack(MakeGoldPile(4500, 2));
    PickUp(MakeGoldPile(300, 3));
    PickUp(MakeGoldPile(300, 4));
    EXPECT_EQ(hero().inventoryItems[1].value, 4800);
    EXPECT_EQ(hero().inventoryGrid[39], 3);

    Hold(MakeGoldPile(2700, 5));
    PutOn(FirstGridScreenCell + 31);
    // The 4800 pile has room for 200, so 2500 of the 2700 stay in hand.
    EXPECT_EQ(hero().heldItem.value, 2500);
    EXPECT_EQ(cursorId, CursorOfItem(ItemGraphic::GoldLarge));
    PutOn(FirstBeltScreenCell);
    PutOn(FirstGridScreenCell + 39);
    EXPECT_FALSE(IsHoldingItem());
    // The sum is what went in: 4900 + 4500 + 300 + 300 + 2700 = 12700, however the piles were
    // split and joined.
    EXPECT_EQ(hero().gold, 4900 + 5000 + 2800);
}

// A one-handed item replaces its own kind in whichever hand that is, even when the other hand was
// clicked. A two-handed axe put over mace and shield brings the mace to the cursor and needs pack
// room for the shield, so with a full pack nothing changes.
TEST_F(InventoryTest, TheHandsHoldOneWeaponAndOneShield)
{
    using enum ItemBase;
    // Stands for an empty hand in the table below and is turned into an empty ItemInstance before
    // Wear is called.
    constexpr ItemBase Nothing = Gold;
    const struct {
        ItemBase left, right, put;
        int cell;
        bool packFull;
        const char *result; // Left, right and held.
    } cases[] = {
        {Nothing, Mace, Dagger, LeftHandCell, false, ",Dagger,Mace"},
        {Buckler, Nothing, SmallShield, RightHandCell, false, "Small Shield,,Buckler"},
        {Axe, Nothing, Buckler, RightHandCell, false, ",Buckler,Axe"},
        {Axe, Nothing, Mace, LeftHandCell, false, "Mace,,Axe"},
        {Nothing, Buckler, Axe, RightHandCell, false, "Axe,,Buckler"},
        {Mace, Buckler, Axe, RightHandCell, false, "Axe,,Mace"},
        {Buckler, Mace, Axe, LeftHandCell, false, "Axe,,Mace"},
        {Mace, Buckler, Axe, LeftHandCell, true, "Mace,Buckler,Axe"},
        {Nothing, Nothing, GreatAxe, LeftHandCell, false, ",,Great Axe"},
        {Nothing, Nothing, Cap, LeftHandCell, false, ",,Cap"},
    };
    for (const auto &[left, right, put, cell, packFull, result] : cases) {
        StripHero();
        if (packFull)
            FillPack();
        Wear(LeftHand, left == Nothing ? ItemInstance{} : Plain(left));
        Wear(RightHand, right == Nothing ? ItemInstance{} : Plain(right));
        Hold(Plain(put));
        PutOn(cell);
        EXPECT_EQ(NameOf(Worn(LeftHand)) + "," + NameOf(Worn(RightHand)) + "," + HeldName(), result);
    }
}

TEST_F(InventoryTest, TheOthersHearOfATwoHandedWeaponOnlyIfItFits)
{
    const ScriptedNetwork network;
    // The hero is not stripped after this second start, so his starting gear is still worn and the
    // axe has something to push out.
    StartGame({.multiplayer = true});
    network.addPeer(1, "Guest", hero().cell() + Point{2, 0});
    // Flushes first, so that waiting commands become packets. Only the first command of each
    // packet is looked at, in the byte right after the header, and the size check keeps that index
    // in range.
    const auto isUnequipSent = [&] {
        FlushAtTurnBoundary();
        return std::ranges::any_of(network->takeSent(), [](const Bytes &packet) {
            return packet.size() > PacketHeaderSize && packet[PacketHeaderSize] == ToInt(CommandId::CmdUnequipItem);
        });
    };
    isUnequipSent(); // Whatever the start of the game left waiting.
    FillPack();
    Hold(Plain(ItemBase::Axe));
    PutOn(LeftHandCell);
    EXPECT_FALSE(isUnequipSent());

    // The axe is still in hand after the refusal, so emptying the pack is all that the second try
    // needs.
    while (hero().inventoryCount > 0)
        RemoveInventoryItem(myPlayerIndex, 0);
    PutOn(LeftHandCell);
    EXPECT_TRUE(isUnequipSent());
    // The scripted network is a local and is gone before the fixture's tear-down runs, so the game
    // has to stop here.
    StopGame();
}

// Loot, pick-ups, clicks anywhere and drops, all through the real commands, until pack and floor overflow.
TEST_F(InventoryTest, NothingIsLostOrDoubledWhateverTheHeroDoes)
{
    // Counts floor, carried items and hand together. Gold is summed because piles merge and split;
    // other items are kept by seed in a multiset, so a doubled item shows as well as a lost one.
    const auto takeStock = [] {
        std::pair<std::multiset<uint32_t>, int> stock;
        const auto count = [&](const ItemInstance &item) {
            if (item.isGold())
                stock.second += item.value;
            else
                stock.first.insert(item.seed);
        };
        for (const int index : FloorItemIndices())
            count(items[index]);
        for (int number = 0; number < CarriedItemNumbers; number++) {
            if (const ItemInstance *item = CarriedItem(myPlayerIndex, number))
                count(*item);
        }
        if (IsHoldingItem())
            count(hero().heldItem);
        return stock;
    };
    // The standard fixes the sequence of this generator, so a failing step comes up again at the
    // same number.
    std::minstd_rand dice(7);
    int stepsOnFullFloor = 0;
    for (int step = 0; step < 4000; step++) {
        // Reseeding the game's own generator at each step keeps the loot independent of how many
        // numbers earlier steps drew.
        SetSeed(dice());
        currentLevel = 6; // For the loot, without the monsters.
        // Loot falls on every eighth step: steps 0, 24 and 48 give a random item or gold, steps 8,
        // 16 and 32 a good item.
        if (step % 8 == 0)
            step % 3 == 0 ? DropRandomItemOrGold(hero().cell(), {}) : DropGoodItem(hero().cell(), {});
        currentLevel = TownLevel;
        stepsOnFullFloor += IsFloorFull();

        // Taken after the loot has fallen, so that only the action itself is measured.
        const auto before = takeStock();
        const int action = dice() % 10;
        const int screenCell = dice() % InventoryScreenCellCount;
        // With an empty floor, actions 0 and 1 fall through to a click, as action 2 does with an
        // empty hand.
        if (action < 2 && floorItemCount > 0) {
            const CommandId command = action == 0 ? CommandId::CmdRequestTakeItem : CommandId::CmdRequestAutoTake;
            SendItemCommand(command, myPlayerIndex, myPlayerIndex, floorItemList[dice() % floorItemCount]);
            RunTicks(3);
        } else if (action == 2 && IsHoldingItem()) {
            SendPutItem(SendPriority::Urgent, CommandId::CmdPutItem, hero().cell());
            SetCursorGraphic(CursorId::Hand);
            RunTicks(3);
        } else if (IsHoldingItem()) {
            PutOn(screenCell);
        } else {
            TakeItemFromInventory(myPlayerIndex, MiddleOf(screenCell));
        }
        ASSERT_EQ(takeStock(), before) << "step " << step << ", action " << action;
        ASSERT_TRUE(IsPackSound()) << "step " << step;
        hero().baseHitPoints = hero().baseMaxHitPoints = 500 * OnePoint; // Some of it is cursed.
    }
    // Without this the run could pass though the floor was hardly ever full.
    EXPECT_GT(stepsOnFullFloor, 100);
}

TEST_F(InventoryTest, ABonusCanHoldUpOtherItemsAndCountsOnlyOnceIdentified)
{
    hero().baseStrength = 35;
    ItemInstance ring = Plain(ItemBase::Ring1);
    ring.quality = ItemQuality::Magic;
    ring.strengthBonus = 10;
    // Above the cap on purpose: once the ring counts, 80 is cut to 75. Its 10 strength lifts the
    // hero from 35 to 45, which is enough for the breast plate.
    ring.fireResist = 80;
    Wear(Chest, Plain(ItemBase::BreastPlate));
    Wear(LeftRing, ring);
    EXPECT_EQ(hero().itemArmour, 0);
    EXPECT_EQ(hero().fireResist, 0);

    ring.identified = true;
    Wear(LeftRing, ring);
    EXPECT_EQ(hero().itemArmour, Worn(Chest).armour);
    EXPECT_EQ(hero().armourLook(), ArmourLook::Plate);
    EXPECT_EQ(hero().fireResist, 75);

    Wear(LeftRing, {});
    EXPECT_FALSE(Worn(Chest).requirementsMet);
    EXPECT_EQ(hero().strength, 35);
}

// Ten vitality are worth 20 hit points to this hero. At 5 points with the ring on, losing it would
// leave -15, and both current and base hit points stop at 0.
TEST_F(InventoryTest, TakingOffWhatKeepsTheHeroAliveKillsHim)
{
    const int maximum = hero().maxHitPoints;
    ItemInstance ring = Plain(ItemBase::Ring1);
    ring.vitalityBonus = 10;
    Wear(LeftRing, ring);
    EXPECT_EQ(hero().maxHitPoints, maximum + 20 * OnePoint);
    SetPlayerHitPoints(myPlayerIndex, 5 * OnePoint);
    Wear(LeftRing, {});
    EXPECT_EQ(hero().hitPoints, 0);
    EXPECT_EQ(hero().baseHitPoints, 0);
}

TEST_F(InventoryTest, PotionsHealByClassAndAreUsedUp)
{
    SetPlayerHitPoints(myPlayerIndex, OnePoint);
    UseCarriedItem(myPlayerIndex, Pack(Plain(ItemBase::HealingPotion)));
    EXPECT_GE(hero().hitPoints, OnePoint + 16 * OnePoint); // Of a warrior's 70.
    // At most 49 of 70 points, so the cap at the maximum cannot hide a potion that heals too much.
    EXPECT_LE(hero().hitPoints, OnePoint + 48 * OnePoint);
    StowItem(myPlayerIndex, Plain(ItemBase::FullRejuvenationPotion));
    UseCarriedItem(myPlayerIndex, FirstBeltNumber);
    EXPECT_EQ(hero().baseHitPoints, hero().baseMaxHitPoints);
    EXPECT_EQ(CarriedItem(myPlayerIndex, FirstBeltNumber), nullptr);
    EXPECT_EQ(hero().inventoryCount, 0);
}

TEST_F(InventoryTest, WhatCannotBeUsedHereOrYetIsKept)
{
    for (const ItemBase base :
         {ItemBase::LightningScroll, ItemBase::GolemScroll, ItemBase::SpectralElixir, ItemBase::FungalTome}) {
        UseCarriedItem(myPlayerIndex, Pack(Plain(base)));
        EXPECT_EQ(CountCarried(base), 1);
    }
    const int map = Pack(Plain(ItemBase::MapOfTheStars));
    UseCarriedItem(myPlayerIndex, map);
    // The second use must neither hide the map again nor use it up.
    UseCarriedItem(myPlayerIndex, map);
    EXPECT_TRUE(doomMapShown && CountCarried(ItemBase::MapOfTheStars) == 1);

    const int vitality = hero().baseVitality;
    questStates[QuestId::BlackMushroom].state = QuestStateDone;
    // The elixir is still in the pack from the loop above. Its pack index is shifted by
    // FirstInventoryNumber to give the number that UseCarriedItem expects.
    UseCarriedItem(myPlayerIndex, FirstInventoryNumber + FindInventoryItem(myPlayerIndex, ItemBase::SpectralElixir));
    EXPECT_EQ(hero().baseVitality, vitality + 3);
}

TEST_F(InventoryTest, AScrollIsCastAtTheReadersOwnLevelAndTheLastOneUnreadiesItsSpell)
{
    hero().spellLevels[SpellId::Healing] = 4;
    // A value that cannot be mistaken for the spell level, so the 4 below must come from using the
    // scroll.
    hero().destParam3 = 99;
    const int scroll = Pack(Plain(ItemBase::HealingScroll));
    hero().readySpell = SpellId::Healing;
    hero().readySpellType = SpellSourceType::Scroll;
    UseCarriedItem(myPlayerIndex, scroll);
    EXPECT_EQ(hero().destAction, DestinationAction::CastAtCell);
    EXPECT_EQ(hero().destParam3, 4);
    EXPECT_EQ(hero().readySpell, SpellId::None);
}

TEST_F(InventoryTest, EachBookReadMakesTheNextHarder)
{
    hero().baseMagic = 25;
    UpdatePlayerFromItems(myPlayerIndex, true);
    ItemInstance book = Plain(ItemBase::Book1);
    book.spell = SpellId::Lightning;
    for (int copies = 0; copies < 3; copies++)
        PickUp(book);
    // With 25 magic the books needing 20 and 24 are read. The third needs 28 and is refused, so
    // the fourth round finds the same book unchanged and the spell stays at level 2.
    for (const int needed : {20, 24, 28, 28}) {
        EXPECT_EQ(hero().inventoryItems[0].minMagic, needed);
        UseCarriedItem(myPlayerIndex, FirstInventoryNumber);
    }
    EXPECT_EQ(hero().spellLevels[SpellId::Lightning], 2);
}

TEST_F(InventoryTest, TheInfoBoxHidesWhatIsNotIdentified)
{
    // Points at the right hand but expects the left slot, since a two-handed weapon is worn there
    // and answers for both cells.
    const auto describe = [] {
        pointerX = MiddleOf(RightHandCell).x;
        pointerY = MiddleOf(RightHandCell).y;
        EXPECT_EQ(BuildItemInfoText(), ToInt(LeftHand));
        std::string text = infoBoxTitle;
        for (int line = 0; line < infoBoxLineCount; line++)
            text = text + "|" + infoBoxLines[line];
        return text;
    };
    AutoPickUpItem(myPlayerIndex, PlaceUniqueItemAt(UniqueItemId::ButchersCleaver, hero().cell()));
    EXPECT_EQ(describe(), "Cleaver|damage: 4-24  Dur: 10/10|Not Identified");
    EXPECT_FALSE(uniqueItemBoxOpen);
    Worn(LeftHand).identified = true;
    EXPECT_EQ(describe(), "The Butcher's Cleaver|damage: 4-24  Dur: 10/10|unique item");
    EXPECT_TRUE(uniqueItemBoxOpen);
}

} // namespace
} // namespace vrk
