/*
 * Guards the shared pixel pointer with a lock and counts nested locking, so that only the
 * outermost unlock presents the frame.
 */
#include "host/host.h"
#include "port/fatal.h"
#include "port/threads.h"
#include "port/video.h"

namespace vrk {

uint8_t *backBuffer;

namespace {

int backBufferLockDepth;

} // namespace

void AttachBackBuffer(uint8_t *pixels)
{
    const ScopedLock lock(backBufferLock);
    backBuffer = pixels;
    backBufferLockDepth = 0;
}

void LockBackBuffer()
{
    EnterLock(backBufferLock);
    backBufferLockDepth++;
}

void UnlockBackBuffer()
{
    if (backBufferLockDepth == 0)
        FatalError("draw main unlock error");
    if (backBuffer == nullptr)
        FatalError("draw consistency error");
    // Presented while the lock is still held, so other lockers cannot draw meanwhile.
    if (--backBufferLockDepth == 0)
        PresentFrame();
    LeaveLock(backBufferLock);
}

} // namespace vrk
