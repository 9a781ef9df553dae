// The network thread, which keeps the turns going while the main thread loads a level.
#pragma once

namespace vrk {

// Leaves the main thread holding netCriticalSection, so that the new thread waits for ReleaseNetLock.
void StartNetThread();
// Does nothing without the thread.
void StopNetThread();

} // namespace vrk
