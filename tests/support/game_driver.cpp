/*
 * Starts, drives and ends real games for tests by setting the global game state and the port's
 * hooks. Each start first stops a running game, installs a hook that picks the hero, and goes
 * through Launch, which ticks until he has arrived. Ticks run one at a time on a clock that is
 * moved forward instead of waited for. Input is sent and pumped in one call, so a test can look at
 * its effect at once.
 */
#include "support/game_driver.h"

#include <algorithm>

#include "base/text.h"
#include "engine/viewport.h"
#include "game/input/cursor_target.h"
#include "game/message_pump.h"
#include "game/session.h"
#include "game/tick.h"
#include "net/net_game.h"
#include "port/clock.h"
#include "port/fatal.h"
#include "port/transport.h"
#include "support/test_port.h"
#include "ui/hero_choice.h"
#include "ui/panel_state.h"
#include "view/frame.h"
#include "world/levels/lighting.h"
#include "world/levels/quests.h"
#include "world/players/level_change.h"
#include "world/players/player.h"
#include "world/players/player_grid.h"
#include "world/players/player_modes.h"
#include "world/players/player_walk.h"
#include "world/running_game.h"

namespace vrk::test {
namespace {

constexpr int MaxArrivalTicks = 100;

// Set by Launch and cleared by StopGame. It is kept apart from gameLoopRunning because a game can
// end by itself during a tick and still need its teardown.
bool gameStarted;

void AwaitArrival()
{
    // The first tick runs whatever the state is: the level change may still be a queued message,
    // and the condition below could then already hold for the level being left.
    RunTicks(1);
    RunUntil([] { return !MyPlayer().levelChanging && MyPlayer().levelLoadCountdown == 0; }, MaxArrivalTicks);
}

void Launch(bool multiplayer)
{
    // These globals outlive a game, so each launch sets them again before StartNetGame runs.
    maxPlayers = multiplayer ? MaxPlayers : 1;
    firstGameStart = true;
    loadGameChosen = false;
    bool exitRequested = false;
    if (!StartNetGame(!multiplayer, exitRequested))
        FatalError("The test's game did not start");
    firstGameStart = false;
    gameStarted = true;
    BeginGame();
    AwaitArrival();
}

// Makes exactly one tick due, whatever time loading screens and frames have taken.
bool RunOneTick()
{
    PumpGameMessages();
    // If the next tick is 30 ms away, MillisecondsOverdue gives -30 and the clock moves on by 30;
    // if it is 200 ms late, the maximum is 0 and the clock stays. Setting nextTickTime to the
    // present then drops the backlog.
    AdvanceClock(std::max(0, -MillisecondsOverdue()));
    nextTickTime = GetTicks();
    return gameLoopRunning && AdvanceGame();
}

void Handle(WindowMessage message)
{
    SendInput(message);
    PumpGameMessages();
}

// Picks a single-player hero from the list, as the menus do, and starts his game.
void ChooseListedHero(const std::string &name, HeroDialogResult choice)
{
    StopGame();
    port.chooseHero = [name, choice](const HeroStore &store, HeroSummary &chosen) {
        // The callback given to the store captures nothing, so it can reach this vector only
        // because it is static. It keeps its contents between calls and is therefore cleared
        // first.
        static std::vector<HeroSummary> heroes;
        heroes.clear();
        store.list([](const HeroSummary &hero) { heroes.push_back(hero); });
        const auto hero = std::find_if(heroes.begin(), heroes.end(), [&](auto &each) { return name == each.name; });
        if (hero == heroes.end() || (choice == HeroDialogResult::LoadGame && !hero->hasSavedGame))
            return HeroDialogResult::Back;
        chosen = *hero;
        return choice;
    };
    Launch(false);
}

} // namespace

void StartGame(const GameOptions &options)
{
    StopGame();
    // The seed reaches the game as the port's calendar time, so it has to be set before Launch.
    port.calendarSeconds = options.seed;
    port.chooseHero = [options](const HeroStore &store, HeroSummary &chosen) {
        // A new hero may not take a listed one's name: the earlier game of that name goes first.
        static std::vector<HeroSummary> heroes;
        heroes.clear();
        store.list([](const HeroSummary &hero) { heroes.push_back(hero); });
        for (const HeroSummary &hero : heroes) {
            if (EqualsIgnoreCase(hero.name, options.name))
                store.remove(hero);
        }
        chosen = {.heroClass = static_cast<uint8_t>(options.heroClass)};
        CopyText(chosen.name, options.name);
        return store.create(chosen) ? HeroDialogResult::NewGame : HeroDialogResult::Back;
    };
    // A hook that the test has installed itself is kept.
    if (!port.chooseGame)
        port.chooseGame = [](GameSettings &settings, int &player) { return VNetCreateGame("", "", settings, player); };
    gameDifficulty = options.difficulty;
    Launch(options.multiplayer);
    if (options.level != TownLevel)
        GoToLevel(options.level);
}

void ContinueSavedGame(const std::string &name)
{
    ChooseListedHero(name, HeroDialogResult::LoadGame);
}

void StartNewGameWith(const std::string &name)
{
    ChooseListedHero(name, HeroDialogResult::NewGame);
}

void StopGame()
{
    if (!gameStarted)
        return;
    gameStarted = false;
    gameLoopRunning = false;
    myPlayerDead = false;
    pauseMode = PauseMode::Running;
    EndGame();
}

void RunTicks(int count)
{
    while (count-- > 0 && RunOneTick()) {
    }
}

void RunFrames(int count)
{
    while (count-- > 0 && RunOneTick())
        DrawAndPresentFrame();
}

void GoToLevel(int level)
{
    // A revival is the one level change that names its destination and arrives by the main entrance.
    StartNewLvl(myPlayerIndex, MessageId::NextLevel, level);
    // Empties the whole queue, pending input included, so that the message posted next is the only
    // one left for the coming tick.
    for (WindowMessage stairs; FetchMessage(stairs);) {
    }
    PostWindowMessage(MessageId::RestartInTown);
    AwaitArrival();
}

void GoToSetLevel(SetLevel level)
{
    // Some quest must have this set level, since the search result is used directly.
    const Quest &quest = *std::find_if(questStates.begin(), questStates.end(),
                                       [level](const Quest &each) { return each.setLevel == level; });
    if (setLevelActive || currentLevel != quest.level)
        GoToLevel(quest.level);
    setLevelType = quest.setLevelType;
    StartNewLvl(myPlayerIndex, MessageId::EnterSetLevel, ToInt(level));
    AwaitArrival();
}

void PlaceHero(Point cell)
{
    Player &hero = MyPlayer();
    // The hero leaves the grid while his old cell is still known, and his path and pending action
    // go too, or he would walk on from the new cell.
    ClearPlrFromGrid(myPlayerIndex);
    ClrPlrPath(myPlayerIndex);
    hero.destAction = DestinationAction::None;
    hero.setCell(cell);
    SetPlayerOld(myPlayerIndex);
    StartStand(myPlayerIndex, hero.direction);
    SetViewCell(cell);
    if (IsInTown())
        return;
    MoveLightSource(hero.lightId, cell);
    MoveVisionSource(hero.visionId, cell);
    ProcessLightSources();
    ProcessVisionSources();
}

void MovePointer(Point position)
{
    Handle(PointerMessage(MessageId::PointerMove, position));
    // The target is found now and not at the next tick, so that a button press that follows acts
    // on what lies under the new position.
    UpdateCursorTarget();
}

void Click(Point position, bool withShift)
{
    MovePointer(position);
    Handle(PointerMessage(MessageId::LeftButtonDown, position, PointerLeftButton | (withShift ? PointerShift : 0)));
    Handle(PointerMessage(MessageId::LeftButtonUp, position));
}

void RightClick(Point position)
{
    MovePointer(position);
    Handle(PointerMessage(MessageId::RightButtonDown, position, PointerRightButton));
    Handle(PointerMessage(MessageId::RightButtonUp, position));
}

void PressKey(VirtualKey key)
{
    Handle(KeyMessage(MessageId::KeyDown, key));
    Handle(KeyMessage(MessageId::KeyUp, key));
}

Point ScreenPositionOf(Point cell)
{
    // The view's own cell maps to this point. One step in x gives {352, 192}, one step in y {288,
    // 192}.
    constexpr Point ViewCellCentre = {320, 176};
    const Point delta = cell - ViewCell();
    return ViewCellCentre + Point{32 * (delta.x - delta.y), 16 * (delta.x + delta.y)};
}

} // namespace vrk::test
