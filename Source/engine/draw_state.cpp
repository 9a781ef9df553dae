/*
 * Both setters turn buffer rows into offsets by multiplying by BufferPitch, so drawers can compare
 * a run's start offset directly.
 */
#include "engine/draw_state.h"

namespace vrk {

int drawClipStart = ScreenTop * BufferPitch;
int drawClipEnd = (ScreenTop + ScreenHeight) * BufferPitch;
int lightIndex;
bool seeThroughActive;

void SetClipRows(int firstRow, int endRow)
{
    drawClipStart = firstRow * BufferPitch;
    drawClipEnd = endRow * BufferPitch;
}

void ResetClip()
{
    SetClipRows(ScreenTop, ScreenTop + ScreenHeight);
}

} // namespace vrk
