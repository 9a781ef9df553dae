// Video on SDL 2: through a renderer that scales the picture, or straight onto the window's surface.

#include "dx/frame_limiter.h"
#include "dx/video.h"
#include "dx/window_sdl2.h"
#include "host/host.h"
#include "miniwin/misc.h"
#include "port/clock.h"
#include "port/messages.h"
#include "port/settings.h"
#include "startup.h"

namespace vrk {

SDL_Window *mainWindow;

namespace {

// Shared by the texture and `textureSurface`, so that SDL_UpdateTexture can take the surface's
// bytes as they are.
constexpr uint32_t TextureFormat = SDL_PIXELFORMAT_RGB888;

// These three exist only when upscaling.
SDL_Renderer *mainRenderer;
SDL_Texture *mainTexture;
// Frames are blitted here in main memory, and `RenderTexture` uploads them.
Surface textureSurface;

bool rendererWaitsForDisplay;
FrameLimiter frameLimiter;

// A missing setting is written back with its default, so that it appears in the settings. The hint
// has to be set before the texture is created, because SDL reads it at that moment.
void ApplyScalingQuality()
{
    constexpr std::string_view Key = "scaling quality";
    char quality[2] = "2";
    if (!ReadIniValue(PortSection, Key, quality))
        WriteIniValue(PortSection, Key, quality);
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, quality);
}

// With a renderer, full screen keeps the desktop's resolution and the picture is scaled to it.
// Without one nothing scales the frame, so full screen changes the display mode instead and the
// window cannot be resized.
uint32_t WindowFlags(bool upscale, bool fullscreenOn, bool grabInput)
{
    const uint32_t grab = grabInput ? SDL_WINDOW_INPUT_GRABBED : 0;
    if (upscale)
        return grab | (fullscreenOn ? SDL_WINDOW_FULLSCREEN_DESKTOP : SDL_WINDOW_RESIZABLE);
    return grab | (fullscreenOn ? SDL_WINDOW_FULLSCREEN : 0);
}

// Needs the renderer. The logical size makes SDL scale the picture to the window in proportion and
// centre it, so it has to change together with the texture.
void SetTextureSize(int width, int height)
{
    if (mainTexture != nullptr)
        SDL_DestroyTexture(mainTexture);
    mainTexture = SDL_CreateTexture(mainRenderer, TextureFormat, SDL_TEXTUREACCESS_STREAMING, width, height);
    RequireSdl(mainTexture != nullptr);
    RequireSdl(SDL_RenderSetLogicalSize(mainRenderer, width, height) == 0);
}

void CreateRenderer()
{
    mainRenderer = SDL_CreateRenderer(mainWindow, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (mainRenderer == nullptr)
        mainRenderer = SDL_CreateRenderer(mainWindow, -1, 0);
    RequireSdl(mainRenderer != nullptr);

    SDL_RendererInfo info;
    // Synchronisation was only requested, and the fallback renderer does not even ask for it, so
    // the renderer itself is asked what it does.
    rendererWaitsForDisplay =
        SDL_GetRendererInfo(mainRenderer, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;

    SetTextureSize(ScreenWidth, ScreenHeight);
    // This surface keeps its size when a cinematic changes the texture's. SDL_UpdateTexture then
    // reads only the texture's width and height from the top left corner, so a cinematic must not
    // be larger than the screen.
    textureSurface.reset(
        SDL_CreateRGBSurfaceWithFormat(0, ScreenWidth, ScreenHeight, SDL_BITSPERPIXEL(TextureFormat), TextureFormat));
}

// Needs the window, whose display is asked. On failure the 0 makes the limiter fall back to its
// default rate.
int RefreshRate()
{
    SDL_DisplayMode mode;
    return SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(mainWindow), &mode) == 0 ? mode.refresh_rate : 0;
}

void RenderTexture()
{
    RequireSdl(SDL_UpdateTexture(mainTexture, nullptr, textureSurface->pixels, textureSurface->pitch) == 0);
    RequireSdl(SDL_SetRenderDrawColor(mainRenderer, 0, 0, 0, SDL_ALPHA_OPAQUE) == 0);
    // Clears the whole window, including the bars beside the picture, which the copy does not
    // cover.
    RequireSdl(SDL_RenderClear(mainRenderer) == 0);
    RequireSdl(SDL_RenderCopy(mainRenderer, mainTexture, nullptr, nullptr) == 0);
    SDL_RenderPresent(mainRenderer);
}

// How the renderer places the picture in the window.
struct Letterbox {
    float scale = 1;
    Point origin;
};

Letterbox CurrentLetterbox()
{
    // Without a renderer the defaults make window and screen positions the same.
    if (mainRenderer == nullptr)
        return {};
    float scale = 1;
    SDL_RenderGetScale(mainRenderer, &scale, nullptr);
    SDL_Rect viewport;
    SDL_RenderGetViewport(mainRenderer, &viewport);
    return {scale, {viewport.x, viewport.y}};
}

} // namespace

void CreateMainWindow()
{
    const bool upscale = ReadPortSetting("upscale", 1) != 0;
    const bool fullscreenOn = ReadPortSetting("fullscreen", 1) != 0;
    const bool grabInput = ReadPortSetting("grab input", 1) != 0;
    if (upscale)
        ApplyScalingQuality();

    mainWindow = SDL_CreateWindow("Duskhollow", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, ScreenWidth,
                                  ScreenHeight, WindowFlags(upscale, fullscreenOn, grabInput));
    RequireSdl(mainWindow != nullptr);
    if (upscale)
        CreateRenderer();
    // Replaces the limiter made for the default rate, now that the window tells which display
    // counts.
    frameLimiter = FrameLimiter(RefreshRate());
    SDL_RaiseWindow(mainWindow);
    SDL_ShowWindow(mainWindow);
}

void DestroyMainWindow()
{
    SDL_HideWindow(mainWindow);
    textureSurface.reset();
    // Texture, renderer and window go in this order, since each depends on the next. The pointers
    // are then cleared, because a null `mainRenderer` is how the other functions tell that there
    // is no renderer.
    if (mainRenderer != nullptr) {
        SDL_DestroyTexture(mainTexture);
        SDL_DestroyRenderer(mainRenderer);
    }
    SDL_DestroyWindow(mainWindow);
    mainTexture = nullptr;
    mainRenderer = nullptr;
    mainWindow = nullptr;
    rendererWaitsForDisplay = false;
}

void DisableScreenSaver()
{
    SDL_DisableScreenSaver();
}

void NoteWindowVisibility(const SDL_WindowEvent &event)
{
    if (event.event == SDL_WINDOWEVENT_SHOWN || event.event == SDL_WINDOWEVENT_HIDDEN)
        windowVisible = event.event == SDL_WINDOWEVENT_SHOWN;
}

SDL_Surface *GetPresentSurface()
{
    // SDL replaces the window's surface when the window changes size, so it is fetched each time
    // and not kept. It belongs to SDL and must not be freed.
    return mainRenderer != nullptr ? textureSurface.get() : SDL_GetWindowSurface(mainWindow);
}

void BlitToOutput(Point position, Rect area)
{
    const SDL_Rect source{area.x, area.y, area.width, area.height};
    SDL_Rect destination{position.x, position.y, area.width, area.height};
    // The blit turns palette indices into the target's colours at their original size; only the
    // renderer scales, later.
    RequireSdl(SDL_BlitSurface(backBufferSurface.get(), &source, GetPresentSurface(), &destination) == 0);
    frameDirty = true;
}

void PresentFrame()
{
    if (!frameDirty)
        return;
    frameDirty = false;
    if (mainRenderer != nullptr)
        RenderTexture();
    else
        RequireSdl(SDL_UpdateWindowSurface(mainWindow) == 0);

    // Taken after presenting, so that time spent waiting for the display counts towards the frame
    // and is not slept again.
    const uint64_t now = GetMicroseconds();
    if (const uint32_t pause =
            rendererWaitsForDisplay ? frameLimiter.pauseAfterSynchronisedFrame(now) : frameLimiter.pauseAfterFrame(now))
        Delay(pause);
}

Point WindowToLogical(Point position)
{
    const auto [scale, origin] = CurrentLetterbox();
    // SDL gives the viewport's origin in scaled units, so it is subtracted after the division. In
    // a 1920 x 1080 window the scale is 2.25 and the origin 106, so window x 960 becomes 426 - 106
    // = 320.
    return Point{static_cast<int>(position.x / scale), static_cast<int>(position.y / scale)} - origin;
}

Point LogicalToWindow(Point position)
{
    const auto [scale, origin] = CurrentLetterbox();
    position += origin;
    return {static_cast<int>(position.x * scale), static_cast<int>(position.y * scale)};
}

void BeginCinematicOutput(int width, int height)
{
    // The texture takes the cinematic's size, so the renderer enlarges it to the window. Without a
    // renderer, `BlitCinematicPicture` does the scaling.
    if (mainRenderer != nullptr)
        SetTextureSize(width, height);
    SDL_FillRect(GetPresentSurface(), nullptr, 0);
}

bool BlitCinematicPicture(SDL_Surface &picture)
{
    SDL_Surface *output = GetPresentSurface();
    if (output == nullptr)
        return false;
    // Copied unscaled to the top left corner, the part that the resized texture is filled from.
    if (mainRenderer != nullptr)
        return SDL_BlitSurface(&picture, nullptr, output, nullptr) == 0;

    // SDL does not scale and change the format in one blit.
    const Surface converted(SDL_ConvertSurfaceFormat(&picture, output->format->format, 0));
    const Rect place = CentreEnlarged(picture.w, picture.h);
    SDL_Rect destination{place.x, place.y, place.width, place.height};
    return converted != nullptr && SDL_BlitScaled(converted.get(), nullptr, output, &destination) == 0;
}

void EndCinematicOutput()
{
    // Game frames need the full texture again; otherwise only a corner of them would be shown.
    if (mainRenderer != nullptr)
        SetTextureSize(ScreenWidth, ScreenHeight);
    SDL_FillRect(GetPresentSurface(), nullptr, 0);
}

} // namespace vrk
