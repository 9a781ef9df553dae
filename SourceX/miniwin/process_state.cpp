// What must exist before main, in the order in which it is made.

#include "host/host.h"
#include "miniwin/thread.h"

namespace vrk {

PortLock *downloadQueueLock;
PortLock *netCriticalSection;
PortLock *memoryLock;
PortLock *backBufferLock;

namespace {

struct ProcessState {
    ProcessState()
    {
        downloadQueueLock = CreateLock();
        netCriticalSection = CreateLock();
        memoryLock = CreateLock();
        LoadIniFile(GetIniPath());
        backBufferLock = CreateLock();
    }

    ~ProcessState()
    {
        DestroyLock(backBufferLock);
        FreeIniFile();
        DestroyLock(memoryLock);
        DestroyLock(netCriticalSection);
        DestroyLock(downloadQueueLock);
    }
};

// First to be constructed and so last to be destroyed: the game's globals free their memory under memoryLock.
[[gnu::init_priority(101)]] ProcessState processState;

} // namespace
} // namespace vrk
