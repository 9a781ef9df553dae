/*
 * Turns finger events into mouse events, one result for each call of TranslateTouch; further
 * button events go through SDL's queue. Three slots remember the fingers that are down, and the
 * one down longest leads the pointer. A tap presses a button when the finger lifts, and
 * ReleaseTouchClicks, which has to be called again and again, lets go of it later. Two or three
 * fingers held for longer than a tap press a button that stays down until the last tracked finger
 * lifts.
 */
#include "miniwin/touch_sdl2.h"

#include <algorithm>
#include <array>
#include <optional>

#include "dx/video.h"
#include "port/clock.h"
#include "port/messages.h"

namespace vrk {
namespace {

// In milliseconds, like SDL's timestamps. A finger down for exactly 250 can still tap, and
// StartDragIfHeld counts it only from 251, so the two ranges do not overlap.
constexpr uint32_t LongestTap = 250;
constexpr float FarthestTap = 10;
constexpr uint32_t ClickDuration = 50;

constexpr SDL_FingerID NoFinger = -1;
constexpr uint8_t NoButton = 0;

struct TouchFinger {
    SDL_FingerID id = NoFinger;
    uint32_t downTime = 0;
    Point last;       // on the screen
    float startX = 0; // on the touch device, 0..1
    float startY = 0;

    bool isDown() const { return id != NoFinger; }
};

// A slot whose id is NoFinger is free.
std::array<TouchFinger, 3> touchFingers;
uint8_t touchDragMode = NoButton; // the button that a drag holds down
std::optional<uint32_t> touchLeftClickTime;
std::optional<uint32_t> touchRightClickTime;

// The touch device covers the picture, which fills the display's height.
Rect MeasureTouchScreenMap()
{
    SDL_DisplayMode mode;
    if (SDL_GetCurrentDisplayMode(0, &mode) != 0)
        return {0, 0, ScreenWidth, ScreenHeight};
    // Multiplied before it is divided, or the ratio would be cut to a whole number. With a 4:3
    // picture, a display of 1920 by 1080 gives a width of 1440 and a left edge at 240.
    const int width = mode.h * ScreenWidth / ScreenHeight;
    return {(mode.w - width) / 2, 0, width, mode.h};
}

Point PositionOf(const SDL_TouchFingerEvent &touch)
{
    // Measured at the first touch and kept for the rest of the run.
    static const Rect touchScreenMap = MeasureTouchScreenMap();
    return WindowToLogical({static_cast<int>(touch.x * touchScreenMap.width + touchScreenMap.x),
                            static_cast<int>(touch.y * touchScreenMap.height + touchScreenMap.y)});
}

SDL_Event ButtonEvent(SDL_EventType type, uint8_t button, Point position)
{
    SDL_Event event{};
    event.button.type = type;
    event.button.button = button;
    event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.button.x = position.x;
    event.button.y = position.y;
    return event;
}

void PushButtonEvent(SDL_EventType type, uint8_t button, Point position)
{
    SDL_Event event = ButtonEvent(type, button, position);
    SDL_PushEvent(&event);
}

// Searching for NoFinger finds a free slot, which is how OnFingerDown gets one.
TouchFinger *FindFinger(SDL_FingerID id)
{
    for (TouchFinger &finger : touchFingers) {
        if (finger.id == id)
            return &finger;
    }
    return nullptr;
}

int CountFingers()
{
    int count = 0;
    for (const TouchFinger &finger : touchFingers)
        count += finger.isDown() ? 1 : 0;
    return count;
}

// The finger that has been down longest; `moving` when no other came before it.
const TouchFinger &OldestFinger(const TouchFinger &moving)
{
    // Only a strictly earlier finger replaces it, so on a tie the moving finger counts as the
    // oldest.
    const TouchFinger *oldest = &moving;
    for (const TouchFinger &finger : touchFingers) {
        if (finger.isDown() && finger.downTime < oldest->downTime)
            oldest = &finger;
    }
    return *oldest;
}

// The touch device reports fractions, so the shift is scaled to the output first. On an output 800
// wide, a sideways shift of 0.01 is 8 pixels and still a tap, while 0.02 is 16 and is not.
bool IsTap(const TouchFinger &finger, const SDL_TouchFingerEvent &lift)
{
    const SDL_Surface &output = *GetPresentSurface();
    const float dx = (lift.x - finger.startX) * output.w;
    const float dy = (lift.y - finger.startY) * output.h;
    return lift.timestamp - finger.downTime <= LongestTap && dx * dx + dy * dy < FarthestTap * FarthestTap;
}

void OnFingerDown(const SDL_TouchFingerEvent &touch)
{
    // Clears a slot that still holds this id, so that no id is ever in two slots.
    if (TouchFinger *stale = FindFinger(touch.fingerId))
        *stale = {};
    // With all three slots taken, a further finger is ignored, and so are its later motion and
    // lift.
    if (TouchFinger *slot = FindFinger(NoFinger))
        *slot = {touch.fingerId, touch.timestamp, PositionOf(touch), touch.x, touch.y};
}

std::optional<SDL_Event> OnFingerUp(const SDL_TouchFingerEvent &touch)
{
    TouchFinger *slot = FindFinger(touch.fingerId);
    if (slot == nullptr)
        return std::nullopt;
    // Counted before the slot is cleared, so the lifting finger is included and 1 means that it
    // was the last.
    const int fingers = CountFingers();
    const bool tapped = IsTap(*slot, touch);
    *slot = {};

    // A lift during a drag is never a tap. The button goes up with the last finger, not with the
    // first.
    if (touchDragMode != NoButton) {
        if (fingers > 1)
            return std::nullopt;
        const SDL_Event release = ButtonEvent(SDL_MOUSEBUTTONUP, touchDragMode, PointerPosition());
        touchDragMode = NoButton;
        return release;
    }
    if (tapped && fingers == 1) {
        touchLeftClickTime = touch.timestamp;
        return ButtonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, PositionOf(touch));
    }
    // The first of the two to lift makes the click, at the pointer and not at the finger.
    if (tapped && fingers == 2) {
        touchRightClickTime = touch.timestamp;
        return ButtonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, PointerPosition());
    }
    return std::nullopt;
}

// Two held fingers drag with the left button, three with the right. With fingers down at 1000 and
// 1100, a motion at 1300 finds only one held for over 250; at 1360 it finds 360 and 260 and the
// drag starts. The button is then fixed, since OnFingerMotion does not ask again during a drag.
void StartDragIfHeld(const TouchFinger &moving, uint32_t now)
{
    int held = 0;
    for (const TouchFinger &finger : touchFingers)
        held += finger.isDown() && now - finger.downTime > LongestTap ? 1 : 0;
    if (held < 2)
        return;
    touchDragMode = held == 2 ? SDL_BUTTON_LEFT : SDL_BUTTON_RIGHT;
    const TouchFinger &oldest = OldestFinger(moving);
    PushButtonEvent(SDL_MOUSEBUTTONDOWN, touchDragMode, &oldest == &moving ? PointerPosition() : oldest.last);
}

std::optional<SDL_Event> OnFingerMotion(const SDL_TouchFingerEvent &touch)
{
    TouchFinger *finger = FindFinger(touch.fingerId);
    if (finger == nullptr)
        return std::nullopt;
    const SDL_Surface &output = *GetPresentSurface();
    const Point position = PositionOf(touch);
    finger->last = {std::clamp(position.x, 0, output.w), std::clamp(position.y, 0, output.h)};

    if (touchDragMode == NoButton)
        StartDragIfHeld(*finger, touch.timestamp);
    // The other fingers only update their slots, or the pointer would jump between them.
    if (&OldestFinger(*finger) != finger || finger->last == PointerPosition())
        return std::nullopt;

    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = finger->last.x;
    motion.motion.y = finger->last.y;
    return motion;
}

std::optional<SDL_Event> OnTouch(const SDL_TouchFingerEvent &touch)
{
    // Touches of a device with another id are swallowed: they become SDL_USEREVENT.
    if (touch.touchId != 0)
        return std::nullopt;
    if (touch.type == SDL_FINGERUP)
        return OnFingerUp(touch);
    if (touch.type == SDL_FINGERMOTION)
        return OnFingerMotion(touch);
    OnFingerDown(touch);
    return std::nullopt;
}

void ReleaseClick(std::optional<uint32_t> &clickTime, uint8_t button)
{
    if (!clickTime || GetTicks() - *clickTime < ClickDuration)
        return;
    // Forgetting the time makes the release happen once for each tap.
    clickTime.reset();
    PushButtonEvent(SDL_MOUSEBUTTONUP, button, PointerPosition());
}

} // namespace

// Expects a finger event, since it reads `tfinger` unasked. The result is complete before it
// overwrites the event that it was made from.
void TranslateTouch(SDL_Event &event)
{
    event = OnTouch(event.tfinger).value_or(SDL_Event{.type = SDL_USEREVENT});
}

void ReleaseTouchClicks()
{
    ReleaseClick(touchLeftClickTime, SDL_BUTTON_LEFT);
    ReleaseClick(touchRightClickTime, SDL_BUTTON_RIGHT);
}

} // namespace vrk
