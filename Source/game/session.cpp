/*
 * Runs games one after another. RunGame lets StartNetGame choose a game, then BeginGame loads it,
 * RunGameLoopPass repeats until gameLoopRunning is cleared, and EndGame tears it down. Within a
 * pass, AdvanceGame handles messages and any tick that is due, and a frame follows unless the game
 * has ended.
 */
#include "game/session.h"

#include "base/text.h"
#include "engine/palette.h"
#include "engine/viewport.h"
#include "game/ending.h"
#include "game/input/cursor_target.h"
#include "game/input/window_proc.h"
#include "game/level_loading.h"
#include "game/level_transition.h"
#include "game/message_pump.h"
#include "game/tick.h"
#include "net/net_game.h"
#include "port/clock.h"
#include "saves/hero_slots.h"
#include "saves/saved_game.h"
#include "ui/control_panel.h"
#include "ui/cursor.h"
#include "ui/game_menu.h"
#include "ui/hero_choice.h"
#include "view/frame.h"
#include "world/levels/quests.h"
#include "world/players/hero_speech.h"
#include "world/players/player.h"
#include "world/players/player_tick.h"
#include "world/running_game.h"
#include "world/sounds/sounds.h"

namespace vrk {

constexpr const char *ProgramVersion = DUSKHOLLOW_VERSION; // the project's, which the build gives

const std::string programTitleText = Format("%s v%s", ProgramName, ProgramVersion);
const std::string versionText = Format("version %s", ProgramVersion);

bool gameLoopRunning;
bool runGameAgain;
bool firstGameStart;
bool playEndingCinematic;
uint32_t nextTickTime;
uint32_t gameTickCount;

namespace {

// A single-player game that falls further behind than this forgets the ticks it missed.
constexpr int32_t MaxLagMilliseconds = 500;

// The next ticks are the first on a level, and may have much to catch up with.
bool firstTicksAfterLoad;
WindowProc frontEndWindowProc;

void ResetPointer()
{
    pointerButtonDown = PointerButton::None;
    SetHoverCell(ViewCell());
    SetCursorGraphic(CursorId::Hand);
    ClearHoverTargets();
    SetRepeatWalk(false);
}

void BlankScreen()
{
    FadeScreenOut();
    SetCursorGraphic(CursorId::None);
    ClearViewBuffer();
    fullRedraw = true;
    PresentGameScreen();
}

} // namespace

bool RunGame(bool singlePlayer)
{
    firstGameStart = true;
    do {
        loadGameChosen = false;
        bool exitRequested = false;
        // Without a game to play the series ends here, and the answer depends on whether the user
        // asked to leave the program or only this menu.
        if (!StartNetGame(singlePlayer, exitRequested))
            return !exitRequested;
        firstGameStart = false;

        BeginGame();
        while (gameLoopRunning)
            RunGameLoopPass();
        EndGame();
    } while (runGameAgain);
    return false;
}

void BeginGame()
{
    // LoadFirstLevel loads whatever these three name, so a new game starts in town only because
    // they are set before the transition.
    currentLevel = TownLevel;
    levelType = LevelType::Town;
    setLevelActive = false;
    InitQuests();
    InitDungMsgs();
    unzoomedView = true;
    playEndingCinematic = false;

    ReleaseNetLock();
    LoadCursorGraphics();
    StopMusic();
    RunLevelTransition(savedGameExists && loadGameChosen ? MessageId::LoadGame : MessageId::NewGame);
    LoadGameMenuArt();
    ResetPointer();
    frontEndWindowProc = currentWindowProc;
    currentWindowProc = GameWindowProc;
    UpdateFlaskFills();
    if (!IsSinglePlayer())
        ReplayBufferedCommands();

    processPlayersEnabled = true;
    // Must be set before RevealLevel, which draws and fades in only while the loop counts as
    // running.
    gameLoopRunning = true;
    runGameAgain = true;
    RevealLevel();
    ReacquireNetLock();
}

void RevealLevel()
{
    fullRedraw = true;
    if (gameLoopRunning) {
        DrawAndPresentFrame();
        FadeScreenIn();
    }
    // Asked for again, because the frame above may have used up the first request.
    fullRedraw = true;
    firstTicksAfterLoad = true;
}

void RunGameLoopPass()
{
    if (AdvanceGame())
        DrawAndPresentFrame();
}

bool AdvanceGame()
{
    PumpGameMessages();
    if (!gameLoopRunning)
        return false;

    // At 501 ms behind, the due time becomes now, so one tick runs at once and the missed ones are
    // dropped. Multiplayer never does this, since its ticks are shared with other machines.
    if (IsSinglePlayer() && MillisecondsOverdue() > MaxLagMilliseconds)
        nextTickTime = GetTicks();
    // No tick is due, but the result is true so that a frame is still drawn with a fresh cursor
    // target.
    if (MillisecondsOverdue() < 0) {
        UpdateCursorTarget();
        return true;
    }

    CycleColours();
    ProcessIncomingPackets();
    RunGameTicks(firstTicksAfterLoad);
    firstTicksAfterLoad = false;
    // A tick can end the game, and then the pass draws no frame.
    return gameLoopRunning;
}

void EndGame()
{
    SaveMultiplayerHero();
    BlankScreen();
    currentWindowProc = frontEndWindowProc;

    FreeGameResources();
    FreeCursorGraphics();
    FreeLevelResources();
    if (playEndingCinematic)
        PlayEnding();

    StopNetThreads();
    // Set before the next line, which describes the hero in this slot; in multiplayer the local
    // hero may have had another.
    myPlayerIndex = 0;
    BuildPlayerDescription(SummariseHero(myPlayerIndex, savedGameExists));
}

} // namespace vrk
