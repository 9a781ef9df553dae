#include "support/test_port.h"

#include <algorithm>
#include <deque>

#include "host/host.h"
#include "port/audio.h"
#include "port/cinematics.h"
#include "port/clock.h"
#include "port/fatal.h"
#include "support/folders.h"

namespace vrk {
namespace {

constexpr uint32_t FrameMilliseconds = 16;
constexpr uint32_t SoundMilliseconds = 1000;

std::array<uint8_t, BufferPitch * BufferRows> backBufferPixels;
std::deque<WindowMessage> input;
bool framePending;

// Heard by nobody, but it takes its time. Only a test that sets audioOpened gets any.
class SilentSound : public IDirectSoundBuffer {
public:
    bool QueryStatus() const override { return GetTicks() < endTime_; }
    void Play(int, int) override { endTime_ = GetTicks() + SoundMilliseconds; }
    void Stop() { endTime_ = 0; }

private:
    uint32_t endTime_ = 0;
};

SilentSound speechChannel;

} // namespace

namespace test {

TestPort port;

void ResetTestPort(const std::string &programDirectory)
{
    port = {};
    input.clear();
    DiscardPostedMessages();
    SetProgramDirectory(programDirectory);
    LoadIniFile(GetIniPath());
    looseFileRoot = DataFolder() + "loose/";
    AttachBackBuffer(backBufferPixels.data());
    windowVisible = true;
    audioOpened = false;
    uiControllerActive = false;
    pointerX = ScreenWidth / 2;
    pointerY = ScreenHeight / 2;
}

void SendInput(WindowMessage message)
{
    input.push_back(message);
}

} // namespace test

using test::port;

uint32_t CalendarSeconds()
{
    return port.calendarSeconds;
}

const char *PlatformErrorText()
{
    return "";
}

bool FetchInputMessage(WindowMessage &message)
{
    if (input.empty())
        return false;
    message = input.front();
    input.pop_front();
    return true;
}

void WarpMouse(Point position)
{
    test::SendInput(PointerMessage(MessageId::PointerMove, position));
}

void ReleaseTouchClicks() {}

bool IsPadButtonDown(PadButton button)
{
    return port.padButtonsDown.contains(button);
}

void BlitToOutput(Point position, Rect area)
{
    const int left = std::max(0, -position.x);
    const int width = std::min(area.width, ScreenWidth - position.x) - left;
    const int rows = std::min(area.height, ScreenHeight - position.y);
    for (int row = std::max(0, -position.y); row < rows && width > 0; row++) {
        std::copy_n(backBuffer + BufferOffset(area.origin() + Point{left, row}), width,
                    &port.screen[(position.y + row) * ScreenWidth + position.x + left]);
    }
    framePending = true;
}

void PresentFrame()
{
    if (!framePending)
        return;
    framePending = false;
    test::AdvanceClock(FrameMilliseconds);
    if (port.onFrame)
        port.onFrame();
}

void UpdateSdlPalette(const Palette &palette)
{
    port.palette = palette;
}

std::unique_ptr<IDirectSoundBuffer> CreateSoundBuffer(std::span<const uint8_t>)
{
    return std::make_unique<SilentSound>();
}

void HaltAllChannels()
{
    speechChannel.Stop();
}

bool PlaySpeechChannel(std::span<const uint8_t>, int volume, int pan)
{
    speechChannel.Play(volume, pan);
    return true;
}

bool IsSpeechChannelPlaying()
{
    return speechChannel.QueryStatus();
}

void HaltSpeechChannel()
{
    speechChannel.Stop();
}

void PlayMusicChannel(std::span<const uint8_t>, int) {}

void SetMusicChannelVolume(int) {}

void HaltMusicChannel() {}

void PlayCinematic(std::string_view fileName, bool)
{
    port.cinematics.emplace_back(fileName);
}

void UiRunErrorDialog(std::string_view caption, std::string_view text, bool)
{
    port.dialogs.push_back(std::string(caption) + '\n' + std::string(text));
}

HeroDialogResult RunHeroSelectDialog(const HeroStore &store, bool, HeroSummary &chosen)
{
    return port.chooseHero ? port.chooseHero(store, chosen) : HeroDialogResult::Back;
}

bool UiRunConnectionScreen(bool (*connect)(int provider))
{
    return connect(0);
}

bool UiRunGameSelection(GameSettings &settings, int &player)
{
    return port.chooseGame && port.chooseGame(settings, player);
}

bool UiRunProgressDialog(const char *, int (*advance)())
{
    constexpr int Complete = 100;
    while (advance() < Complete)
        test::AdvanceClock(FrameMilliseconds);
    return true;
}

} // namespace vrk
