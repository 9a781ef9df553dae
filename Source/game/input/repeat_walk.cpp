/*
 * Sends a walk command when a held click starts, then new ones at intervals as the hover cell
 * changes.
 */
#include "game/input/repeat_walk.h"

#include "base/grid.h"
#include "net/send.h"
#include "port/clock.h"
#include "ui/cursor.h"
#include "world/players/player.h"
#include "world/running_game.h"

namespace vrk {

bool repeatWalkResent;

namespace {

constexpr uint32_t RepeatMilliseconds = 300;
constexpr int LateInStep = 6; // ticks
constexpr Rect WalkableCells = {0, 0, MapSize - 1, MapSize - 1};

bool repeatWalkActive;
uint32_t repeatWalkTime;

} // namespace

void SetRepeatWalk(bool start)
{
    // Setting the same state twice sends no second command and leaves the timer alone.
    if (start == repeatWalkActive)
        return;
    repeatWalkActive = start;
    repeatWalkResent = false;
    if (start) {
        // Backdated by a tick: at 50 ms a tick, the first repeat is due after 250 ms, not 300.
        repeatWalkTime = GetTicks() - TickMilliseconds;
        SendCellCommand(CommandId::CmdWalkTo, HoverCell());
    }
}

void RepeatWalkIfDue()
{
    const Player &hero = MyPlayer();
    if (!repeatWalkActive || !WalkableCells.contains(HoverCell()) || HoverCell() == hero.targetCell())
        return;
    // A busy hero gets a new target only late in the current step.
    if (hero.mode != PlayerMode::Stand && hero.modeTicks() <= LateInStep)
        return;
    if (GetTicks() - repeatWalkTime < RepeatMilliseconds)
        return;
    SendCellCommand(CommandId::CmdWalkTo, HoverCell());
    repeatWalkTime = GetTicks();
    repeatWalkResent = true;
}

} // namespace vrk
