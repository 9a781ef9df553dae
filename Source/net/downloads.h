// The download thread, which sends heroes and level data so that the game need not wait for them.
#pragma once

#include "base/bytes.h"
#include "net/command_id.h"

namespace vrk {

void StartDownloadThread(uint32_t bytesPerSecond);
// Drops whatever has not been sent. Does nothing without the thread.
void StopDownloadThread();

// Copies the data. Does nothing without the thread, as in single player.
void QueueDownload(int destination, CommandId id, ByteSpan data);
void CancelDownloadsTo(int pnum);

} // namespace vrk
