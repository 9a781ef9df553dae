// The screen that is up: its focus, its callbacks, and the pump that drives it.
#pragma once

#include <span>
#include <string_view>

#include "KavrothUI/elements.h"

namespace vrk {

// What a screen starts out with.
struct UiScreenState {
    std::span<UiElement> elements;
    std::span<UiElement> behind; // drawn first, and deaf to the mouse

    // The focus is on a list row's value, within listMin..listMax.
    int focusedIndex = 0;
    int listMin = 0;
    int listMax = 0;
    bool focusWraps = false;

    // Of a list that scrolls: its first visible row, which onFocus keeps up to date, and the rows of a page.
    const int *scrollPosition = nullptr;
    int listViewport = 1;

    // Any of these may be null, and any may show another screen. Without onFocus one click selects a row.
    void (*onFocus)(int index) = nullptr;
    void (*onSelect)(int index) = nullptr;
    void (*onEscape)() = nullptr;
    bool (*onDelete)() = nullptr; // true when it accepts the request
};

// Of the screen that is up.
extern int uiFocusedIndex;
extern int uiListMin;
extern int uiListMax;
extern const int *uiScrollPosition;
extern void (*uiFocusCallback)(int index);

// Plays the front end's sounds, by file name.
extern void (*uiSoundCallback)(std::string_view fileName);

// The pump moves the deadline on whenever the player lets go of or moves something. It is for a screen to heed it.
extern uint32_t uiAttractSeconds;
extern uint32_t uiAttractDeadline;
void UiRearmAttractDeadline();

// Replaces the current screen. Its edit field, if it has one, receives the typing.
void UiShowScreen(const UiScreenState &screen);
void UiEndScreen();

bool UiIsScreenUp();

// One frame: takes the input, draws and presents. Input that follows the screen's end is left for the next one.
void UiPumpAndDraw();

// Pumps until a callback ends the screen, then closes the backdrop.
void UiRunScreen();

void UiMoveFocus(int index, bool wrap);
void UiMoveFocusPage();
void UiMoveFocusPageUp();

void UiActivateSelection();
void UiActivateEscape();
void UiActivateYesNo();

// Appends as much as fits, as Latin-1. What that cannot express becomes "?", and control characters are dropped.
void UiAppendUtf8ToEdit(std::string_view text, std::span<char> buffer);

} // namespace vrk
