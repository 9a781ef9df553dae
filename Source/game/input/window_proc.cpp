/*
 * Sorts window messages by kind and hands them to the mouse, keyboard, quit or level-change code.
 * Messages it does not know are dropped with a result of 0.
 */
#include "game/input/window_proc.h"

#include "game/input/keyboard.h"
#include "game/input/mouse.h"
#include "game/level_transition.h"
#include "game/message_pump.h"

namespace vrk {
namespace {

constexpr uint32_t CloseCommand = 0xF060;

} // namespace

int GameWindowProc(const WindowMessage &message)
{
    switch (message.message) {
    // These two are treated just as they are while input is disabled.
    case MessageId::Repaint:
    case MessageId::ShutDown:
        return DisabledInputWindowProc(message);
    case MessageId::QueryNewPalette:
        // A nonzero answer tells Windows that the palette was realized.
        return 1;
    case MessageId::SystemCommand:
        // Other system commands are ignored.
        if (message.wParam == CloseCommand)
            RequestQuit();
        break;
    case MessageId::PointerMove:
    case MessageId::LeftButtonDown:
    case MessageId::LeftButtonUp:
    case MessageId::RightButtonDown:
    case MessageId::RightButtonUp:
        OnPointerMessage(message);
        break;
    case MessageId::CaptureChanged:
        OnCaptureLost();
        break;
    case MessageId::KeyDown:
        OnKeyDown(message.key());
        break;
    case MessageId::KeyUp:
        OnKeyUp(message.key());
        break;
    case MessageId::SystemKeyDown:
        OnSystemKeyDown(message.key());
        break;
    case MessageId::Character:
        OnCharacter(message.character());
        break;
    default:
        // Several message ids can mean a level change, so the id is passed on to tell which.
        if (IsLevelTransitionMessage(message.message))
            ChangeLevel(message.message);
        break;
    }
    return 0;
}

} // namespace vrk
