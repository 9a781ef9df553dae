// The pieces of a scroll bar, for the shops and for the front end.
#pragma once

#include "paint/decor.h"

namespace vrk::datagen {

inline Image ScrollArrow(int width, int height, bool up, ButtonState state)
{
    return Button(width, height, Trace(up ? "P 50 15 95 80 5 80" : "P 50 85 95 20 5 20", width * 2 / 3), state);
}

inline Image ScrollThumb(int width, int height)
{
    Image thumb(width, height);
    PaintSlate(thumb, AreaOf(thumb), ramp::Gold, 0.68);
    PaintTrim(thumb, AreaOf(thumb));
    return thumb;
}

// Repeats downwards without a seam.
inline Image ScrollTrack(int width, int height)
{
    Image track(width, height, ramp::Gold.step(10));
    track.fill(1, 0, width - 2, height, ramp::Grey.step(13));
    return track;
}

} // namespace vrk::datagen
