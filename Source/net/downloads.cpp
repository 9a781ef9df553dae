/*
 * Sends queued data to other players on a thread of its own. Callers append copies to a shared
 * queue and signal an event, and the thread takes one download at a time until the queue is empty,
 * then sleeps on the event. The queue is touched only under its lock, while an atomic flag tells
 * both sides whether the thread should run.
 */
#include "net/downloads.h"

#include <atomic>
#include <deque>
#include <optional>

#include "net/outgoing.h"
#include "port/clock.h"
#include "port/fatal.h"
#include "port/threads.h"

namespace vrk {
namespace {

struct Download {
    int destination;
    CommandId id;
    Bytes data;
};

std::deque<Download> downloadQueue; // Under downloadQueueLock.
EventObject *downloadEvent;
PortThread *downloadThreadHandle;
ThreadId downloadThreadId;
std::atomic<bool> downloadThreadRunning;
uint32_t downloadRateLimit; // Bytes a second.

std::optional<Download> TakeDownload()
{
    const ScopedLock lock(downloadQueueLock);
    if (downloadQueue.empty())
        return std::nullopt;
    // Moved out, so the lock is not held during the send. A download already taken can no longer
    // be cancelled.
    Download download = std::move(downloadQueue.front());
    downloadQueue.pop_front();
    return download;
}

void Send(const Download &download)
{
    SendLargeBuffer(download.destination, download.id, download.data);
    // Anything of at least a thousandth of the limit is followed by one pause, however large it
    // is. With 40000 bytes a second the limit is 10000, so 10 bytes already pause.
    if (download.data.size() * 1000 >= downloadRateLimit)
        Delay(1);
}

void DownloadThreadLoop()
{
    while (true) {
        // Reset before looking: whatever changes after this line signals the event again.
        ResetEventObject(downloadEvent);
        if (!downloadThreadRunning)
            return;
        if (const std::optional<Download> download = TakeDownload())
            Send(*download);
        else if (!WaitForSingleObject(downloadEvent))
            FatalError("dthread4:\n%s", PlatformErrorText());
    }
}

} // namespace

void StartDownloadThread(uint32_t bytesPerSecond)
{
    downloadRateLimit = bytesPerSecond / 4;
    downloadEvent = CreateEventObject();
    // Set before the thread exists, since its loop returns at once when it finds this false.
    downloadThreadRunning = true;
    downloadThreadHandle = CreatePortThread(DownloadThreadLoop, downloadThreadId);
    if (downloadThreadHandle == nullptr)
        FatalError("dthread2:\n%s", PlatformErrorText());
}

void StopDownloadThread()
{
    if (!downloadThreadRunning.exchange(false))
        return;
    SetEventObject(downloadEvent);
    // The download thread itself may get here, and waiting for its own end would never return.
    const bool isOtherThread = downloadThreadHandle != nullptr && CurrentThreadId() != downloadThreadId;
    if (isOtherThread && !WaitForSingleObject(downloadThreadHandle))
        FatalError("dthread3:\n(%s)", PlatformErrorText());
    downloadThreadHandle = nullptr;
    CloseFileOrEventHandle(downloadEvent);

    const ScopedLock lock(downloadQueueLock);
    downloadQueue.clear();
}

void QueueDownload(int destination, CommandId id, ByteSpan data)
{
    if (!downloadThreadRunning)
        return;
    const ScopedLock lock(downloadQueueLock);
    downloadQueue.push_back({destination, id, Bytes(data.begin(), data.end())});
    SetEventObject(downloadEvent);
}

void CancelDownloadsTo(int pnum)
{
    const ScopedLock lock(downloadQueueLock);
    std::erase_if(downloadQueue, [pnum](const Download &download) { return download.destination == pnum; });
}

} // namespace vrk
