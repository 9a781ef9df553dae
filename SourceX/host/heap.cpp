// Tuning the C library's heap, where it can be tuned.

#include <cstdlib>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "startup.h"

namespace vrk {

void KeepFreedMemory()
{
#ifdef __GLIBC__
    constexpr int MiB = 1024 * 1024;
    mallopt(M_MMAP_THRESHOLD, 16 * MiB); // more than any one file
    mallopt(M_TRIM_THRESHOLD, 64 * MiB); // more than any one level
#endif
}

} // namespace vrk
