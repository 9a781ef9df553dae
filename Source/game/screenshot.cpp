/*
 * Saves the visible screen as a PCX file under the first free number. It finds a name, brings the
 * back buffer up to date if a game is running, then copies, encodes and writes it.
 */
#include "game/screenshot.h"

#include "base/text.h"
#include "engine/palette.h"
#include "engine/pcx.h"
#include "port/clock.h"
#include "port/files.h"
#include "port/memory_file.h"
#include "port/video.h"
#include "view/frame.h"
#include "world/running_game.h"

namespace vrk {
namespace {

constexpr int MaxScreenshots = 100;
constexpr uint32_t ShutterPause = 300;

// Empty when every name is taken.
std::string FreeScreenshotPath()
{
    // Gaps are filled first: with 00 and 02 present, the next picture becomes 01.
    for (int number = 0; number < MaxScreenshots; number++) {
        std::string path = Format("%sscreen%02d.PCX", ProgramDirectory().c_str(), number);
        if (!FileExists(path))
            return path;
    }
    return {};
}

PcxImage CaptureScreen()
{
    PcxImage image{ScreenWidth, ScreenHeight, {}, outputPalette};
    LockBackBuffer();
    for (int y = 0; y < ScreenHeight; y++) {
        // The screen is only a part of the back buffer, so the start of each row is worked out
        // anew.
        const uint8_t *row = backBuffer + BufferOffset(ScreenToBuffer({0, y}));
        image.pixels.insert(image.pixels.end(), row, row + ScreenWidth);
    }
    UnlockBackBuffer();
    return image;
}

} // namespace

void SaveScreenshot()
{
    const std::string path = FreeScreenshotPath();
    if (path.empty())
        return;
    if (gameLoopRunning)
        DrawAndPresentFrame();

    std::unique_ptr<MemoryFile> file = CreateFileA(path, FileDisposition::CreateAlways);
    WriteMemoryFile(*file, EncodePcx(CaptureScreen()));
    CloseFileOrEventHandle(std::move(file));
    Delay(ShutterPause);
}

} // namespace vrk
