/*
 * Checks that a signal outlives the waits it ends, that the lock can be nested, and that thread
 * ids agree on both sides.
 */
#include "port/threads.h"

#include <gtest/gtest.h>

namespace vrk {
namespace {

EventObject *event;
ThreadId workerSawId;

void WaitTwice()
{
    WaitForSingleObject(event);
    WaitForSingleObject(event);
    const ScopedLock outer(netCriticalSection);
    const ScopedLock nested(netCriticalSection);
    workerSawId = CurrentThreadId();
}

// With an event that forgets, this hangs.
TEST(Threads, ASignalGivenBeforeTheWaitIsNotLost)
{
    event = CreateEventObject();
    SetEventObject(event);
    ThreadId id = 0;
    // The wait on the thread ends when the worker does, so workerSawId can then be read without a
    // lock.
    EXPECT_TRUE(WaitForSingleObject(CreatePortThread(WaitTwice, id)));
    EXPECT_EQ(workerSawId, id);
    EXPECT_NE(id, CurrentThreadId());
    CloseFileOrEventHandle(event);
}

} // namespace
} // namespace vrk
