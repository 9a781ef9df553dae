/*
 * Empties the message queue into the current window procedure, in one way during play and in
 * another during loads. PumpGameMessages turns a quit message into the end of the game loop, while
 * PumpLoadingMessages passes over it and carries on.
 */
#include "game/message_pump.h"

#include <cstdlib>

#include "engine/viewport.h"
#include "game/input/mouse.h"
#include "world/running_game.h"

namespace vrk {
namespace {

void Deliver(const WindowMessage &message)
{
    TranslateMessage(message);
    DispatchMessageA(message);
}

} // namespace

void RequestQuit()
{
    gameLoopRunning = false;
    runGameAgain = false;
}

void PumpGameMessages()
{
    for (WindowMessage message; FetchMessage(message);) {
        if (message.message == MessageId::Quit) {
            RequestQuit();
            // Messages behind the quit stay in the queue.
            return;
        }
        Deliver(message);
    }
}

void PumpLoadingMessages()
{
    for (WindowMessage message; FetchMessage(message);) {
        if (message.message != MessageId::Quit)
            Deliver(message);
    }
}

int DisabledInputWindowProc(const WindowMessage &message)
{
    switch (message.message) {
    case MessageId::Repaint:
        fullRedraw = true;
        break;
    case MessageId::ShutDown:
        std::exit(EXIT_SUCCESS);
    case MessageId::LeftButtonDown:
        HoldPointerButton(PointerButton::Left);
        break;
    case MessageId::LeftButtonUp:
        ReleasePointerButton(PointerButton::Left);
        break;
    case MessageId::RightButtonDown:
        HoldPointerButton(PointerButton::Right);
        break;
    case MessageId::RightButtonUp:
        ReleasePointerButton(PointerButton::Right);
        break;
    default:
        break;
    }
    return 0;
}

// Each scope puts back the procedure it found, so scopes may nest as long as they end in reverse
// order.
InputDisabledScope::InputDisabledScope() : previous_(currentWindowProc)
{
    currentWindowProc = DisabledInputWindowProc;
}

InputDisabledScope::~InputDisabledScope()
{
    currentWindowProc = previous_;
}

} // namespace vrk
