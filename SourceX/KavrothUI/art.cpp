/*
 * Loads the front end's pictures, draws them clipped into the back buffer and fades the screen in.
 * A loaded image is cut into stacked frames by SplitIntoFrames, and both blit functions copy their
 * pixels through ForEachPixel. UiLoadBackdrop resets the fade that UiFadeInAndPresent then
 * advances by the clock, one call for each frame shown. Colours are matched against loadedPalette,
 * so UiNearestColour has to be called after the palette it is meant for was put in use.
 */
#include "KavrothUI/art.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "KavrothUI/bitmap_text.h"
#include "KavrothUI/events.h"
#include "KavrothUI/true_type.h"
#include "engine/palette.h"
#include "engine/pcx.h"
#include "port/clock.h"
#include "port/controller.h"
#include "startup.h"

namespace vrk {

UiPicture uiBackdrop;
UiPicture uiSmallLogo;
UiPicture uiHeroPortraits;
int uiFadeLevel;
std::optional<uint32_t> uiFadeStart;

namespace {

constexpr uint32_t AnimationFrameTime = 60;
constexpr double MillisecondsPerFadeLevel = 2.083;

constexpr int LargeMarkerRowHeight = 42;
constexpr int MediumMarkerRowHeight = 30;

constexpr Rect WholeScreen{0, 0, ScreenWidth, ScreenHeight};

UiPicture smallMarkers;
UiPicture mediumMarkers;
UiPicture largeMarkers;
UiPicture pointerPicture;

UiPicture SplitIntoFrames(PcxImage &&image, int frames)
{
    // Fewer rows than frames would make the frame height 0. Otherwise the division rounds down:
    // 100 rows in 15 frames give 6 rows each, and the last 10 are never drawn.
    if (image.height < frames)
        return {};
    return {image.width, image.height / frames, frames, std::move(image.pixels), std::nullopt};
}

// Calls draw(source pixel, back-buffer pixel) for as much of the picture's `area` as falls inside `clip`.
template <class Draw> void ForEachPixel(Point position, const UiPicture &picture, Rect area, Rect clip, Draw draw)
{
    // The four bounds are offsets into `area`, not screen positions. A picture 20 wide at x = -5,
    // in a clip that starts at 0, gets left = 5 and right = 20, so its first five columns are
    // skipped.
    const int left = std::max(clip.x - position.x, 0);
    const int top = std::max(clip.y - position.y, 0);
    const int right = std::min(clip.x + clip.width - position.x, area.width);
    const int bottom = std::min(clip.y + clip.height - position.y, area.height);
    // Also catches a picture that was never loaded, whose width is 0, before any address is worked
    // out. An empty height needs no test, as the loop then does not run.
    if (left >= right)
        return;
    for (int y = top; y < bottom; y++) {
        const uint8_t *source = &picture.pixels[(area.y + y) * picture.width + area.x + left];
        uint8_t *target = backBuffer + BufferOffset(ScreenToBuffer(position + Point{left, y}));
        for (int count = right - left; count > 0; count--)
            draw(*source++, *target++);
    }
}

// A limit above the size has no effect, so a blit cannot run on into the next column or frame:
// size 20 with limit 30 stays 20.
int Limited(int size, int limit)
{
    return limit == 0 ? size : std::min(size, limit);
}

} // namespace

UiPicture UiPicture::Blank(int width, int frameHeight, int frameCount)
{
    return {width, frameHeight, frameCount, std::vector<uint8_t>(width * frameHeight * frameCount), std::nullopt};
}

int UiPicture::animationFrame() const
{
    // The test keeps the remainder from dividing by a frameCount of 0. The frame comes from the
    // clock alone, so pictures with equal frame counts turn in step; at tick 1000 a logo of 15
    // frames shows 16 % 15 = 1.
    return loaded() ? static_cast<int>(GetTicks() / AnimationFrameTime % frameCount) : 0;
}

UiPicture UiLoadArtFrames(std::string_view name, int frames)
{
    std::optional<PcxImage> image = LoadPcxImage(name);
    return image ? SplitIntoFrames(std::move(*image), frames) : UiPicture{};
}

UiPicture UiLoadKeyedArt(std::string_view name, int frames, uint8_t transparent)
{
    UiPicture picture = UiLoadArtFrames(name, frames);
    picture.transparent = transparent;
    return picture;
}

void UiUsePalette(const Palette &palette)
{
    loadedPalette = palette;
    GammaCorrectPalette(gammaPalette, loadedPalette);
}

void UiLoadBackdrop(std::string_view name)
{
    // The fade restarts even if the picture cannot be loaded; the palette then stays the previous
    // one.
    uiFadeLevel = 0;
    uiFadeStart.reset();
    uiBackdrop = {};
    if (std::optional<PcxImage> image = LoadPcxImage(name)) {
        UiUsePalette(image->palette);
        uiBackdrop = SplitIntoFrames(std::move(*image), 1);
    }
}

// Leaves uiFadeLevel as it was. The next UiLoadBackdrop has to reset it before UiFadeInAndPresent
// runs again, or the screen returns at its old brightness.
void UiCloseBackdrop()
{
    SetPaletteFade(0);
    uiBackdrop = {};
}

uint8_t UiNearestColour(UiColour colour)
{
    int nearest = 0;
    int nearestDistance = INT_MAX;
    for (int i = 0; i < PaletteSize - 1; i++) { // no fade ever sets the last entry
        const int red = loadedPalette[i].red - colour.red;
        const int green = loadedPalette[i].green - colour.green;
        const int blue = loadedPalette[i].blue - colour.blue;
        // Squared distances order the colours just as real ones would, without a root. On a tie
        // the lowest index wins, because only a smaller distance replaces the best so far.
        if (const int distance = red * red + green * green + blue * blue; distance < nearestDistance) {
            nearest = i;
            nearestDistance = distance;
        }
    }
    return static_cast<uint8_t>(nearest);
}

void UiBlitArtFrame(Point position, const UiPicture &picture, int frame, int widthLimit, int heightLimit)
{
    // An unloaded picture has a frameCount of 0, so every frame number is turned away here.
    if (frame < 0 || frame >= picture.frameCount)
        return;
    const Rect area{0, frame * picture.frameHeight, Limited(picture.width, widthLimit),
                    Limited(picture.frameHeight, heightLimit)};
    if (picture.transparent) {
        ForEachPixel(position, picture, area, WholeScreen,
                     [key = *picture.transparent](uint8_t pixel, uint8_t &target) {
                         if (pixel != key)
                             target = pixel;
                     });
    } else {
        ForEachPixel(position, picture, area, WholeScreen, [](uint8_t pixel, uint8_t &target) { target = pixel; });
    }
}

// Takes the first frame only and ignores the mask's own transparent index.
void UiBlitMask(Point position, const UiPicture &mask, uint8_t colour, Rect clip)
{
    ForEachPixel(position, mask, {0, 0, mask.width, mask.frameHeight}, clip, [colour](uint8_t pixel, uint8_t &target) {
        if (pixel != 0)
            target = colour;
    });
}

void UiClearScreen()
{
    std::fill_n(backBuffer, BufferPitch * BufferRows, 0);
}

void UiDrawFocusMarkers(Rect rect)
{
    // A row 42 or higher gets the large markers, 30 to 41 the medium ones, and anything lower the
    // small ones.
    const UiPicture &markers = rect.height >= LargeMarkerRowHeight    ? largeMarkers
                               : rect.height >= MediumMarkerRowHeight ? mediumMarkers
                                                                      : smallMarkers;
    const int frame = markers.animationFrame();
    const int y = rect.y + (rect.height - markers.frameHeight) / 2;
    UiBlitArtFrame({rect.x, y}, markers, frame);
    UiBlitArtFrame({rect.x + rect.width - markers.width, y}, markers, frame);
}

void UiDrawPointer()
{
    if (uiControllerActive)
        return;
    const Point position = UiReadPointer();
    pointerX = position.x;
    pointerY = position.y;
    UiBlitArtFrame(position, pointerPicture);
}

void UiFadeInAndPresent()
{
    if (uiFadeLevel < FullBrightness) {
        // The clock starts with the first frame shown, so time spent loading does not eat into the
        // fade. After 100 ms the level is 100 / 2.083, cut to 48.
        if (!uiFadeStart)
            uiFadeStart = GetTicks();
        const double level = (GetTicks() - *uiFadeStart) / MillisecondsPerFadeLevel;
        uiFadeLevel = static_cast<int>(std::min<double>(level, FullBrightness));
    }
    SetPaletteFade(uiFadeLevel);
}

void UiLoadSharedArt()
{
    constexpr int MarkerFrames = 8;
    constexpr int Portraits = 4; // one for each class, and one for nobody
    uiSmallLogo = UiLoadKeyedArt("ui_art\\smlogo.pcx", LogoFrames, ArtKey);
    smallMarkers = UiLoadKeyedArt("ui_art\\focus16.pcx", MarkerFrames, ArtKey);
    mediumMarkers = UiLoadKeyedArt("ui_art\\focus.pcx", MarkerFrames, ArtKey);
    largeMarkers = UiLoadKeyedArt("ui_art\\focus42.pcx", MarkerFrames, ArtKey);
    pointerPicture = UiLoadKeyedArt("ui_art\\cursor.pcx", 1, 0);
    uiHeroPortraits = UiLoadArtFrames("ui_art\\heros.pcx", Portraits);
    UiLoadBitmapFonts();
    // Without a picture of our own the system's pointer has to remain, or there would be none.
    if (pointerPicture.loaded())
        UiHideSystemPointer();
    std::atexit(UiReleaseArt);
}

// The pointer stays: a save that fails in a later exit hook still shows its dialog.
void UiReleaseArt()
{
    uiHeroPortraits = {};
    UiFreeBitmapFonts();
    UiCloseTrueTypeFont();
}

} // namespace vrk
