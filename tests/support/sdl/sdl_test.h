// A fixture for the real ports, on SDL's dummy drivers. Time is virtual, and a script plays the user.
#pragma once

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "base/bytes.h"
#include "port/messages.h"
#include "sdl_compat.h"
#include "support/folders.h"
#include "support/program.h"

namespace vrk {

using namespace test;

class SdlTest : public testing::Test {
protected:
    // Settings, saves and loose files are in the scratch folder. There is no window yet.
    void SetUp() override;
    void TearDown() override;

    void OpenWindow();
};

// The window is open, and the generated art and the font are at hand.
class FrontEndTest : public SdlTest {
protected:
    void SetUp() override;
};

namespace test {

// Adds a step to the script. One step runs each time the port finds the event queue empty, so a frame lies between
// two steps. A port that goes on asking long after the script's end fails the test.
void Then(std::function<void()> step);

void SkipTime(uint32_t milliseconds);

// These queue their events at once.
void PushKeyEvent(SDL_EventType type, SDL_Keycode key, int modifiers = 0);
void PushMouseButton(SDL_EventType type, int button, Point position, int clicks = 1);
void PushEvent(SDL_EventType type);

// And these are steps.
void ThenPress(SDL_Keycode key, int times = 1);
void ThenType(const std::string &text);
void ThenClick(Point position, int clicks = 1);

// The messages that the waiting events amount to, without the empty ones.
std::vector<WindowMessage> TakeMessages();

// What is on the display, as 0xRRGGBB.
uint32_t OutputPixel(Point position);

void WriteDataFile(const std::string &looseName, ByteSpan contents);

// Ten seconds of sound: long enough to be playing still whenever a test looks.
Bytes LongWav();

} // namespace test
} // namespace vrk
