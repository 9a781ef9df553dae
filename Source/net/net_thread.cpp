/*
 * Keeps the turns going on a second thread while the main thread is busy. Whoever holds
 * netCriticalSection drives the turn clock: the main thread has it from StartNetThread on and
 * lends it out between ReleaseNetLock and ReacquireNetLock. In that time RunIdleTick sends the
 * turns and advances the clock.
 */
#include "net/net_thread.h"

#include <atomic>

#include "net/net_game.h"
#include "net/turns.h"
#include "port/clock.h"
#include "port/fatal.h"
#include "port/threads.h"
#include "world/running_game.h"

namespace vrk {
namespace {

PortThread *netThreadHandle;
ThreadId mainThreadId;
std::atomic<bool> netThreadRunning;
bool netLockReleased;

// Returns how many milliseconds there are until the next is due.
int32_t RunIdleTick()
{
    const ScopedLock lock(netCriticalSection);
    if (!netThreadRunning)
        return 0;
    SendPendingTurns();
    if (AdvanceTurnClock() == TurnClock::Stalled)
        return TickMilliseconds;
    // Negative when the tick is already late: due at 1000 and now 1030 gives -30, and
    // NetThreadLoop goes on without a delay.
    return static_cast<int32_t>(nextTickTime - GetTicks());
}

void NetThreadLoop()
{
    while (netThreadRunning) {
        const int32_t wait = RunIdleTick();
        if (wait > 0)
            Delay(static_cast<uint32_t>(wait));
    }
}

} // namespace

void StartNetThread()
{
    EnterLock(netCriticalSection);
    netLockReleased = false;
    netThreadRunning = true;
    mainThreadId = CurrentThreadId();
    ThreadId id = 0;
    netThreadHandle = CreatePortThread(NetThreadLoop, id);
    if (netThreadHandle == nullptr)
        FatalError("nthread2:\n%s", PlatformErrorText());
}

void StopNetThread()
{
    // Another thread gets here only on its way out after a fatal error, and must not wait for the lock.
    if (!netThreadRunning.exchange(false) || CurrentThreadId() != mainThreadId || netThreadHandle == nullptr)
        return;
    // The thread may be blocked on the lock in RunIdleTick. With the flag already cleared, it gets
    // the lock, runs no further turn and ends; without this call the wait below would hang.
    ReleaseNetLock();
    if (!WaitForSingleObject(netThreadHandle))
        FatalError("nthread3:\n(%s)", PlatformErrorText());
    netThreadHandle = nullptr;
}

void ReleaseNetLock()
{
    if (netThreadHandle == nullptr || netLockReleased)
        return;
    netLockReleased = true;
    LeaveLock(netCriticalSection);
}

void ReacquireNetLock()
{
    if (netThreadHandle == nullptr || !netLockReleased)
        return;
    EnterLock(netCriticalSection);
    netLockReleased = false;
}

} // namespace vrk
