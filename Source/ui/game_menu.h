// The in-game menu: a table of large gold entries and sliders over the view.
#pragma once

#include <span>
#include <string_view>

#include "base/point.h"
#include "port/keys.h"

namespace vrk {

struct GameMenuEntry {
    const char *text;
    void (*handler)(bool activate); // false when only the slider moved
    bool enabled = true;
    int steps = 0; // a slider's; 0 for a plain entry
    int position = 0;

    bool isSlider() const { return steps > 0; }
    void setValue(int min, int max, int value);
    int value(int min, int max) const;
};

extern std::span<GameMenuEntry> gameMenuEntries; // the open table
extern int gameMenuFocus;                        // an index into it

inline bool IsGameMenuOpen()
{
    return !gameMenuEntries.empty();
}

void LoadGameMenuArt(); // also closes the menu
void FreeGameMenuArt();

// Shows a table and ends a pause. The callback, if any, enables and disables entries before each frame.
void UseGameMenuTable(std::span<GameMenuEntry> table, void (*update)() = nullptr);
void CloseGameMenu();

// Opens the main table and closes whatever Esc would.
void OpenGameMenu();

// Each returns whether the menu took the input, which a closed menu never does.
// An open one takes every key but Space, and every click above the control panel.
bool HandleGameMenuKey(VirtualKey key);
bool PressGameMenu(Point pointer);

void DragGameMenuSlider(Point pointer); // for every pointer move
void ReleaseGameMenu();

void DrawGameMenu();
void DrawPauseText();

} // namespace vrk
