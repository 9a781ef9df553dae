// The platform's steps of start-up, in the order in which main takes them. A step that acquires something registers
// the exit hook that releases it, unless it says otherwise.
#pragma once

#include <cstdint>
#include <string_view>

namespace vrk {

// What one level frees, the next one needs. Getting it back from the system page by page would take longer than all the
// rest of a level change.
void KeepFreedMemory();

void InitPlatform();

// Reads the display settings and shows the window.
void CreateMainWindow();

// Call it once the palettes are set up. From here on errors are shown inside the window.
void CreateBackBuffer();

// A missing main archive is fatal. The caller's exit hook must call CloseDataArchives.
void OpenDataArchives();
void CloseDataArchives();

// The pictures and fonts that all screens share. Hides the system's pointer.
void UiLoadSharedArt();

// A directory that cannot be written is fatal.
void CheckWritableDirectory();

// Opens the mixer; without a sound card the game stays silent. The volumes and sounds, and their exit hooks, are the
// caller's: LoadSoundSettings, SaveSoundSettings, LoadFrontEndSounds, FreeSoundEffects.
void InitAudio();

// Ends with the menu music playing.
void UiRunTitleScreen();

enum class MainMenuResult : uint8_t {
    None,
    SinglePlayer,
    MultiPlayer,
    ReplayIntro,
    ShowCredits,
    Exit,
    AttractTimeout,
};

MainMenuResult UiRunMainMenu(std::string_view versionLine);

void UiRunCredits();

} // namespace vrk
