// The test port's clock and threads. The threads are real; only the main one moves the clock.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "port/clock.h"
#include "port/threads.h"
#include "support/test_port.h"

namespace vrk {

struct PortLock {
    std::recursive_mutex mutex;
};

struct EventObject {
    std::mutex mutex;
    std::condition_variable changed;
    bool signalled = false;
};

struct PortThread {
    std::thread thread;
};

namespace {

constexpr ThreadId MainThread = 1;

PortLock locks[4];
std::atomic<uint32_t> now = 1000;
std::atomic<uint32_t> nextThreadId = MainThread + 1; // PowerPC has no wider atomics.
thread_local ThreadId thisThread = MainThread;

void SetSignalled(EventObject &event, bool signalled)
{
    const std::lock_guard lock(event.mutex);
    event.signalled = signalled;
    event.changed.notify_all();
}

} // namespace

PortLock *downloadQueueLock = &locks[0];
PortLock *netCriticalSection = &locks[1];
PortLock *memoryLock = &locks[2];
PortLock *backBufferLock = &locks[3];

void test::AdvanceClock(uint32_t milliseconds)
{
    now += milliseconds;
}

uint32_t GetTicks()
{
    return now;
}

// Another thread waits for the main one to bring the time, but not for long: the main one may be waiting for it.
void Delay(uint32_t milliseconds)
{
    constexpr int Patience = 20;
    if (thisThread == MainThread) {
        test::AdvanceClock(milliseconds);
        return;
    }
    const uint32_t start = now;
    for (int waited = 0; waited < Patience && now - start < milliseconds; waited++)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

void EnterLock(PortLock *lock)
{
    lock->mutex.lock();
}

void LeaveLock(PortLock *lock)
{
    lock->mutex.unlock();
}

EventObject *CreateEventObject()
{
    return new EventObject;
}

void SetEventObject(EventObject *event)
{
    SetSignalled(*event, true);
}

void ResetEventObject(EventObject *event)
{
    SetSignalled(*event, false);
}

void CloseFileOrEventHandle(EventObject *event)
{
    delete event;
}

bool WaitForSingleObject(EventObject *event)
{
    std::unique_lock lock(event->mutex);
    event->changed.wait(lock, [event] { return event->signalled; });
    return true;
}

PortThread *CreatePortThread(void (*function)(), ThreadId &id)
{
    id = nextThreadId++;
    return new PortThread{std::thread([function, id] {
        thisThread = id;
        function();
    })};
}

bool WaitForSingleObject(PortThread *thread)
{
    thread->thread.join();
    delete thread;
    return true;
}

ThreadId CurrentThreadId()
{
    return thisThread;
}

} // namespace vrk
