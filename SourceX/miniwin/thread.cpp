/*
 * Builds the port's locks, events and threads on SDL's mutexes and condition variables. An event
 * is a flag under its own lock, with a condition that wakes whoever waits for the flag. A new
 * thread uses such an event to tell its creator that its id is stored. A lock, signal or creation
 * that fails ends the program, whereas a failed wait for an event is logged and returned as false.
 */
#include "miniwin/thread.h"

#include "sdl_compat.h"

namespace vrk {

struct PortLock {
    SDL_mutex *mutex;
};

struct EventObject {
    PortLock guard;
    SDL_cond *condition;
    bool signalled = false; // so that a signal given just before the wait is not lost
};

struct PortThread {
    void (*function)();
    // Signalled once `id` is valid. It belongs to the PortThread and is closed when the thread is
    // joined.
    EventObject *running;
    ThreadId id = 0;
    SDL_Thread *thread = nullptr;
};

namespace {

SDL_mutex *CreateMutex()
{
    SDL_mutex *mutex = SDL_CreateMutex();
    RequireSdl(mutex != nullptr);
    return mutex;
}

// SDL knows a thread's id only once the thread runs, so the thread reports it.
int StartThreadTrampoline(void *argument)
{
    PortThread &thread = *static_cast<PortThread *>(argument);
    thread.id = CurrentThreadId();
    // Must follow the store of the id, since the creator reads it as soon as this wakes it.
    SetEventObject(thread.running);
    thread.function();
    return 0;
}

} // namespace

PortLock *CreateLock()
{
    return new PortLock{CreateMutex()};
}

void DestroyLock(PortLock *lock)
{
    SDL_DestroyMutex(lock->mutex);
    delete lock;
}

void EnterLock(PortLock *lock)
{
    RequireSdl(SDL_LockMutex(lock->mutex) == 0);
}

void LeaveLock(PortLock *lock)
{
    RequireSdl(SDL_UnlockMutex(lock->mutex) == 0);
}

EventObject *CreateEventObject()
{
    auto *event = new EventObject{{CreateMutex()}, SDL_CreateCond()};
    RequireSdl(event->condition != nullptr);
    return event;
}

// The flag stays set until ResetEventObject clears it, so this wakes all present waiters and lets
// later waits return at once.
void SetEventObject(EventObject *event)
{
    const ScopedLock lock(&event->guard);
    event->signalled = true;
    RequireSdl(SDL_CondBroadcast(event->condition) == 0);
}

void ResetEventObject(EventObject *event)
{
    const ScopedLock lock(&event->guard);
    event->signalled = false;
}

bool WaitForSingleObject(EventObject *event)
{
    const ScopedLock lock(&event->guard);
    // A condition can wake without a signal, so the flag is tested again each time. SDL_CondWait
    // gives up the guard while it sleeps, or SetEventObject could never get in.
    while (!event->signalled) {
        if (!CheckSdl(SDL_CondWait(event->condition, event->guard.mutex) == 0))
            return false;
    }
    return true;
}

void CloseFileOrEventHandle(EventObject *event)
{
    SDL_DestroyCond(event->condition);
    SDL_DestroyMutex(event->guard.mutex);
    delete event;
}

PortThread *CreatePortThread(void (*function)(), ThreadId &id)
{
    auto *started = new PortThread{function, CreateEventObject()};
    started->thread = StartSdlThread(StartThreadTrampoline, started);
    RequireSdl(started->thread != nullptr);
    RequireSdl(WaitForSingleObject(started->running));
    id = started->id;
    return started;
}

// Joins the thread and then frees it, so the pointer is dead afterwards and must not be waited for
// twice.
bool WaitForSingleObject(PortThread *thread)
{
    SDL_WaitThread(thread->thread, nullptr);
    CloseFileOrEventHandle(thread->running);
    delete thread;
    return true;
}

ThreadId CurrentThreadId()
{
    return SDL_ThreadID();
}

} // namespace vrk
