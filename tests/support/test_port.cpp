/*
 * Stands in for the platform: the game's calls for input, drawing, sound and dialogs end here, and
 * port holds both what the test has chosen and what the game did. A test calls ResetTestPort,
 * fills in port, queues input with SendInput and runs the game. A blit marks a frame as pending;
 * presenting it moves the clock and calls onFrame, where the test can act while the game loops.
 * Disk calls go through to real files, except where port has one go wrong or a rename would
 * replace a file.
 */
#include "support/test_port.h"

#include <algorithm>
#include <cerrno>
#include <deque>

#include <sys/stat.h>

#include "host/disk.h"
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
    // A sound started at tick 5000 plays until tick 6000, whatever its data; playing it again
    // starts the second anew.
    void Play(int, int) override { endTime_ = GetTicks() + SoundMilliseconds; }
    void Stop() { endTime_ = 0; }

private:
    uint32_t endTime_ = 0;
};

SilentSound speechChannel;

} // namespace

namespace test {

TestPort port;

namespace {

// Whether this call of the disk's goes wrong.
bool DiskCallFails()
{
    const int call = port.diskCalls++;
    // With brokenDiskCall at 2, calls 0 and 1 work; then Fails spoils call 2 alone, and Stops
    // spoils 2 and those after it. The check for 0 or more keeps the default of -1 from stopping
    // every call.
    const bool stopped = port.diskFault == DiskFault::Stops && port.brokenDiskCall >= 0 && call > port.brokenDiskCall;
    if (call != port.brokenDiskCall && !stopped)
        return false;
    errno = EIO;
    return true;
}

bool IsThere(const char *path)
{
    struct stat status;
    // lstat does not follow links, so a link to nowhere counts as there too.
    return lstat(path, &status) == 0;
}

// The target's file system, as far as replacing a file can tell, on this machine's.
const FileSystemCalls strictDisk{
    // Reading is not numbered with the calls that change the disk.
    .openToRead =
        [](const char *path) {
            const int descriptor = systemFileCalls.openToRead(path);
            // Runs after the open, so a hook that puts another file at the path leaves the
            // descriptor on the old one.
            if (port.afterOpenToRead)
                port.afterOpenToRead(path);
            return descriptor;
        },
    .open = [](const char *path, const char *mode) { return DiskCallFails() ? nullptr : std::fopen(path, mode); },
    .write =
        [](ByteSpan bytes, std::FILE *file) {
            // Has to be read before DiskCallFails counts this call. The call that breaks writes
            // half, 5 bytes of 10, while later ones under Stops write nothing.
            const bool torn = port.diskCalls == port.brokenDiskCall;
            if (!DiskCallFails())
                return systemFileCalls.write(bytes, file);
            return torn ? systemFileCalls.write(bytes.first(bytes.size() / 2), file) : 0;
        },
    // No fsync: DiskFault::Stops plays the power cut, and the tests need not wait for the disk.
    .sync = [](std::FILE *file) { return DiskCallFails() ? -1 : std::fflush(file); },
    .close =
        [](std::FILE *file) {
            // The file is closed even when the call is to fail, so no handle is leaked.
            const bool fails = DiskCallFails();
            return systemFileCalls.close(file) != 0 || fails ? EOF : 0;
        },
    .rename =
        [](const char *from, const char *to) {
            if (DiskCallFails())
                return -1;
            if (IsThere(to)) {
                errno = EEXIST;
                return -1;
            }
            return systemFileCalls.rename(from, to);
        },
    .remove = [](const char *path) { return DiskCallFails() ? -1 : systemFileCalls.remove(path); },
    .syncFolder =
        [](const char *path) {
            if (DiskCallFails())
                return -1;
            // DiskCallFails has already counted this call, so its number is one less than the
            // count.
            port.foldersSynced.emplace_back(port.diskCalls - 1, path);
            return 0;
        },
};

} // namespace

void ResetTestPort(const std::string &programDirectory)
{
    // Drops the hooks, the faults and the records of the test before.
    port = {};
    input.clear();
    DiscardPostedMessages();
    fileSystem = strictDisk;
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
    // Clips to the screen. An area 100 wide at x = -10 skips its first 10 columns and copies 90 to
    // column 0; one wholly outside copies nothing. The area itself has to lie within the back
    // buffer.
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
    // Presenting without a blit since the last frame takes no time and does not call onFrame.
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
    // With no chooseHero set, the player goes back.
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
    // Each call that reports less than 100 costs 16 ms of virtual time, so an advance that waits
    // for the clock gets there.
    while (advance() < Complete)
        test::AdvanceClock(FrameMilliseconds);
    return true;
}

} // namespace vrk
