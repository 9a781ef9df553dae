// Random keys, clicks and controller buttons, with every frame drawn. Whatever they come to, nothing may crash.

#include <random>

#include "game/input/keyboard.h"
#include "net/net_game.h"
#include "port/audio.h"
#include "support/game_test.h"
#include "support/stage.h"
#include "ui/game_menu.h"
#include "ui/panel_layout.h"
#include "ui/panel_state.h"
#include "whole_game/seeds.h"
#include "world/items/generation.h"
#include "world/items/inventory.h"
#include "world/items/item_totals.h"
#include "world/levels/triggers.h"
#include "world/missiles/spells.h"
#include "world/players/player_grid.h"
#include "world/running_game.h"
#include "world/town/town_npc.h"

namespace vrk {
namespace {

constexpr int TicksPerGame = 600;
constexpr int LastSafeTick = 480; // which leaves the hero at death's door
// A game of 600 ticks thus visits up to 15 places.
constexpr int TicksPerPlace = 40;

// One setting for the test. The name becomes part of the test's name, so it must be unique and
// made of letters and digits.
struct Playground {
    const char *name;
    int level;
    bool multiplayer;
};

class MonkeyTest : public GameTest, public testing::WithParamInterface<Playground> {
protected:
    void Play(uint32_t seed)
    {
        // Places on different levels get different streams for one seed: seed 1 gives 105 on level
        // 5 and 109 on level 9.
        dice_.seed(seed * 100 + GetParam().level);
        Enter(seed);
        for (int tick = 0; tick < TicksPerGame; tick++) {
            // The dice are not seeded again here, so the new game has the same seed but perhaps
            // another class and other items.
            if (!gameLoopRunning) // The monkey has found its way out through the menu.
                Enter(seed);
            if (tick % TicksPerPlace == 0)
                GoSomewhereInteresting();
            // Up to tick 479 he is healed in full each tick. At tick 480 he is set to a single
            // point once and then left alone, so that the last 119 ticks can also cover dying and
            // what the keys do afterwards. A hero already dead is not revived.
            if (tick <= LastSafeTick && !myPlayerDead)
                SetPlayerHitPoints(myPlayerIndex, tick < LastSafeTick ? hero().maxHitPoints : OnePoint);
            for (int actions = Roll(4); actions > 0; actions--)
                Act();
            RunFrames(1);
        }
    }

private:
    // Not the game's stream, and the same with every standard library.
    int Roll(size_t sides) { return static_cast<int>(dice_() % sides); }

    // The right and bottom edges are excluded: for {260, 110, 120, 120} x runs from 260 to 379 and
    // y from 110 to 229.
    Point Within(Rect area)
    {
        const int x = Roll(area.width);
        const int y = Roll(area.height);
        return area.origin() + Point{x, y};
    }

    void Enter(uint32_t seed)
    {
        StopGame();
        ResetTestPort(ScratchFolder());
        audioOpened = true;
        const auto heroClass = static_cast<HeroClass>(Roll(ToInt(HeroClass::Count)));
        StartGame({heroClass, seed, GetParam().level, GetParam().multiplayer});
        GiveToys();
    }

    void GiveToys()
    {
        for (const Attribute attribute : EnumValues<Attribute>())
            ModifyPlrAttribute(myPlayerIndex, attribute, 20);
        hero().statPoints = 5;
        // The base values are raised before UpdatePlayerFromItems at the end, so that the totals
        // are worked out from them.
        hero().baseMaxHitPoints = hero().baseHitPoints = 1000 * OnePoint;
        for (const SpellId spell : EnumValues<SpellId>()) {
            // Only spells that can be found in books are taught, each at level 1.
            if (IsSpell(spell) && spellDefs[spell].bookLevel > 0) {
                hero().memorisedSpells |= SpellBit(spell);
                hero().spellLevels[spell] = 1;
            }
        }
        for (int tries = 0; tries < 20; tries++) {
            ItemInstance item;
            // Tries 0, 3, 6 and so on up to 18 ask for the smith's wares, 7 of the 20, and the
            // other 13 for the witch's. A try that yields no item is simply passed over.
            const OriginFlag shop = tries % 3 == 0 ? OriginFlag::Smith : OriginFlag::Witch;
            if (GenerateShopItemFromSeed(item, shop, dice_(), 10))
                StowItem(myPlayerIndex, item);
        }
        UpdatePlayerFromItems(myPlayerIndex, true);
    }

    // Left to itself it would seldom find a shop, a fight or a staircase.
    void GoSomewhereInteresting()
    {
        // He is moved only when standing with no modal screen open, so that a jump does not cut
        // into a step, a blow or a dialogue.
        if (hero().mode != PlayerMode::Stand || IsInterfaceModal())
            return;
        if (Roll(8) == 0 && triggerCount > 0)
            interest_ = triggers[Roll(triggerCount)].cell();
        else if (IsInTown())
            interest_ = townNpcs[Roll(townNpcCount)].cell();
        else
            interest_ = monsters[activeMonsterList[Roll(activeMonsterCount)]].cell();
        // He is put on the first free cell next to the target. If there is none he stays where he
        // is, but interest_ has changed all the same, and clicks may still aim at it.
        for (const Point cell : PointsAround(interest_, 1)) {
            if (PlrPosOK(myPlayerIndex, cell))
                return PlaceHero(cell);
        }
    }

    Point SomePosition()
    {
        constexpr Rect Screen{0, 0, ScreenWidth, ScreenHeight};
        // The whole screen is listed twice, so it gets two draws in five and each smaller area
        // one. The small areas would otherwise seldom be hit.
        constexpr Rect Areas[] = {Screen, Screen, ControlPanelRect, RightPanelRect, {260, 110, 120, 120}};
        if (Roll(6) == 0 && Screen.contains(ScreenPositionOf(interest_)))
            return ScreenPositionOf(interest_);
        return Within(Areas[Roll(std::size(Areas))]);
    }

    VirtualKey SomeKey()
    {
        using enum VirtualKey;
        // Repeated keys are drawn more often: Return has 3 chances in 25. One time in four any of
        // the 256 key codes is sent instead.
        constexpr VirtualKey Busy[] = {Return,   Return, Return, Up,  Down,   Down,   Left,     Right, PageUp,
                                       PageDown, Escape, Space,  Tab, I,      I,      C,        B,     S,
                                       Q,        Z,      F5,     F6,  Digit1, Digit2, Backspace};
        return Roll(4) != 0 ? Busy[Roll(std::size(Busy))] : static_cast<VirtualKey>(Roll(256));
    }

    void Type(VirtualKey key)
    {
        SendInput(KeyMessage(MessageId::KeyDown, key, Roll(4) == 0 ? ShiftModifiers : 0));
        SendInput(KeyMessage(MessageId::KeyUp, key));
    }

    // One time in eight the button stays down.
    void PressButton(MessageId down, MessageId up, uint32_t buttons)
    {
        // The position is drawn once, so that press and release form a click in one place.
        const Point position = SomePosition();
        uiControllerActive = false;
        SendInput(PointerMessage(down, position, buttons));
        if (Roll(8) != 0)
            SendInput(PointerMessage(up, position));
    }

    void UseController()
    {
        const auto button = static_cast<PadButton>(Roll(ToInt(PadButton::DpadRight) + 1));
        uiControllerActive = true;
        // The button stays down until the next Act clears it, so if this is the tick's last
        // action, the frame is run with it held.
        port.padButtonsDown = {button};
        if (!IsInterfaceModal())
            SendInput(RunPadAction(button));
    }

    void Act()
    {
        port.padButtonsDown = {};
        // With nothing open, 20 sides give keys 5 chances, pointer moves 2, the controller 3,
        // right clicks 3 and left clicks 7, one of them with Shift. A pause, the menu or the chat
        // is closed more often than chance would do it, or much of the game would pass behind it.
        const int choice = Roll(20);
        if (IsPaused() && choice < 5)
            Type(VirtualKey::Pause);
        else if ((IsGameMenuOpen() && choice < 8) || (chatOpen && choice < 3))
            Type(VirtualKey::Escape);
        else if (choice < 5)
            Type(SomeKey());
        else if (choice < 7)
            SendInput(PointerMessage(MessageId::PointerMove, SomePosition()));
        else if (choice < 10)
            UseController();
        else if (choice < 13)
            PressButton(MessageId::RightButtonDown, MessageId::RightButtonUp, PointerRightButton);
        else
            PressButton(MessageId::LeftButtonDown, MessageId::LeftButtonUp,
                        PointerLeftButton | (choice == 13 ? PointerShift : 0));
    }

    std::mt19937 dice_;
    Point interest_;
};

TEST_P(MonkeyTest, CrashesNothing)
{
    const SeedRange seeds = SeedsToPlay({1, 1});
    for (uint32_t seed = seeds.first; seed <= seeds.last; seed++) {
        std::printf("Seed %u\n", seed);
        std::fflush(stdout); // for the report of a crash
        Play(seed);
    }
}

constexpr Playground Playgrounds[] = {
    {"Town", TownLevel, false}, {"TownMultiplayer", TownLevel, true},
    {"Cathedral", 2, false},    {"CatacombsMultiplayer", 5, true},
    {"Caves", 9, false},        {"HellMultiplayer", 13, true},
};

INSTANTIATE_TEST_SUITE_P(In, MonkeyTest, testing::ValuesIn(Playgrounds), [](auto &each) { return each.param.name; });

} // namespace
} // namespace vrk
