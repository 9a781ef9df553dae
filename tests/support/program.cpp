/*
 * Runs programs as child processes in the scratch folder, sends them input through xdotool, and
 * learns what they did by polling files there: the X server's screen file and the redirected
 * output. Process owns the child and its exit code, and Display and Program build on it.
 * Eventually bounds the waits, so that a condition that never comes true ends in a false result
 * and not in a hang.
 */
#include "support/program.h"

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "base/bytes.h"
#include "base/text.h"
#include "support/folders.h"

namespace vrk::test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// The program finds its files beside itself, so it runs from a copy.
std::string InstallProgram(const std::string &name)
{
    fs::copy_file(BuildFolder() + name, ScratchFolder() + name, fs::copy_options::skip_existing);
    // The last run's output must go before the start, or waitForOutput could find its text there
    // before the shell has emptied the file.
    fs::remove(ScratchFolder() + "output");
    return "./" + name;
}

} // namespace

// Only equal colours count. In an area of 12 x 12, one changed pixel gives 143 / 144, about 0.993,
// which awaitFrame already takes for a change.
double Likeness(const Screenshot &a, const Screenshot &b, Rect area)
{
    int same = 0;
    for (const Point pixel : PointsIn(area)) {
        const int index = pixel.y * ScreenWidth + pixel.x;
        same += a.at(index) == b.at(index) ? 1 : 0;
    }
    return static_cast<double>(same) / (area.width * area.height);
}

bool Eventually(const std::function<bool()> &condition)
{
    const auto deadline = std::chrono::steady_clock::now() + 120s;
    // The condition is tested before the clock, so it is tried at least once. A slow condition can
    // overrun the deadline, as it is not interrupted.
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(20ms);
    }
    return true;
}

std::string ReadTextFile(const std::string &path)
{
    std::ostringstream contents;
    // A missing file reads as an empty string, which lets callers poll for a file that is yet to
    // be written.
    contents << std::ifstream(path, std::ios::binary).rdbuf();
    return contents.str();
}

void WriteTextFile(const std::string &path, std::string_view contents)
{
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << contents;
}

Process::Process(const std::string &command)
{
    // With exec the command takes the shell's place and keeps its process id, so signals and the
    // exit code belong to the command itself.
    const std::string script = "cd '" + ScratchFolder() + "' && exec " + command;
    id_ = fork();
    // The parent leaves here, also when fork failed: id_ is then -1, which counts as not running,
    // and the exit code stays -1.
    if (id_ != 0)
        return;
    prctl(PR_SET_PDEATHSIG, SIGKILL); // a test that times out leaves nothing behind
    execl("/bin/sh", "sh", "-c", script.c_str(), nullptr);
    // Reached only if the shell could not be started. _exit skips the exit handlers and the
    // buffered output copied from the test process.
    _exit(127);
}

Process::~Process()
{
    // Politely first: an X server then removes its socket.
    signal(SIGTERM);
    // 100 tries of 10 ms give it about a second to end by itself.
    for (int tries = 0; tries < 100 && isRunning(); tries++)
        std::this_thread::sleep_for(10ms);
    signal(SIGKILL);
    waitForExit();
}

void Process::signal(int number) const
{
    // id_ is 0 once the child has been reaped, and kill with 0 would signal the test's whole
    // process group.
    if (id_ > 0)
        kill(id_, number);
}

bool Process::isRunning()
{
    int status = 0;
    // An exit status can be collected only once, so it is stored and id_ cleared; later calls then
    // answer without asking the system.
    if (id_ > 0 && waitpid(id_, &status, WNOHANG) == id_) {
        exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        id_ = 0;
    }
    return id_ > 0;
}

int Process::waitForExit()
{
    Eventually([this] { return !isRunning(); });
    return exitCode_;
}

// Keys don't repeat: on a busy machine one may stay down for long.
Display::Display()
    : server_("Xvfb -displayfd 3 -screen 0 640x480x24 -fbdir . -nocursor -noreset -r -ardelay 60000 "
              "3>display 2>/dev/null")
{
    std::string number;
    // The newline shows that the number is complete: "9" may be the start of "99".
    EXPECT_TRUE(Eventually([&] { return (number = ReadTextFile(ScratchFolder() + "display")).ends_with('\n'); }));
    name_ = ':' + number.substr(0, number.find('\n'));
}

void Display::xdotool(const std::string &arguments) const
{
    // Waiting for xdotool to end keeps events in the order of the calls.
    EXPECT_EQ(Process("env DISPLAY=" + name_ + " xdotool " + arguments).waitForExit(), 0) << arguments;
}

void Display::press(const std::string &keys) const
{
    // The string is not quoted, so it may hold several keys or go on with another xdotool command,
    // as in "Print sleep 0.5".
    xdotool("key " + keys);
}

void Display::type(const std::string &text) const
{
    xdotool("type '" + text + "'");
}

void Display::click(Point position) const
{
    xdotool(Format("mousemove %d %d click 1", position.x, position.y));
}

void Display::movePointer(Point position) const
{
    xdotool(Format("mousemove %d %d", position.x, position.y));
}

// The pointer is drawn where it last went, so it is sent to and fro between two places that are otherwise still.
void Display::awaitFrame()
{
    constexpr Rect RestingPlaces[] = {{240, 462, 12, 12}, {390, 462, 12, 12}};
    const Rect place = RestingPlaces[framesAwaited_++ % 2];
    // Taken before the pointer moves, or its arrival could be in both pictures and no change would
    // be seen.
    const Screenshot before = capture();
    movePointer({place.x, place.y});
    EXPECT_TRUE(Eventually([&] { return Likeness(capture(), before, place) < 1; })) << "Nothing is being drawn";
}

// The server keeps its screen in a file that ends with the pixels.
Screenshot Display::capture() const
{
    const std::string file = ReadTextFile(ScratchFolder() + "Xvfb_screen0");
    Screenshot shot(ScreenWidth * ScreenHeight);
    ByteReader reader(AsBytes(file), ByteOrder::Little);
    // Counting back from the end skips the header, whatever its length.
    reader.seek(file.size() - shot.size() * sizeof(uint32_t));
    for (uint32_t &colour : shot)
        colour = reader.read<uint32_t>() & 0xFFFFFF;
    return shot;
}

void InstallGameData()
{
    fs::remove(ScratchFolder() + "kavrdat.mpq");
    // The target is made absolute, because a relative one would be looked up from the scratch
    // folder.
    fs::create_symlink(fs::canonical(DataFolder() + "kavrdat.mpq"), ScratchFolder() + "kavrdat.mpq");
    for (const fs::directory_entry &font : fs::recursive_directory_iterator("/usr/share/fonts")) {
        if (font.path().filename() == "LiberationSerif-Bold.ttf")
            fs::copy_file(font, ScratchFolder() / font.path().filename(), fs::copy_options::skip_existing);
    }
}

Program::Program(const std::string &name, const Display &display)
    : Program(name, "SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy DISPLAY=" + display.name())
{
}

// The display's libraries keep memory to the end, which is not ours to report.
Program::Program(const std::string &name, const std::string &environment)
    : Process("env ASAN_OPTIONS=detect_leaks=0 " + environment + ' ' + InstallProgram(name) + " >output 2>&1")
{
}

std::string Program::output() const
{
    return ReadTextFile(ScratchFolder() + "output");
}

bool Program::waitForOutput(const std::string &text) const
{
    // The whole file is searched each time, so text written before the call counts too.
    return Eventually([&] { return output().find(text) != std::string::npos; });
}

} // namespace vrk::test
