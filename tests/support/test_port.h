// The platform that tests play on: a virtual clock, a screen in memory, no sound, and input that the test supplies.
#pragma once

#include <array>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "port/controller.h"
#include "port/front_end.h"
#include "port/messages.h"
#include "port/video.h"

namespace vrk::test {

enum class DiskFault : uint8_t {
    Fails, // the call alone fails; a write gets half of its bytes out
    Stops, // the power goes: the call gets no further, and nothing after it reaches the disk
};

struct TestPort {
    // What the test sets.
    uint32_t calendarSeconds = 0; // seeds a new game
    std::set<PadButton> padButtonsDown;
    std::function<HeroDialogResult(const HeroStore &, HeroSummary &chosen)> chooseHero; // the player at that dialog
    std::function<bool(GameSettings &, int &player)> chooseGame;
    std::function<void()> onFrame; // for acting while the game itself runs the loop
    // The disk, which refuses to rename over a file as the target's does. The calls that write, rename and remove
    // files are numbered from 0 on, and a test may have one of them go wrong.
    int brokenDiskCall = -1;
    DiskFault diskFault = DiskFault::Fails;
    std::function<void(const std::string &path)> afterOpenToRead; // to change the disk as a file is read

    // What the game did.
    std::array<uint8_t, ScreenWidth * ScreenHeight> screen{};
    Palette palette{};
    std::vector<std::string> cinematics;
    std::vector<std::string> dialogs; // caption and text, on two lines
    int diskCalls = 0;
    std::vector<std::pair<int, std::string>> foldersSynced; // the number of the call, and the folder
};

extern TestPort port;

// Starts afresh, on the loose generated data, with settings and saves in that folder.
void ResetTestPort(const std::string &programDirectory);

// Time passes only through this, Delay and presented frames.
void AdvanceClock(uint32_t milliseconds);

// Queues an input event for the game's next pump.
void SendInput(WindowMessage message);

} // namespace vrk::test
