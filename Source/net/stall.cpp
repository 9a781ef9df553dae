/*
 * Runs the wait for missing turns, from the message on the screen to dropping players or leaving
 * the game. netStalled marks a wait in progress; its start time and the cursor it replaced are
 * valid only while that is set. ContinueStall measures the wait, and EndStall restores the screen.
 */
#include "net/stall.h"

#include <optional>

#include "engine/viewport.h"
#include "net/net_state.h"
#include "net/turns.h"
#include "port/clock.h"
#include "ui/cursor.h"
#include "ui/info_box.h"
#include "view/frame.h"
#include "world/players/player.h"
#include "world/running_game.h"

namespace vrk {
namespace {

constexpr uint32_t PatienceBeforeDropping = 10000;
constexpr uint32_t PatienceBeforeLeaving = 20000;

uint32_t netStallStart;
CursorId stallSavedCursor;

bool IsStalled(int pnum)
{
    return HasTurnStatus(pnum, TurnStatus::InGame) && !HasTurnStatus(pnum, TurnStatus::Responsive);
}

void DropStalledPlayers()
{
    for (int pnum = 0; pnum < MaxPlayers; pnum++) {
        if (IsStalled(pnum))
            netTransport->VNetKickPlayer(pnum, LeaveReason::Dropped);
    }
}

// The larger side of a split game goes on, or on a tie the side with the first player.
// Its own first player drops the others.
void DecideWhoGoesOn()
{
    int lead = 0;
    std::optional<int> first;
    std::optional<int> firstResponsive;
    for (int pnum = 0; pnum < MaxPlayers; pnum++) {
        if (!HasTurnStatus(pnum, TurnStatus::InGame))
            continue;
        // Each machine counts from its own view. With two players who have lost each other the
        // lead is 0 on both: player 0 finds itself first and drops player 1, whose machine finds
        // player 0 stalled and ends the game.
        lead += IsStalled(pnum) ? -1 : 1;
        if (!first)
            first = pnum;
        if (!firstResponsive && !IsStalled(pnum))
            firstResponsive = pnum;
    }
    if (lead < 0 || (lead == 0 && first != firstResponsive))
        gameEnded = true;
    else if (firstResponsive == myPlayerIndex)
        DropStalledPlayers();
}

} // namespace

void ResetStall()
{
    netStalled = false;
}

void ContinueStall()
{
    if (netStalled) {
        // Unsigned subtraction gives the right time even when the clock wraps during the wait.
        const uint32_t waited = GetTicks() - netStallStart;
        if (waited > PatienceBeforeLeaving)
            gameLoopRunning = false;
        else if (waited >= PatienceBeforeDropping)
            DecideWhoGoesOn();
    }
    ShowStall();
}

void ShowStall()
{
    // While a pointer button is held the wait doesn't begin, so its time counts from a pass after
    // the release. The frame is still drawn.
    if (!netStalled && pointerButtonDown == PointerButton::None) {
        netStalled = true;
        netStallStart = GetTicks();
        stallSavedCursor = cursorId;
        ClearInfoBox();
        AddInfoBoxLine("-- Network timeout --");
        AddInfoBoxLine("-- Waiting for players --");
        SetCursorGraphic(CursorId::Waiting);
        fullRedraw = true;
    }
    PresentGameScreen();
}

void EndStall()
{
    if (!netStalled)
        return;
    netStalled = false;
    if (cursorId == CursorId::Waiting) // Commands kept running, and one may have filled the hand.
        SetCursorGraphic(stallSavedCursor);
    ClearInfoBox();
    fullRedraw = true;
}

} // namespace vrk
