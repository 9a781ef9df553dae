// Runs a real program on a display of its own, with real key and mouse events.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <sys/types.h>

#include "base/point.h"
#include "port/video.h"

namespace vrk::test {

// ScreenWidth x ScreenHeight colours, as 0xRRGGBB.
using Screenshot = std::vector<uint32_t>;

// The share, 0..1, of the area's pixels in which the two agree.
double Likeness(const Screenshot &a, const Screenshot &b, Rect area = {0, 0, ScreenWidth, ScreenHeight});

// Polls until the condition holds. False after two minutes, which allows for a sanitized program on a busy machine.
bool Eventually(const std::function<bool()> &condition);

std::string ReadTextFile(const std::string &path);
void WriteTextFile(const std::string &path, std::string_view contents);

// A child process, which is killed if it is still running when this goes.
class Process {
public:
    // Runs a shell command in the scratch folder.
    explicit Process(const std::string &command);
    ~Process();
    Process(const Process &) = delete;

    void signal(int number) const;
    bool isRunning();

    // -1 when it was killed, or does not end.
    int waitForExit();

private:
    pid_t id_;
    int exitCode_ = -1;
};

// An X server of 640 x 480.
class Display {
public:
    Display();

    // xdotool's names: "Return", "shift+a".
    void press(const std::string &keys) const;
    void type(const std::string &text) const;
    void click(Point position) const;
    // Puts the pointer there, as a tablet does, rather than moving it by so much.
    void movePointer(Point position) const;

    // Waits until a menu or a game that has faded in has taken all input so far, and has drawn a frame since.
    void awaitFrame();

    Screenshot capture() const;

    const std::string &name() const { return name_; }

private:
    void xdotool(const std::string &arguments) const;

    Process server_;
    std::string name_;
    int framesAwaited_ = 0;
};

// Puts the main archive and the font into the scratch folder.
void InstallGameData();

// "duskhollow" or "duskhollow-sdl1", started in the scratch folder, where its settings and saves go too.
class Program : public Process {
public:
    Program(const std::string &name, const Display &display);

    // With the given variables, such as "SDL_VIDEODRIVER=dummy", in place of a display.
    Program(const std::string &name, const std::string &environment);

    // All that it has written so far.
    std::string output() const;
    bool waitForOutput(const std::string &text) const;
};

} // namespace vrk::test
