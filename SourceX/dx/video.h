// The way from the back buffer to the display, as the rest of the port sees it.
#pragma once

#include <memory>

#include "port/video.h"
#include "sdl_compat.h"

namespace vrk {

struct FreeSurface {
    void operator()(SDL_Surface *surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, FreeSurface>;

extern Surface backBufferSurface;

// Something was blitted since the last PresentFrame.
extern bool frameDirty;

// A surface of 256 colours over pixels that stay the caller's.
Surface WrapIndexedPixels(const uint8_t *pixels, int width, int height, int pitch);

bool SetSurfacePalette(SDL_Surface &surface, const Palette &palette);

// The largest whole multiple of a picture's size that fits, in the middle of the screen.
Rect CentreEnlarged(int width, int height);

// An exit hook. It may run twice.
void ShutdownVideo();

// What follows has one body for each line of SDL.

// Where frames are blitted to.
SDL_Surface *GetPresentSurface();

// Between the window's pixels and the 640 x 480 screen.
Point WindowToLogical(Point position);
Point LogicalToWindow(Point position);

void DisableScreenSaver();
void DestroyMainWindow();

// A cinematic has the output to itself between the first and the last of these.
void BeginCinematicOutput(int width, int height);
bool BlitCinematicPicture(SDL_Surface &picture);
void EndCinematicOutput();

} // namespace vrk
