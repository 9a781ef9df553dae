// The front end's pictures: loading them and drawing them into the back buffer.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "port/video.h"

namespace vrk {

// Frames of equal height, stacked from the top. The pixels are indices into whatever palette is on screen.
struct UiPicture {
    int width = 0;
    int frameHeight = 0;
    int frameCount = 0;
    std::vector<uint8_t> pixels;
    std::optional<uint8_t> transparent;

    static UiPicture Blank(int width, int frameHeight, int frameCount = 1);

    bool loaded() const { return !pixels.empty(); }
    uint8_t &at(Point position) { return pixels[position.y * width + position.x]; }
    uint8_t at(Point position) const { return pixels[position.y * width + position.x]; }

    // The frame that an animation shows now.
    int animationFrame() const;
};

struct UiColour {
    uint8_t red = 0;
    uint8_t green = 0;
    uint8_t blue = 0;
};

// The transparent index of logos, focus markers and dialog frames.
constexpr uint8_t ArtKey = 250;

constexpr int LogoFrames = 15;

extern UiPicture uiBackdrop;
extern UiPicture uiSmallLogo;
extern UiPicture uiHeroPortraits;

// A picture that is missing or damaged comes back unloaded, and draws as nothing.
UiPicture UiLoadArtFrames(std::string_view name, int frames = 1);
UiPicture UiLoadKeyedArt(std::string_view name, int frames, uint8_t transparent);

// Also takes over the picture's palette, and starts a fade from black.
void UiLoadBackdrop(std::string_view name);

// Ends a screen: blackens the display and frees the backdrop.
void UiCloseBackdrop();

// Makes `palette` the one that the next fade leads to.
void UiUsePalette(const Palette &palette);

// The entry of the screen's palette that comes closest.
uint8_t UiNearestColour(UiColour colour);

// Positions are screen positions. A limit of 0 means none.
void UiBlitArtFrame(Point position, const UiPicture &picture, int frame = 0, int widthLimit = 0, int heightLimit = 0);

// Draws every pixel of the mask that is not 0 in one colour, inside `clip`.
void UiBlitMask(Point position, const UiPicture &mask, uint8_t colour, Rect clip = {0, 0, ScreenWidth, ScreenHeight});

void UiClearScreen();

// Two spinning markers, at both ends of the rectangle.
void UiDrawFocusMarkers(Rect rect);

// Draws nothing while a controller is in use.
void UiDrawPointer();

// The fade-in begins with the first frame after a backdrop was loaded.
extern int uiFadeLevel;
extern std::optional<uint32_t> uiFadeStart;

// Advances the fade-in, and presents the frame.
void UiFadeInAndPresent();

// The exit hook of UiLoadSharedArt.
void UiReleaseArt();

} // namespace vrk
