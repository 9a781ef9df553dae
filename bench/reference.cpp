#include "reference.h"

#include <cstddef>

#include "port/video.h"

namespace vrk::bench {

// This file is compiled with its functions and loops starting on a cache line (see CMakeLists.txt). A loop this short
// then lies within one line however the code before it grows and wherever the linker puts the file, and its time
// stays with it. Left to the default, the loop crossed a line in some builds and not in others, and the pass took 1.6
// times as long there. Plain pointers keep the library's bounds checks, where a build turns them on, out of it.
void PassThroughTable(const uint8_t *pixels, const ColourTable &table)
{
    const uint8_t *const colours = table.data();
    for (int y = 0; y < ScreenHeight; y++) {
        uint8_t *const row = backBuffer + BufferOffset(ScreenToBuffer({0, y}));
        const uint8_t *const source = pixels + static_cast<size_t>(y) * ScreenWidth;
        for (int x = 0; x < ScreenWidth; x++)
            row[x] = colours[source[x]];
    }
}

} // namespace vrk::bench
