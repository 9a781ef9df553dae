/*
 * Plays the game by pad buttons and checks the outcome in the world's own state. A press is turned
 * into an action and sent as input, followed by a tick; a held button lies in the port's state
 * while ticks read it. Tests of the panels set the pointer on a slot first, since the focus moves
 * on from where the pointer is.
 */
#include "port/controller.h"

#include <algorithm>

#include "game/controller/panel_focus.h"
#include "game/input/cursor_target.h"
#include "game/message_pump.h"
#include "support/game_test.h"
#include "ui/cursor.h"
#include "ui/panel_layout.h"
#include "ui/panel_state.h"
#include "world/levels/triggers.h"
#include "world/monsters/monster.h"
#include "world/players/player_grid.h"

namespace vrk {
namespace {

class ControllerTest : public GameTest {
protected:
    static void Press(PadButton button)
    {
        uiControllerActive = true;
        RunFrames(1);
        SendInput(RunPadAction(button));
        RunTicks(1);
    }

    // The button is let go at the end, or later ticks of the same test would go on reading it as
    // held.
    static void Hold(PadButton button, int ticks)
    {
        port.padButtonsDown = {button};
        RunTicks(ticks);
        port.padButtonsDown = {};
    }
};

TEST_F(ControllerTest, TheDpadWalksUntilItIsLetGoAndYTakesTheStairs)
{
    StartGame();
    const Point start = hero().cell();
    Hold(PadButton::DpadUp, 20);
    // These ticks run with nothing held, so that the step begun last can end and he stands.
    RunTicks(20);
    const Point moved = hero().cell() - start;
    EXPECT_EQ(moved.x, moved.y);
    EXPECT_LE(moved.x, -2);
    EXPECT_EQ(hero().mode, PlayerMode::Stand);

    PlaceHero(TownStairsCell + Point{0, 2});
    Press(PadButton::Y);
    EXPECT_TRUE(RunUntil([] { return currentLevel == 1; }, 100));
}

TEST_F(ControllerTest, TheHeroFightsTheMonsterThatHeFacesAndDrinks)
{
    StartGame({.level = 1});
    // Room for a monster on whichever side he turns out to face, and for another behind him.
    const auto hasRoom = [](Point cell) {
        for (const Point near : PointsAround(cell, 1)) {
            if (!PlrPosOK(myPlayerIndex, near))
                return false;
        }
        return true;
    };
    // The loop has no break, so he ends on the last cell that has room.
    for (const Point cell : PointsAround(hero().cell(), 8)) {
        if (hasRoom(cell))
            PlaceHero(cell);
    }
    // The type is borrowed from a monster of this level, so at least one must be active here.
    const int type = monsters[activeMonsterList[activeMonsterCount - 1]].typeIndex;
    const int faced = AddMonster(Direction::South, type, hero().cell() + hero().direction);
    // With one monster before him and one behind, just his facing can decide which is picked.
    AddMonster(Direction::South, type, hero().cell() + Opposite(hero().direction));

    Press(PadButton::B);
    EXPECT_EQ(hoverMonster, faced);
    // His life is refilled before each blow, so that he outlives the fight. With the tick in
    // Press, a blow has nine ticks to land.
    for (int blows = 0; blows < 100 && !monsters[faced].isDead(); blows++) {
        SetPlayerHitPoints(myPlayerIndex, hero().maxHitPoints);
        Press(PadButton::B);
        RunTicks(8);
    }
    EXPECT_TRUE(monsters[faced].isDead());

    SetPlayerHitPoints(myPlayerIndex, 20 * OnePoint);
    Press(PadButton::LeftShoulder);
    EXPECT_TRUE(hero().beltItems[0].isEmpty());
    EXPECT_GT(hero().hitPoints, 20 * OnePoint);
}

TEST_F(ControllerTest, TheSearchesForATargetStayOnTheMap)
{
    StartGame({.level = 1});
    uiControllerActive = true;
    // A search around either corner would run off two sides of the map.
    for (const Point corner : {Point{0, 0}, {MapSize - 1, MapSize - 1}}) {
        hero().setFutureCell(corner);
        UpdateCursorTarget();
        EXPECT_FALSE(IsAnythingHovered());
    }
}

TEST_F(ControllerTest, EveryInventorySlotCanBeReached)
{
    StartGame();
    Press(PadButton::RightTrigger);
    std::vector<Point> reached = {PointerPosition()};
    // The list grows while it is walked, so new stops are tried in their turn until no push finds
    // another. It goes by index because push_back may move the elements.
    for (size_t i = 0; i < reached.size(); i++) {
        for (const Point push : {Point{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
            // The push before has moved the pointer away, so it is put back for each direction.
            MovePointer(reached[i]);
            AdvanceClock(100);
            MovePanelFocus(push);
            PumpGameMessages();
            if (std::find(reached.begin(), reached.end(), PointerPosition()) == reached.end())
                reached.push_back(PointerPosition());
        }
    }
    EXPECT_EQ(reached.size(), wornSlotRects.size() + InventoryCells + BeltSlots);
}

TEST_F(ControllerTest, ItemsPointsAndSpellsAreHandledWithoutAMouse)
{
    StartGame({.heroClass = HeroClass::Sorcerer});
    Press(PadButton::RightTrigger);
    MovePointer(BeltSlotRect(0).centre());
    Press(PadButton::B);
    ASSERT_TRUE(IsHoldingItem());
    Hold(PadButton::DpadUp, 1);
    Hold(PadButton::DpadRight, 8);
    Press(PadButton::B);
    EXPECT_FALSE(IsHoldingItem());
    // Hand and belt slot are both empty, so the item was put down in another place than it came
    // from.
    EXPECT_TRUE(hero().beltItems[0].isEmpty());
    Press(PadButton::RightTrigger);

    hero().statPoints = 1;
    const int magic = hero().baseMagic;
    Press(PadButton::LeftTrigger);
    Hold(PadButton::DpadDown, 1);
    Press(PadButton::B);
    RunTicks(2);
    EXPECT_EQ(hero().baseMagic, magic + 1);

    const SpellId spell = hero().readySpell;
    Press(PadButton::A);
    ASSERT_TRUE(spellListOpen);
    Hold(PadButton::DpadLeft, 1);
    Press(PadButton::B);
    EXPECT_NE(hero().readySpell, spell);
}

} // namespace
} // namespace vrk
