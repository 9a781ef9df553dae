/*
 * Keeps a joining player behind a progress dialog until the level data is there. The dialog calls
 * one function again and again, which first waits for the player's own turns, then runs the
 * network and turns the shared progress into a percentage. Commands are buffered meanwhile, and
 * the buffer is freed if the wait fails.
 */
#include "net/late_join.h"

#include "net/command_buffering.h"
#include "net/level_data.h"
#include "net/net_game.h"
#include "net/net_state.h"
#include "net/send.h"
#include "net/turns.h"
#include "port/clock.h"
#include "port/fatal.h"
#include "port/front_end.h"
#include "world/running_game.h"

namespace vrk {
namespace {

constexpr int Finished = 100; // Percent. It ends the dialog, also after a failure.
// One past complete, so the highest value shown on the way is 20 * 100 / 21 = 95.
constexpr int Accepted = LevelDataComplete + 1;
constexpr uint32_t PatienceForOwnTurns = 2000;

uint32_t waitStart;

// The others take note of a player only once its turns are under way.
bool AwaitOwnTurns()
{
    SendPendingTurns();
    uint32_t queued = 0;
    if (!netTransport->VNetGetQueuedOwnTurns(queued) && lastErrorCode == NetError::NotInGame)
        gameEnded = true;
    return queued >= turnsInTransit || GetTicks() - waitStart > PatienceForOwnTurns;
}

void KeepUpWithTheGame()
{
    ProcessIncomingPackets();
    SendPendingTurns();
    if (static_cast<int32_t>(GetTicks() - nextTickTime) >= 0)
        AdvanceTurnClock();
}

int ContinueWait()
{
    if (levelDataProgress == Accepted)
        return Finished;
    if (levelDataProgress == 0 && AwaitOwnTurns())
        levelDataProgress = 1;
    if (levelDataProgress != 0)
        KeepUpWithTheGame();
    if (gameEnded)
        return Finished;

    // Shows 99 for one more call; the next finds Accepted and ends the dialog.
    if (levelDataProgress == LevelDataComplete) {
        levelDataProgress = Accepted;
        return Finished - 1;
    }
    // The source has left or its data was damaged. ExpectLevelData names the local player as
    // source, so the next call does not ask again.
    if (levelDataSource == NoLevelDataSource) {
        ExpectLevelData();
        RequestLevelData();
    }
    return levelDataProgress * Finished / Accepted;
}

} // namespace

bool WaitForLevelData()
{
    ExpectLevelData();
    waitStart = GetTicks();
    commandBufferMode = CommandBufferMode::Buffering;
    const bool finished = UiRunProgressDialog("Waiting for game data...", ContinueWait);
    commandBufferMode = CommandBufferMode::Normal;

    if (finished && levelDataProgress == Accepted)
        return true;
    if (finished)
        ShowInfoDialog(gameEnded ? "The game ended" : "Unable to get level data");
    // After success the buffered packets are kept for the caller.
    FreeBufferedPackets();
    return false;
}

} // namespace vrk
