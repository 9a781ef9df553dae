// Video on SDL 1.2: one video surface, which frames are scaled to in software when it is not 640 x 480.

#include <cstdlib>

#include "dx/frame_limiter.h"
#include "dx/scaled_blit_sdl1.h"
#include "dx/video.h"
#include "host/host.h"
#include "miniwin/misc.h"
#include "port/clock.h"
#include "startup.h"

namespace vrk {
namespace {

// Built without a rate, so it paces frames for 60 Hz.
FrameLimiter frameLimiter;

} // namespace

void CreateMainWindow()
{
    const bool upscale = ReadPortSetting("upscale", 1) != 0;
    const bool fullscreenOn = ReadPortSetting("fullscreen", 1) != 0;
    const bool grabInput = ReadPortSetting("grab input", 1) != 0;

    SDL_WM_SetCaption("Duskhollow", nullptr);
    // A depth of 0 asks SDL for the display's current one. The surface may also differ from the
    // requested size, so later code reads its real width and height instead of assuming 640 x 480.
    const SDL_Surface *outputSurface =
        SDL_SetVideoMode(ScreenWidth, ScreenHeight, 0, SDL_HWPALETTE | (fullscreenOn ? SDL_FULLSCREEN : 0));
    RequireSdl(outputSurface != nullptr);
    const bool scaling = outputSurface->w != ScreenWidth || outputSurface->h != ScreenHeight;
    SDL_Log("Output surface: %dx%d sw-scaling=%d bpp=%d", outputSurface->w, outputSurface->h, scaling ? 1 : 0,
            outputSurface->format->BitsPerPixel);
    if (grabInput)
        SDL_WM_GrabInput(SDL_GRAB_ON);
    std::atexit(SDL_VideoQuit);
    if (upscale)
        SDL_Log("upscaling not supported with USE_SDL1");
    LogDummyCall("SDL_RaiseWindow");
    LogDummyCall("SDL_ShowWindow");
}

// The video surface is SDL's own, and goes with SDL_VideoQuit.
void DestroyMainWindow() {}

void DisableScreenSaver()
{
    LogDummyCall("SDL_DisableScreenSaver");
}

SDL_Surface *GetPresentSurface()
{
    return SDL_GetVideoSurface();
}

// The position on the screen and the area of the back buffer share one size here; any scaling to
// the output happens further down. An empty area copies nothing, yet still marks the frame dirty.
void BlitToOutput(Point position, Rect area)
{
    if (!area.empty())
        RequireSdl(BlitScaledToOutput(*backBufferSurface, area, *GetPresentSurface(),
                                      {position.x, position.y, area.width, area.height}));
    frameDirty = true;
}

void PresentFrame()
{
    // Without a new blit there is neither a flip nor a pause, so a loop that only calls this is
    // not slowed down by it.
    if (!frameDirty)
        return;
    frameDirty = false;
    RequireSdl(SDL_Flip(GetPresentSurface()) >= 0);
    if (const uint32_t pause = frameLimiter.pauseAfterFrame(GetMicroseconds()))
        Delay(pause);
}

Point WindowToLogical(Point position)
{
    // On an 800 x 600 output, window x 400 becomes 320. The surface is fetched anew for each call,
    // so the size is the current one.
    const SDL_Surface &output = *GetPresentSurface();
    return {position.x * ScreenWidth / output.w, position.y * ScreenHeight / output.h};
}

Point LogicalToWindow(Point position)
{
    const SDL_Surface &output = *GetPresentSurface();
    return {position.x * output.w / ScreenWidth, position.y * output.h / ScreenHeight};
}

void BeginCinematicOutput(int, int)
{
    SDL_FillRect(GetPresentSurface(), nullptr, 0);
}

bool BlitCinematicPicture(SDL_Surface &picture)
{
    // The place is worked out for the 640 x 480 screen and then scaled again: a 320 x 200 picture
    // goes to 640 x 400 at (0, 40), which on a 1280 x 960 output is 1280 x 800 at (0, 80).
    // `frameDirty` is left alone, so PresentFrame shows the picture only if something else sets
    // it.
    return BlitScaledToOutput(picture, {0, 0, picture.w, picture.h}, *GetPresentSurface(),
                              CentreEnlarged(picture.w, picture.h));
}

void EndCinematicOutput()
{
    SDL_FillRect(GetPresentSurface(), nullptr, 0);
}

} // namespace vrk
