// Input as the front end sees it, the same on both lines of SDL.
#pragma once

#include <cstdint>
#include <string>

#include "base/point.h"

namespace vrk {

enum class MenuAction : uint8_t { None, Select, Back, Delete, Up, Down, Left, Right, PageUp, PageDown };

struct UiEvent {
    enum class Kind : uint8_t { Other, KeyDown, MouseDown, MouseUp };

    Kind kind = Kind::Other;
    MenuAction action = MenuAction::None;

    // Something was let go or moved, which puts off the main menu's time-out. A key held down does not.
    bool showsActivity = false;

    // For an edit field.
    std::string text; // UTF-8
    bool erases = false;

    // Of a mouse button.
    Point position;
    bool leftButton = false;
    bool doubleClick = false;

    bool isPress() const { return kind == Kind::KeyDown || kind == Kind::MouseDown; }
    bool isMouseButton() const { return kind == Kind::MouseDown || kind == Kind::MouseUp; }
    bool dismisses() const { return action == MenuAction::Select || action == MenuAction::Back; }
};

// Takes the next event, if there is one. A quit event ends the program.
bool UiPollEvent(UiEvent &event);

// Where the pointer is on the screen.
Point UiReadPointer();

void UiHideSystemPointer();

void UiSetTextInput(bool on);
bool UiIsTextInputOn();

// For when the game's own window cannot show a dialog.
void UiShowSystemMessage(const std::string &caption, const std::string &text);

} // namespace vrk
