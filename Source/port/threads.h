// Locks, events and threads. A failure of the platform is fatal, except where a result says otherwise.
#pragma once

#include <cstdint>

namespace vrk {

struct PortLock; // recursive
struct EventObject;
struct PortThread;

using ThreadId = uint64_t;

// These exist from before every other global is constructed until after the last is destroyed.
extern PortLock *downloadQueueLock;
extern PortLock *netCriticalSection;
extern PortLock *memoryLock;
extern PortLock *backBufferLock;

void EnterLock(PortLock *lock);
void LeaveLock(PortLock *lock);

class [[nodiscard]] ScopedLock {
public:
    explicit ScopedLock(PortLock *lock) : lock_(lock) { EnterLock(lock_); }
    ~ScopedLock() { LeaveLock(lock_); }
    ScopedLock(const ScopedLock &) = delete;
    ScopedLock &operator=(const ScopedLock &) = delete;

private:
    PortLock *lock_;
};

// An event stays signalled from SetEventObject until ResetEventObject.
EventObject *CreateEventObject();
void SetEventObject(EventObject *event);
void ResetEventObject(EventObject *event);
void CloseFileOrEventHandle(EventObject *event);

// Waits until the event is signalled; false when the wait failed.
bool WaitForSingleObject(EventObject *event);

PortThread *CreatePortThread(void (*function)(), ThreadId &id);

// Waits for the thread to end and releases it.
bool WaitForSingleObject(PortThread *thread);

ThreadId CurrentThreadId();

} // namespace vrk
