// What the controller's buttons mean while a game or a cinematic runs.

#include "game/input/keyboard.h"
#include "miniwin/input.h"
#include "port/cinematics.h"
#include "ui/game_menu.h"
#include "ui/panel_state.h"
#include "ui/shops/shop_page.h"

namespace vrk {
namespace {

// The result depends on what is open at the moment of the call. B is Return in a shop, in the game
// menu or over the quest log, and Space elsewhere; A is Space over the quest log and Escape
// elsewhere. A button without a key gives None, which AsKey still wraps in a key message.
VirtualKey KeyOf(PadButton button)
{
    switch (button) {
    case PadButton::A:
        return questLogOpen ? VirtualKey::Space : VirtualKey::Escape;
    case PadButton::B:
        return IsShopOpen() || IsGameMenuOpen() || questLogOpen ? VirtualKey::Return : VirtualKey::Space;
    case PadButton::Y:
        return VirtualKey::Return;
    case PadButton::Start:
        return VirtualKey::Escape;
    case PadButton::Back:
        return VirtualKey::Q;
    case PadButton::LeftStick:
        return VirtualKey::Tab;
    case PadButton::DpadUp:
        return VirtualKey::Up;
    case PadButton::DpadDown:
        return VirtualKey::Down;
    case PadButton::DpadLeft:
        return VirtualKey::Left;
    case PadButton::DpadRight:
        return VirtualKey::Right;
    default:
        return VirtualKey::None;
    }
}

WindowMessage AsKey(PadButton button, bool pressed)
{
    return KeyMessage(pressed ? MessageId::KeyDown : MessageId::KeyUp, KeyOf(button));
}

// The default case runs an action, and only on the press: its release yields an empty message, or
// each action would run twice.
WindowMessage MessageInPlay(PadButton button, bool pressed)
{
    switch (button) {
    case PadButton::LeftStick:
    case PadButton::Start:
    case PadButton::Back:
        return AsKey(button, pressed);
    case PadButton::RightStick:
        // Takes back the true that PadButtonMessage has just set, on the press and on the release,
        // because this button acts as the left mouse button.
        uiControllerActive = false;
        return PointerMessage(pressed ? MessageId::LeftButtonDown : MessageId::LeftButtonUp, PointerPosition());
    case PadButton::None:
    case PadButton::DpadUp: // the game reads these once a tick, to walk
    case PadButton::DpadDown:
    case PadButton::DpadLeft:
    case PadButton::DpadRight:
        return {};
    default:
        return pressed ? RunPadAction(button) : WindowMessage{};
    }
}

} // namespace

// The order of the tests matters. A cinematic comes first and turns a press into a Character
// message, which EndsCinematic understands; then comes play, and what is left is a modal
// interface.
WindowMessage PadButtonMessage(PadButton button, bool pressed)
{
    uiControllerActive = true;
    // Letting go of the button that started a cinematic must not end it.
    if (cinematicPlaying)
        return pressed ? KeyMessage(MessageId::Character, KeyOf(button)) : WindowMessage{};
    if (!IsInterfaceModal())
        return MessageInPlay(button, pressed);
    // The triggers have no key in KeyOf, so they are dropped here instead of being sent as None.
    const bool isTrigger = button == PadButton::LeftTrigger || button == PadButton::RightTrigger;
    return isTrigger ? WindowMessage{} : AsKey(button, pressed);
}

} // namespace vrk
