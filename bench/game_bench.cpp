// Times the game on the test port: `bench_game FOLDER/ [ROW]`. The folder holds the data archive and no saves.
// The rows "save" and "load" leave a game on the last level there, for bench_program.
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "engine/viewport.h"
#include "game/level_transition.h"
#include "host/host.h"
#include "measure.h"
#include "port/audio.h"
#include "saves/saved_game.h"
#include "scenes.h"
#include "startup.h"
#include "support/game_driver.h"
#include "support/test_port.h"
#include "view/frame.h"
#include "world/players/level_change.h"
#include "world/players/player.h"
#include "world/running_game.h"
#include "world/sounds/sounds.h"

namespace vrk::bench {
namespace {

// View, control panel and cursor. Nothing is copied to a window that is hidden.
void ComposeFullFrame()
{
    windowVisible = false;
    fullRedraw = true;
    DrawAndPresentFrame();
    windowVisible = true;
}

void FrameTown(const char *name)
{
    test::StartGame();
    Report({name, 3, 51, 20, WalkOnInTown, ComposeFullFrame});
}

void FrameDungeon(const char *name)
{
    test::StartGame({.level = 2});
    StageBusyRoom();
    Report({name, 4, 51, 20, nullptr, ComposeFullFrame});
}

void Tick(const char *name)
{
    constexpr int Samples = 51, TicksInSample = 20;
    test::StartGame({.level = 5});
    StageBattle();
    const uint32_t firstTick = gameTickCount;
    const int taken = Report({name, 2, Samples, TicksInSample, KeepBattleGoing, [] { test::RunTicks(1); }});
    Require(gameTickCount - firstTick == static_cast<uint32_t>(taken * TicksInSample), "every tick was played");
}

// From the last level, the way leads on into a new game with another seed.
void StepOntoStairs()
{
    static uint32_t seed;
    if (!gameLoopRunning || currentLevel == FinalLevel)
        test::StartGame({.seed = ++seed});
    Require(!MyPlayer().levelsVisited[currentLevel + 1], "the next level has yet to be built");
    StartNewLvl(myPlayerIndex, MessageId::NextLevel, currentLevel + 1);
    DiscardPostedMessages();
}

void Descend()
{
    RunLevelTransition(MessageId::NextLevel);
    Require(MyPlayer().levelsVisited[currentLevel - 1], "the level that was left is stored");
}

void LevelChange(const char *name)
{
    test::StopGame();
    Report({name, 400, 7, 1, StepOntoStairs, Descend, FinalLevel});
    Require(currentLevel == FinalLevel, "the samples went all the way down");
}

void SaveWholeGame()
{
    Require(SaveCurrentGame(), "the game is saved");
}

// A battle on the last level, with every level above it stored.
void StageWholeGame()
{
    if (savedGameExists)
        return;
    test::StartGame();
    for (int level = 1; level <= FinalLevel; level++)
        test::GoToLevel(level);
    StageBattle();
    SaveWholeGame();
}

void Save(const char *name)
{
    StageWholeGame();
    Report({name, 400, 21, 1, nullptr, SaveWholeGame});
}

void Load(const char *name)
{
    StageWholeGame();
    Report({name, 400, 21, 1, nullptr, [] { LoadSavedGame(false); }});
    KeepBattleGoing();
}

struct Row {
    const char *name;
    void (*report)(const char *name);
};

constexpr Row Rows[] = {
    {"frame-town", FrameTown},
    {"frame-dungeon", FrameDungeon},
    {"tick", Tick},
    {"level-change", LevelChange},
    {"save", Save},
    {"load", Load},
};

// As in play, the data comes out of the archive, sounds and music included.
void SetUpPort(const std::string &folder)
{
    KeepFreedMemory();
    test::ResetTestPort(folder);
    looseFileRoot = folder;
    OpenDataArchives();
    audioOpened = true;
    LoadSoundSettings();
    test::port.onFrame = [] { test::AdvanceClock(1000); }; // A fade is over after its first frame.
}

} // namespace
} // namespace vrk::bench

int main(int argc, char **argv)
{
    using namespace vrk::bench;
    if (argc != 2 && argc != 3) {
        std::fputs("Usage: bench_game FOLDER/ [ROW]\n", stderr);
        return EXIT_FAILURE;
    }
    SetUpPort(argv[1]);
    for (const Row &row : Rows) {
        if (argc == 2 || std::string_view(argv[2]) == row.name)
            row.report(row.name);
    }
    vrk::test::StopGame();
}
