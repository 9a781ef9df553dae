/*
 * Sends and collects the turns that keep the players' clocks together. A turn is 32 bits: the top
 * one asks for level data, and the rest hold the turn's number. AdvanceTurnClock counts ticks down
 * to turn boundaries and boundaries down to a collection, and each collected turn may push this
 * machine's counters forward or set an export flag. The exports themselves wait for
 * ExportRequestedLevelData.
 */
#include "net/turns.h"

#include "net/level_data.h"
#include "net/outgoing.h"
#include "net/records.h"
#include "port/clock.h"
#include "world/running_game.h"

namespace vrk {

uint32_t turnsInTransit;
int ticksPerTurn;
uint32_t turnCounter;

namespace {

constexpr uint32_t LevelDataRequest = 0x80000000;
constexpr uint32_t TurnNumberMask = ~LevelDataRequest;
constexpr int PeriodsPerCollection = 4;

int turnTickCounter;   // Ticks to the next boundary.
int turnPeriodCounter; // Boundaries to the next collection.
bool turnsStarted;
uint32_t turnFlag;
CollectedTurns collected;
std::array<bool, MaxPlayers> exportWanted;

// The highest number is never sent: counting goes on from its low half.
uint32_t WrapTurnNumber(uint32_t number)
{
    // So 0x7FFFFFFF becomes 0xFFFF, while 0x7FFFFFFE stays.
    return number >= TurnNumberMask ? number & 0xFFFF : number;
}

// False after a failure.
bool SendTurns(bool numbered)
{
    uint32_t inTransit = 0;
    if (!netTransport->VNetGetTurnsInTransit(inTransit)) {
        ReportNetFailure("VNetGetTurnsInTransit");
        return false;
    }
    // Tops up what is under way: with turnsInTransit at 3 and one turn in transit, two are sent.
    // The request flag goes with the first of them only.
    for (; inTransit < turnsInTransit; inTransit++) {
        ByteWriter turn(NetOrder);
        turn.uint32((numbered ? turnCounter & TurnNumberMask : 0) | turnFlag);
        turnFlag = 0;
        if (!netTransport->VNetSendTurn(turn.data())) {
            ReportNetFailure("VNetSendTurn");
            return false;
        }
        if (numbered)
            turnCounter = WrapTurnNumber(turnCounter + 1);
    }
    return true;
}

// Picks the lowest player in the game other than the joiner. Machines that see the same statuses
// agree on the exporter without a further message.
int ExporterFor(int joiner)
{
    for (int pnum = 0; pnum < MaxPlayers; pnum++) {
        if (pnum != joiner && HasTurnStatus(pnum, TurnStatus::InGame))
            return pnum;
    }
    return NoLevelDataSource;
}

void TakeTurn(int pnum, uint32_t turn)
{
    if ((turn & LevelDataRequest) != 0) {
        if (ExporterFor(pnum) == myPlayerIndex)
            exportWanted[pnum] = true;
        else if (pnum == myPlayerIndex)
            levelDataSource = ExporterFor(pnum);
    }

    // A machine that is behind catches up.
    if (turnCounter < turnsInTransit + (turn & TurnNumberMask)) {
        // With turnsInTransit 2, ticksPerTurn 5 and turn 100, a counter below 102 becomes 102, and
        // gameTickCount 4 * 5 * 100 = 2000. Turns that are not ahead change nothing.
        const uint32_t number = WrapTurnNumber(turn & TurnNumberMask);
        turnCounter = turnsInTransit + number;
        gameTickCount = static_cast<uint32_t>(PeriodsPerCollection * ticksPerTurn) * number;
    }
}

bool CollectTurns()
{
    collected = {};
    if (!netTransport->VNetPollTurns(collected)) {
        lastErrorCode = NetError::NothingWaiting;
        turnsStarted = false;
        // With both counters at 1, the next AdvanceTurnClock tries to collect again.
        turnTickCounter = 1;
        turnPeriodCounter = 1;
        return false;
    }
    // After a stall the clock starts from now, so the lost time is not made up in a burst of
    // ticks.
    if (!turnsStarted)
        nextTickTime = GetTicks();
    turnsStarted = true;
    turnPeriodCounter = PeriodsPerCollection;

    for (int pnum = 0; pnum < MaxPlayers; pnum++) {
        const ByteSpan turn = collected.turnData[pnum];
        if (HasTurnStatus(pnum, TurnStatus::TurnArrived) && turn.size() == sizeof(uint32_t))
            TakeTurn(pnum, ByteReader(turn, NetOrder).read<uint32_t>());
    }
    return true;
}

} // namespace

void ResetTurns()
{
    turnsStarted = true;
    turnTickCounter = 1;
    turnPeriodCounter = 1;
    turnCounter = 0;
    turnFlag = 0;
    collected = {};
    exportWanted = {};
    nextTickTime = GetTicks();
    gameTickCount = 0;
}

void RequestLevelData()
{
    turnFlag = LevelDataRequest;
}

void ExportRequestedLevelData()
{
    for (int pnum = 0; pnum < MaxPlayers; pnum++) {
        if (exportWanted[pnum])
            ExportLevelData(pnum);
        exportWanted[pnum] = false;
    }
}

void CancelLevelDataExport(int pnum)
{
    exportWanted[pnum] = false;
}

void SendNumberedTurns()
{
    if (!SendTurns(true))
        turnCounter = 0;
}

void SendPendingTurns()
{
    SendTurns(false);
}

TurnClock AdvanceTurnClock()
{
    const bool boundary = --turnTickCounter <= 0;
    if (boundary) {
        // Set before CollectTurns, which puts it back to 1 on failure. With ticksPerTurn at 5,
        // every fifth call is a boundary and every twentieth collects.
        turnTickCounter = ticksPerTurn;
        if (--turnPeriodCounter <= 0 && !CollectTurns())
            return TurnClock::Stalled;
    }
    nextTickTime += TickMilliseconds;
    return boundary ? TurnClock::TurnBoundary : TurnClock::WithinTurn;
}

bool HasTurnStatus(int pnum, TurnStatus status)
{
    return (collected.turnStatus[pnum] & static_cast<uint32_t>(status)) != 0;
}

} // namespace vrk
