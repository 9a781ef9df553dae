/*
 * Checks scaling under SDL 1.2, first on bare surfaces and then through the window. Surfaces are
 * filled with a plain value, blitted, and measured by the rectangle of bytes that are not zero. On
 * a display of twice the size, frames must grow by two and clicks shrink by two.
 */
#include "dx/scaled_blit_sdl1.h"

#include "KavrothUI/events.h"
#include "dx/video.h"
#include "support/sdl/sdl_test.h"

namespace vrk {
namespace {

using ScalingTest = SdlTest;

Surface Filled(int width, int height, int depth, uint32_t pixel)
{
    Surface surface(SDL_CreateRGBSurface(0, width, height, depth, 0, 0, 0, 0));
    SDL_FillRect(surface.get(), nullptr, pixel);
    return surface;
}

// The smallest rectangle that holds all bytes that are not zero.
Rect Painted(const SDL_Surface &surface)
{
    // Both corners start outside the surface on the wrong side, so the first painted pixel sets
    // them both. If there is none, last.x stays -1 and the result is an empty rectangle.
    Point first{surface.w, surface.h};
    Point last{-1, -1};
    for (const Point p : PointsIn({0, 0, surface.w, surface.h})) {
        // Looks at the first byte of a pixel only, which is enough for the fill of 0xFFFFFF at
        // each depth used here.
        if (static_cast<const uint8_t *>(surface.pixels)[p.y * surface.pitch + p.x * surface.format->BytesPerPixel]
            == 0)
            continue;
        first = {std::min(first.x, p.x), std::min(first.y, p.y)};
        last = {std::max(last.x, p.x), std::max(last.y, p.y)};
    }
    return last.x < 0 ? Rect{} : Rect::Spanning(first, last);
}

TEST(ScaledBlit, BothRectanglesAreClippedInProportion)
{
    // Clipping on one side cuts the other by the same scale. From {15, 18} only 5 by 2 pixels are
    // left in a source of 20 by 20, which doubled gives 10 by 4.
    const struct {
        const char *what;
        int depth;
        SDL_Rect from;
        SDL_Rect to;
        Rect painted;
    } cases[] = {
        {"doubled", 32, {0, 0, 10, 10}, {5, 6, 20, 20}, {5, 6, 20, 20}},
        {"past the source's end", 16, {15, 18, 10, 10}, {0, 0, 20, 20}, {0, 0, 10, 4}},
        {"before the source's start", 32, {-5, 0, 10, 10}, {0, 0, 30, 30}, {15, 0, 15, 30}},
        {"over the destination's edges", 32, {0, 0, 20, 20}, {-10, 30, 40, 40}, {0, 30, 30, 20}},
        {"off the destination", 32, {0, 0, 10, 10}, {60, 0, 20, 20}, {}},
        {"to nothing", 32, {0, 0, 10, 10}, {0, 0, 0, 20}, {}},
        {"a palette is not enlarged", 8, {0, 0, 10, 10}, {0, 0, 20, 20}, {0, 0, 10, 10}},
        {"nor shrunk, nor written past the end", 8, {0, 0, 20, 20}, {45, 45, 5, 5}, {45, 45, 5, 5}},
    };
    // Taken by value, because the blit is handed the addresses of both rectangles and the table is
    // constant.
    for (auto [what, depth, from, to, painted] : cases) {
        const Surface source = Filled(20, 20, depth, 0xFFFFFF);
        const Surface destination = Filled(50, 50, depth, 0);
        // The source is filled with index 255, so that entry gets the same red in both palettes
        // and stands apart from the rest.
        if (depth == 8) {
            SetSurfacePalette(*source, {});
            SetSurfacePalette(*destination, {});
            source->format->palette->colors[255].r = destination->format->palette->colors[255].r = 255;
        }
        EXPECT_EQ(SDL_UpperBlitScaled(source.get(), &from, destination.get(), &to), 0) << what;
        EXPECT_EQ(Painted(*destination), painted) << what;
    }
    EXPECT_EQ(SDL_UpperBlitScaled(nullptr, nullptr, nullptr, nullptr), -1);
}

TEST_F(ScalingTest, OnALargerDisplayFramesAndClicksAreScaled)
{
    OpenWindow();
    UiHideSystemPointer(); // the dummy driver draws it into the picture
    SDL_SetVideoMode(1280, 960, 32, 0);
    Palette palette;
    // The frame's pixels of index 0 become white, so that Painted can see them.
    palette[0] = {255, 255, 255};
    UpdateSdlPalette(palette);
    BlitToOutput({10, 20}, {100, 200, 30, 40});
    EXPECT_EQ(Painted(*GetPresentSurface()), (Rect{20, 40, 60, 80}));

    // Drops earlier messages, so that the first one taken next is the click.
    TakeMessages();
    PushMouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, {1000, 500});
    EXPECT_EQ(TakeMessages().at(0).position(), (Point{500, 250}));
    PushMouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, {530, 530});
    UiEvent event;
    ASSERT_TRUE(UiPollEvent(event));
    EXPECT_EQ(event.position, (Point{265, 265}));
}

} // namespace
} // namespace vrk
