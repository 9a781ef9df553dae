/*
 * Shows a picture with a growing bar while a level loads. ShowLoadingScreen sets the picture, the
 * bar style and a width of zero, which the drawing functions share; each AdvanceProgressBar then
 * handles waiting messages, widens the bar and redraws everything.
 */
#include "game/loading_screen.h"

#include <algorithm>

#include "engine/draw_sprite.h"
#include "engine/draw_state.h"
#include "engine/palette.h"
#include "engine/viewport.h"
#include "port/video.h"
#include "view/frame.h"
#include "world/running_game.h"

namespace vrk {
namespace {

// The bar is 534 wide, so 23 steps bring it to 529 and the 24th is cut to the full width.
constexpr int ProgressStep = 23;

SpriteFile loadingPicture;
ProgressBarStyle progressBarStyle;
int progressBarWidth;

void DrawProgressBar()
{
    for (int row = 0; row < ProgressBarHeight; row++) {
        const Point start = ScreenToBuffer(progressBarStyle.position + Point{0, row});
        std::fill_n(backBuffer + BufferOffset(start), progressBarWidth, progressBarStyle.colour);
    }
}

void DrawLoadingScreen()
{
    LockBackBuffer();
    ResetClip();
    DrawCel(ScreenToBuffer({0, ScreenHeight - 1}), loadingPicture, 1, ScreenWidth);
    DrawProgressBar();
    UnlockBackBuffer();
    fullRedraw = false;
    if (windowVisible)
        BlitToOutput({0, 0}, ScreenInBuffer);
}

} // namespace

void ShowLoadingScreen(LoadingPicture picture)
{
    ClearViewBuffer();
    PresentGameScreen();

    const LoadingPictureDef &def = loadingPictureDefs[picture];
    loadingPicture = LoadSprite(def.picture, SpriteFormat::Cel);
    ReadPaletteFile(def.palette);
    progressBarStyle = def.progressBarStyle;
    progressBarWidth = 0;

    // The palette is dark before the picture is drawn, so that it appears only through the fade.
    SetPaletteFade(0);
    DrawLoadingScreen();
    FadeScreenIn();
}

void HideLoadingScreen()
{
    FadeScreenOut();
    loadingPicture = {};
}

bool AdvanceProgressBar()
{
    PumpLoadingMessages();
    progressBarWidth = std::min(progressBarWidth + ProgressStep, FullProgressBarWidth);
    // With no picture loaded the bar still counts, but nothing is drawn.
    if (loadingPicture)
        DrawLoadingScreen();
    return progressBarWidth == FullProgressBarWidth;
}

} // namespace vrk
