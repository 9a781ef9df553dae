/*
 * Owns the back buffer, whose pixels are a static array that both the SDL surface and the rest of
 * the port write or read through. The main window must exist before `CreateBackBuffer`, which
 * fails without a present surface, and the palette can be updated only once the surface exists.
 */
#include "dx/video.h"

#include <algorithm>
#include <cstdlib>

#include "host/host.h"
#include "port/messages.h"
#include "startup.h"

namespace vrk {

Surface backBufferSurface;
bool frameDirty;

namespace {

uint8_t backBufferPixels[BufferPitch * BufferRows];

} // namespace

Surface WrapIndexedPixels(const uint8_t *pixels, int width, int height, int pitch)
{
    // SDL only reads through this pointer: such surfaces are never the target of a blit.
    Surface surface(SDL_CreateRGBSurfaceFrom(const_cast<uint8_t *>(pixels), width, height, 8, pitch, 0, 0, 0, 0));
    RequireSdl(surface != nullptr);
    return surface;
}

bool SetSurfacePalette(SDL_Surface &surface, const Palette &palette)
{
    SDL_Color colours[PaletteSize];
    for (int i = 0; i < PaletteSize; i++)
        colours[i] = {palette[i].red, palette[i].green, palette[i].blue, SDL_ALPHA_OPAQUE};
    return SetSurfaceColours(&surface, colours, PaletteSize);
}

Rect CentreEnlarged(int width, int height)
{
    // A 320 x 200 picture gets scale 2, hence 640 x 400 at (0, 40). Neither side may be 0, and a
    // picture larger than the screen gets scale 0 and an empty rectangle.
    const int scale = std::min(ScreenWidth / width, ScreenHeight / height);
    return {(ScreenWidth - width * scale) / 2, (ScreenHeight - height * scale) / 2, width * scale, height * scale};
}

void CreateBackBuffer()
{
    RequireSdl(GetPresentSurface() != nullptr);
    backBufferSurface = WrapIndexedPixels(backBufferPixels, BufferPitch, BufferRows, BufferPitch);
    UpdateSdlPalette({});
    AttachBackBuffer(backBufferPixels);
    std::atexit(ShutdownVideo);
    windowVisible = true;
    DisableScreenSaver();
}

void UpdateSdlPalette(const Palette &palette)
{
    RequireSdl(SetSurfacePalette(*backBufferSurface, palette));
}

void ShutdownVideo()
{
    windowVisible = false;
    AttachBackBuffer(nullptr);
    // A null surface means that the back buffer was never created or that an earlier run has
    // already destroyed the window.
    if (backBufferSurface == nullptr)
        return;
    backBufferSurface.reset();
    DestroyMainWindow();
}

} // namespace vrk
