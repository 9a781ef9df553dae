/*
 * Plays a user to the SDL port, on a clock that only moves when told to. SDL_PollEvent,
 * SDL_GetTicks and SDL_Delay are replaced under the names of the linker's --wrap option: events
 * that are really queued come out first, and a poll that finds none runs the next step of the
 * script. Such a step usually pushes events, which later polls hand to the port. TearDown checks
 * that the script was used up, while the clock runs on into the next test of the same process.
 */
#include "support/sdl/sdl_test.h"

#include <cstdlib>
#include <cstring>
#include <deque>

#include "dx/video.h"
#include "host/host.h"
#include "startup.h"

namespace {

std::deque<std::function<void()>> script;
int pollsAfterScript;
uint32_t virtualTicks = 1000;

// Takes the step off the queue before running it, so a step may add others with Then or poll for
// events itself.
void RunNextStep()
{
    constexpr int Patience = 3000;
    if (script.empty()) {
        // With the script used up, polls 1 to 2999 return quietly and the 3000th aborts, because a
        // recorded failure alone would not end the port's loop.
        if (++pollsAfterScript < Patience)
            return;
        ADD_FAILURE() << "Still waiting for input after the end of the script";
        std::abort();
    }
    const std::function<void()> step = std::move(script.front());
    script.pop_front();
    pollsAfterScript = 0;
    step();
}

} // namespace

extern "C" {

int __real_SDL_PollEvent(SDL_Event *event);

int __wrap_SDL_PollEvent(SDL_Event *event)
{
    if (__real_SDL_PollEvent(event) != 0)
        return 1;
    // The answer stays 0 even if the step has queued events, so the port ends its round of input
    // and gets them at a later poll.
    RunNextStep();
    return 0;
}

uint32_t __wrap_SDL_GetTicks()
{
    return virtualTicks;
}

void __wrap_SDL_Delay(uint32_t milliseconds)
{
    virtualTicks += milliseconds;
}

} // extern "C"

namespace vrk {

void SdlTest::SetUp()
{
    // SDL reads the driver names when it starts up, so they have to be set before OpenWindow.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("SDL_JOYSTICK_ALLOW_BACKGROUND_EVENTS", "1", 1);
    unsetenv("DISPLAY"); // or SDL would put its message boxes on the developer's desktop
    unsetenv("WAYLAND_DISPLAY");
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    SetProgramDirectory(ScratchFolder());
    looseFileRoot = ScratchFolder();
    LoadIniFile(GetIniPath());
}

void SdlTest::OpenWindow()
{
    ReadPortSetting("fullscreen", 0);
    ReadPortSetting("upscale", 0);
    InitPlatform();
    CreateMainWindow();
#if SDL_MAJOR_VERSION < 2
    SDL_SetVideoMode(ScreenWidth, ScreenHeight, 32, 0); // the dummy display's own depth is 8 bits
#endif
    CreateBackBuffer();
    // Drops the events that opening the window has queued. The wrapped function would run steps of
    // the script here.
    for (SDL_Event event; __real_SDL_PollEvent(&event) != 0;) {
    }
}

void FrontEndTest::SetUp()
{
    SdlTest::SetUp();
    // Has to follow the base SetUp, which points this at the scratch folder.
    looseFileRoot = DataFolder() + "loose/";
    InstallGameData();
    OpenWindow();
    UiLoadSharedArt();
}

void SdlTest::TearDown()
{
    EXPECT_TRUE(script.empty()) << script.size() << " steps of the script were not reached";
    script.clear();
    ShutdownVideo();
    CloseDataArchives();
}

namespace test {

void Then(std::function<void()> step)
{
    script.push_back(std::move(step));
}

void SkipTime(uint32_t milliseconds)
{
    virtualTicks += milliseconds;
}

void PushKeyEvent(SDL_EventType type, SDL_Keycode key, int modifiers)
{
    SDL_Event event{};
    event.type = type;
    event.key.keysym.sym = key;
    event.key.keysym.mod = static_cast<decltype(event.key.keysym.mod)>(modifiers);
#if SDL_MAJOR_VERSION < 2
    // Up to this key the values are Latin-1 codes, such as 97 for the A key; arrows and the like
    // give no character.
    event.key.keysym.unicode = key <= SDLK_WORLD_95 ? key : 0;
#endif
    SDL_PushEvent(&event);
}

void PushMouseButton(SDL_EventType type, int button, Point position, [[maybe_unused]] int clicks)
{
    SDL_Event event{};
    event.type = type;
    event.button.button = button;
    event.button.x = position.x;
    event.button.y = position.y;
#if SDL_MAJOR_VERSION >= 2
    event.button.clicks = clicks;
#endif
    SDL_PushEvent(&event);
}

void PushEvent(SDL_EventType type)
{
    SDL_Event event{};
    event.type = type;
    SDL_PushEvent(&event);
}

void ThenPress(SDL_Keycode key, int times)
{
    Then([=] {
        for (int i = 0; i < times; i++) {
            PushKeyEvent(SDL_KEYDOWN, key);
            PushKeyEvent(SDL_KEYUP, key);
        }
    });
}

void ThenType(const std::string &text)
{
    Then([=] {
#if SDL_MAJOR_VERSION >= 2
        SDL_Event event{.type = SDL_TEXTINPUT};
        SDL_strlcpy(event.text.text, text.c_str(), sizeof(event.text.text));
        SDL_PushEvent(&event);
#else
        // Going through uint8_t keeps characters above 127 from becoming negative keys.
        for (const char character : text)
            PushKeyEvent(SDL_KEYDOWN, static_cast<SDLKey>(static_cast<uint8_t>(character)));
#endif
    });
}

void ThenClick(Point position, int clicks)
{
    Then([=] {
        PushMouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, position, clicks);
        PushMouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, position, clicks);
    });
}

std::vector<WindowMessage> TakeMessages()
{
    std::vector<WindowMessage> messages;
    for (int round = 0; round < 2; round++) { // an event that is pushed during one round comes in the next
        for (WindowMessage message; FetchMessage(message);) {
            if (message.message != MessageId::None)
                messages.push_back(message);
        }
    }
    return messages;
}

uint32_t OutputPixel(Point position)
{
    // Reads four bytes a pixel, so the surface has to be 32 bits deep; OpenWindow asks for that
    // under SDL 1.
    const SDL_Surface &output = *GetPresentSurface();
    uint32_t pixel = 0;
    std::memcpy(&pixel, static_cast<const uint8_t *>(output.pixels) + position.y * output.pitch + position.x * 4, 4);
    uint8_t red, green, blue;
    SDL_GetRGB(pixel, output.format, &red, &green, &blue);
    return red << 16 | green << 8 | blue;
}

void WriteDataFile(const std::string &looseName, ByteSpan contents)
{
    WriteTextFile(ScratchFolder() + looseName, AsText(contents));
}

Bytes LongWav()
{
    constexpr int Rate = 22050;
    constexpr int Size = 10 * Rate * 4;
    ByteWriter wav(ByteOrder::Little);
    wav.bytes(AsBytes("RIFF"));
    // Counts everything after this field: 4 bytes of WAVE, 24 of the format chunk, 8 of the data
    // chunk's header and 882000 of samples.
    wav.uint32(Size + 36);
    wav.bytes(AsBytes("WAVEfmt "));
    wav.uint32(16);
    wav.uint16(1); // plain samples
    wav.uint16(2); // channels
    wav.uint32(Rate);
    wav.uint32(Rate * 4);
    wav.uint16(4);
    wav.uint16(16);
    wav.bytes(AsBytes("data"));
    wav.uint32(Size);
    wav.skip(Size);
    return wav.release();
}

} // namespace test
} // namespace vrk
