/*
 * Scales blits in software by clipping each axis on its own and then handing the remaining
 * rectangles to SDL's stretching. `BlitScaledToOutput` maps screen coordinates to the output's
 * size and converts the picture to the output's format first, because the stretch works only
 * between surfaces of equal depth without palettes. Blits that need no scaling go to SDL's
 * ordinary blit, which clips and converts by itself.
 */
#include "dx/scaled_blit_sdl1.h"

#include <algorithm>
#include <cmath>

#include "dx/video.h"

namespace vrk {
namespace {

struct Extent {
    int start;
    int size;
};

// A scaled blit along one axis.
struct Stretch {
    Extent from;
    Extent to;
};

// Flooring matters below zero, where a cast alone would cut towards zero: -0.7 becomes -1, not 0.
int RoundHalfUp(double value)
{
    return static_cast<int>(std::floor(value + 0.5));
}

// Cuts the source to its surface and the destination to its clip extent, each taking the other along.
Stretch Clip(Stretch stretch, int sourceLimit, Extent clip)
{
    // The sizes must not be 0, since the scale is divided by as well. First and last are inclusive
    // pixel positions. For example, 320 source pixels stretched to 640 from -10, with a clip of 0
    // to 639, have a scale of 2: the 10 hidden pixels move the source start to 5, which leaves 315
    // source pixels for 630 on the output.
    const double scale = static_cast<double>(stretch.to.size) / stretch.from.size;
    double fromFirst = stretch.from.start;
    double fromLast = fromFirst + stretch.from.size - 1;
    double toFirst = stretch.to.start;
    double toLast = toFirst + stretch.to.size - 1;

    if (fromFirst < 0) {
        toFirst -= fromFirst * scale;
        fromFirst = 0;
    }
    if (const double excess = fromLast - (sourceLimit - 1); excess > 0) {
        toLast -= excess * scale;
        fromLast -= excess;
    }
    if (const double excess = clip.start - toFirst; excess > 0) {
        fromFirst += excess / scale;
        toFirst = clip.start;
    }
    const int clipEnd = clip.start + clip.size;
    if (const double excess = toLast - (clipEnd - 1); excess > 0) {
        fromLast -= excess / scale;
        toLast = clipEnd - 1;
    }

    const int from = RoundHalfUp(fromFirst);
    const int to = RoundHalfUp(toFirst);
    // Rounding both the start and the size up would reach one pixel past the clip.
    const int toSize = std::min(RoundHalfUp(toLast - toFirst + 1), clipEnd - to);
    // When nothing is left the differences can turn negative, so they are raised to 0, which the
    // caller takes as nothing to draw.
    return {{from, std::max(RoundHalfUp(fromLast + 1) - from, 0)}, {to, std::max(toSize, 0)}};
}

bool CanStretch(const SDL_PixelFormat &source, const SDL_PixelFormat &destination)
{
    return source.BitsPerPixel == destination.BitsPerPixel && source.palette == nullptr
           && destination.palette == nullptr;
}

SDL_Rect RectOrWhole(const SDL_Rect *rect, const SDL_Surface &surface)
{
    return rect != nullptr ? *rect : MakeSdlRect(0, 0, surface.w, surface.h);
}

} // namespace

int SDL_UpperBlitScaled(SDL_Surface *source, SDL_Rect *sourceRect, SDL_Surface *destination, SDL_Rect *destinationRect)
{
    if (source == nullptr || destination == nullptr) {
        SDL_SetError("SDL_UpperBlitScaled: passed a NULL surface");
        return -1;
    }
    if (source->locked != 0 || destination->locked != 0) {
        SDL_SetError("Surfaces must not be locked during blit");
        return -1;
    }
    SDL_Rect from = RectOrWhole(sourceRect, *source);
    SDL_Rect to = RectOrWhole(destinationRect, *destination);
    if (from.w == to.w && from.h == to.h)
        return SDL_UpperBlit(source, sourceRect, destination, destinationRect);
    // This has to come before `Clip`, which divides by these sizes.
    if (from.w == 0 || from.h == 0 || to.w == 0 || to.h == 0)
        return 0;

    const SDL_Rect &clip = destination->clip_rect;
    const Stretch x = Clip({{from.x, from.w}, {to.x, to.w}}, source->w, {clip.x, clip.w});
    const Stretch y = Clip({{from.y, from.h}, {to.y, to.h}}, source->h, {clip.y, clip.h});
    from = MakeSdlRect(x.from.start, y.from.start, x.from.size, y.from.size);
    to = MakeSdlRect(x.to.start, y.to.start, x.to.size, y.to.size);
    // The clipped destination is stored even if it is empty, so the caller learns that nothing was
    // drawn.
    if (destinationRect != nullptr)
        *destinationRect = to;
    if (from.w == 0 || from.h == 0 || to.w == 0 || to.h == 0)
        return 0;
    if (CanStretch(*source->format, *destination->format))
        return SDL_SoftStretch(source, &from, destination, &to);

    // SDL_LowerBlit clips nothing.
    from.w = to.w = std::min(from.w, to.w);
    from.h = to.h = std::min(from.h, to.h);
    return SDL_LowerBlit(source, &from, destination, &to);
}

bool BlitScaledToOutput(SDL_Surface &picture, Rect area, SDL_Surface &output, Rect place)
{
    SDL_Rect from = MakeSdlRect(area.x, area.y, area.width, area.height);
    // On an 800 x 600 output, a place at x 64 with width 320 lands at x 80 with width 400.
    // Fractions are dropped.
    SDL_Rect to = MakeSdlRect(place.x * output.w / ScreenWidth, place.y * output.h / ScreenHeight,
                              place.width * output.w / ScreenWidth, place.height * output.h / ScreenHeight);
    if (from.w == to.w && from.h == to.h)
        return SDL_UpperBlit(&picture, &from, &output, &to) >= 0;
    // The whole picture is converted, however small the area. Without this, a picture with a
    // palette would be copied unscaled.
    const Surface converted(SDL_ConvertSurface(&picture, output.format, 0));
    return converted != nullptr && SDL_UpperBlitScaled(converted.get(), &from, &output, &to) >= 0;
}

} // namespace vrk
