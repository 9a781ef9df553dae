/*
 * Sends pointer and key messages to a running game and checks what they pick, open or set going.
 * Clicks are aimed by asking the view where a cell is drawn, so the tests hold wherever the hero
 * starts. Ticks run between an input and its check where the hero has to walk. The tests of repair
 * and recharge share a helper that clicks a slot with a special cursor.
 */
#include "game/input/keyboard.h"

#include "engine/viewport.h"
#include "game/input/cursor_target.h"
#include "port/settings.h"
#include "support/game_test.h"
#include "ui/cursor.h"
#include "ui/game_menu.h"
#include "ui/panel_layout.h"
#include "ui/panel_state.h"
#include "ui/shops/shop_page.h"
#include "ui/speech.h"
#include "world/items/generation.h"
#include "world/items/inventory.h"
#include "world/running_game.h"
#include "world/town/town_npc.h"

namespace vrk {
namespace {

class InputTest : public GameTest {
protected:
    // A reference to the worn item itself, so that the tests can set its fields.
    static ItemInstance &Weapon() { return hero().bodyItems[BodySlot::LeftHand]; }

    // Opens the inventory first, so that its slots are there to be clicked. The cursor must be the
    // hand again afterwards, which shows that the click was spent on the item.
    static void UseCursorOn(CursorId cursor, Rect slot)
    {
        inventoryOpen = true;
        SetCursorGraphic(cursor);
        Click(slot.centre());
        EXPECT_EQ(cursorId, CursorId::Hand);
    }
};

TEST_F(InputTest, ThePointerPicksTheCellThatIsDrawnUnderIt)
{
    StartGame();
    const Point cell = hero().cell() + Point{2, 1};
    const Point centre = ScreenPositionOf(cell);
    const Point fromMiddle = centre - ScreenPositionOf(hero().cell());

    for (const Point inside : {Point{0, 0}, {-28, 0}, {28, 0}, {0, -14}, {0, 14}}) {
        MovePointer(centre + inside);
        EXPECT_EQ(HoverCell(), cell);
    }
    // Cells are diamonds: 28 across or 14 down alone stays inside, but 20 across with 10 down,
    // each less than that, is already in the neighbour.
    MovePointer(centre + Point{20, 10});
    EXPECT_EQ(HoverCell(), cell + Direction::SouthEast);

    unzoomedView = false;
    // Zoomed in, a cell is drawn twice as far from the middle, so its distance is added once more.
    MovePointer(centre + fromMiddle - Point{0, 16});
    EXPECT_EQ(HoverCell(), cell);

    unzoomedView = inventoryOpen = true;
    MovePointer(centre - Point{SidePanelViewShift, 0});
    EXPECT_EQ(HoverCell(), cell);
}

TEST_F(InputTest, AHeldButtonKeepsWalkingAndAClickDoesNot)
{
    StartGame();
    const Point start = hero().cell();
    const Point ahead = ScreenPositionOf(start + Direction::NorthWest);
    Click(ahead);
    RunTicks(40);
    EXPECT_EQ(hero().cell(), start + Direction::NorthWest);

    // The button is not released. The point on the screen stays the same, and the click before
    // brought him one cell, so a distance above 3 takes at least three more steps.
    SendInput(PointerMessage(MessageId::LeftButtonDown, ahead, PointerLeftButton));
    RunTicks(40);
    EXPECT_GT(CellDistance(hero().cell(), start), 3);
}

TEST_F(InputTest, ATapActsWhereItLandsAndNotWhereThePointerWas)
{
    StartGame();
    const Point goal = hero().cell() + Point{-2, 0};
    // No pointer move is sent first, so the goal can come from the message's own position alone.
    SendInput(PointerMessage(MessageId::LeftButtonDown, ScreenPositionOf(goal), PointerLeftButton));
    SendInput(PointerMessage(MessageId::LeftButtonUp, ScreenPositionOf(goal)));
    RunTicks(40);
    EXPECT_EQ(hero().cell(), goal);
}

TEST_F(InputTest, ClickingATownsmanOpensHisPageAndEscapeUnwindsOneThingAtATime)
{
    StartGame();
    const TownNpc &smith = townNpcs[0];
    PlaceHero(smith.cell() + Point{2, 2});
    Click(ScreenPositionOf(smith.cell()));
    ASSERT_TRUE(RunUntil(IsShopOpen, 100));

    // Speech is laid over the shop, so three presses are needed: one ends the speech, one closes
    // the shop, and the third, with nothing left to close, opens the menu.
    StartSpeechText(static_cast<SpeechId>(1));
    PressKey(VirtualKey::Escape);
    EXPECT_FALSE(speechActive);
    EXPECT_TRUE(IsShopOpen());
    PressKey(VirtualKey::Escape);
    EXPECT_FALSE(IsShopOpen());
    EXPECT_FALSE(IsGameMenuOpen());
    PressKey(VirtualKey::Escape);
    EXPECT_TRUE(IsGameMenuOpen());
    EXPECT_FALSE(UpdateCursorTarget());
}

TEST_F(InputTest, APauseStopsTheWorldAndTheKeys)
{
    StartGame();
    // The walk is ordered before the pause, so that there is something to stop; the same order is
    // carried out once the second key lifts it.
    Click(ScreenPositionOf(hero().cell() + Point{-3, 0}));
    const Point start = hero().cell();
    PressKey(VirtualKey::P);
    PressKey(VirtualKey::I);
    RunTicks(40);
    EXPECT_EQ(hero().cell(), start);
    EXPECT_FALSE(inventoryOpen);

    PressKey(VirtualKey::Pause);
    RunTicks(40);
    EXPECT_NE(hero().cell(), start);
}

TEST_F(InputTest, AnOpenChatLineTakesTheLettersButNotTheFunctionKeys)
{
    StartGame({.multiplayer = true});
    PressKey(VirtualKey::Return);
    PressKey(VirtualKey::I);
    PressKey(VirtualKey::F10);
    EXPECT_FALSE(inventoryOpen);

    char stored[80] = "";
    ReadIniValue("NetMsg", "F10", stored);
    EXPECT_STREQ(stored, "Follow me.");
}

TEST_F(InputTest, RepairTradesMaximumForDurabilityAndARuinedItemFreesItsCells)
{
    StartGame();
    Weapon().durability = 5;
    Weapon().maxDurability = 24;
    UseCursorOn(CursorId::Repair, wornSlotRects[ToInt(BodySlot::LeftHand)]);
    EXPECT_LT(Weapon().maxDurability, 24);
    EXPECT_EQ(Weapon().durability, Weapon().maxDurability);

    // Counted before the ruin goes in, so an equal count afterwards means that its cells are free
    // again.
    const int freeCells = CountFreeInventoryCells(myPlayerIndex);
    ItemInstance ruin = Weapon();
    ruin.durability = 0;
    ruin.maxDurability = 1;
    ASSERT_TRUE(TryPlaceItem(myPlayerIndex, ruin, 5));
    UseCursorOn(CursorId::Repair, InventoryCellRect(5));
    EXPECT_EQ(CountFreeInventoryCells(myPlayerIndex), freeCells);
}

TEST_F(InputTest, RechargingMeetsTheMaximumHalfway)
{
    StartGame({.heroClass = HeroClass::Sorcerer});
    Weapon().charges = 10;
    Weapon().maxCharges = 20;
    UseCursorOn(CursorId::Recharge, wornSlotRects[ToInt(BodySlot::LeftHand)]);
    // Five charges are gained and the maximum loses five: 10 and 20 meet at 15.
    EXPECT_EQ(Weapon().charges, 15);
    EXPECT_EQ(Weapon().maxCharges, 15);
}

} // namespace
} // namespace vrk
