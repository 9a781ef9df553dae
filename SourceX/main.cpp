// The program outside a game: start-up, the opening cinematics and the main menu.
#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "base/text.h"
#include "engine/palette.h"
#include "game/session.h"
#include "net/net_game.h"
#include "port/cinematics.h"
#include "port/messages.h"
#include "port/settings.h"
#include "startup.h"
#include "view/frame.h"
#include "world/players/player.h"
#include "world/sounds/sounds.h"

namespace vrk {
namespace {

void CloseGameData()
{
    CloseDataArchives();
    StopNetThreads();
}

void LoadPaletteSettings()
{
    int gamma = NeutralGamma;
    // A missing key leaves the variable as it is, so the value set above is the default.
    ReadIniInt(GameSection, "Gamma Correction", gamma);
    // BrightestGamma is the lower bound. Integer division then rounds down to a whole multiple of
    // GammaStep: with a step of 5, 73 would become 70.
    gammaPercent = std::clamp(gamma, BrightestGamma, NeutralGamma) / GammaStep * GammaStep;

    int cycling = 1;
    ReadIniInt(GameSection, "Color Cycling", cycling);
    colourCyclingOn = cycling != 0;
}

void StartVideo()
{
    InitPlatform();
    CreateMainWindow();
    LoadPaletteSettings();
    CreateBackBuffer();
    pointerX = ScreenWidth / 2;
    pointerY = ScreenHeight / 2;
}

void OpenGameData()
{
    OpenDataArchives();
    std::atexit(CloseGameData);
    UiLoadSharedArt();
    CheckWritableDirectory();
}

// Every f, wherever it stands, switches the frame-rate display.
void ReadArgument(std::string_view argument)
{
    for (const char character : argument) {
        if (ToLower(character) == 'f')
            showFps = !showFps;
    }
}

void StartSound()
{
    LoadSoundSettings();
    InitAudio();
    std::atexit(SaveSoundSettings);
    LoadFrontEndSounds();
    // Exit handlers run in reverse order of registration: the effects are freed, the sound
    // settings saved, the archives closed, and SDL_Quit, registered by InitPlatform, comes after
    // them.
    std::atexit(FreeSoundEffects);
}

void PlayIntro()
{
    PlayCinematic("gendata\\kavroth1.smk", true);
}

void PlayOpening()
{
    PlayCinematic("gendata\\logo.smk", true);
    // Room for one character and its terminator. Without the key it stays "1", so the intro plays.
    char introWanted[2] = "1";
    ReadIniValue(GameSection, "Intro", introWanted);
    if (std::atoi(introWanted) != 0) {
        PlayIntro();
        // Written after the film, so a program ended during it plays it again next time.
        WriteIniValue(GameSection, "Intro", "0");
    }
    UiRunTitleScreen();
}

// False when the program is to end.
bool PlayGames(int playerCount)
{
    maxPlayers = playerCount;
    StopMusic();
    if (!RunGame(IsSinglePlayer()))
        return false;
    StartMenuMusic();
    return true;
}

// False when the program is to end.
bool CarryOut(MainMenuResult choice)
{
    switch (choice) {
    case MainMenuResult::SinglePlayer:
        return PlayGames(1);
    case MainMenuResult::MultiPlayer:
        return PlayGames(MaxPlayers);
    case MainMenuResult::ReplayIntro:
    case MainMenuResult::AttractTimeout:
        // With the window hidden, the film is skipped and the menu simply runs again.
        if (windowVisible) {
            PlayIntro();
            StartMenuMusic();
        }
        return true;
    case MainMenuResult::ShowCredits:
        UiRunCredits();
        return true;
    default:
        // A choice not listed above leads back to the menu; Exit ends the loop in main.
        return choice != MainMenuResult::Exit;
    }
}

} // namespace
} // namespace vrk

// Returning from main runs the exit handlers registered along the way, so the clean-up is not
// repeated here.
int main(int argc, char **argv)
{
    using namespace vrk;
    KeepFreedMemory();
    StartVideo();
    OpenGameData();
    for (int i = 1; i < argc; i++)
        ReadArgument(argv[i]);
    StartSound();
    PlayOpening();
    while (CarryOut(UiRunMainMenu(programTitleText))) {
    }
    StopMusic();
    return EXIT_SUCCESS;
}
