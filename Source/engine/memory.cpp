/*
 * Puts malloc and free behind one lock, memoryLock, and reports a failed allocation through
 * FatalErrorAt.
 */
#include "engine/memory.h"

#include <algorithm>
#include <cstdlib>

#include "port/fatal.h"
#include "port/threads.h"

namespace vrk {

void *AllocMem(size_t size)
{
    EnterLock(memoryLock);
    // malloc(0) may return null, which would pass for exhausted memory, so an empty request asks
    // for one byte.
    void *block = std::malloc(std::max<size_t>(size, 1));
    LeaveLock(memoryLock);
    if (block == nullptr) {
        FatalErrorAt("Out of Memory Error",
                     "System memory exhausted.\n"
                     "Make sure you have at least 64MB of free system memory before running the game");
    }
    return block;
}

void FreeMem(void *block)
{
    if (block == nullptr)
        return;
    const ScopedLock lock(memoryLock);
    std::free(block);
}

MemoryBlock MemoryBlock::CopyOf(std::span<const uint8_t> bytes)
{
    MemoryBlock block(bytes.size());
    std::copy(bytes.begin(), bytes.end(), block.data());
    return block;
}

} // namespace vrk
