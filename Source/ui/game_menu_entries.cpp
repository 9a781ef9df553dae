// What the in-game menu offers, and what each entry does.
#include "engine/palette.h"
#include "net/send.h"
#include "port/audio.h"
#include "port/settings.h"
#include "saves/saved_game.h"
#include "ui/cursor.h"
#include "ui/game_menu.h"
#include "ui/panel_state.h"
#include "ui/screen_messages.h"
#include "view/frame.h"
#include "world/players/player.h"
#include "world/running_game.h"
#include "world/sounds/sounds.h"

namespace vrk {
namespace {

constexpr int VolumeSteps = 17;
constexpr int GammaSteps = 15;

void OnMenuSave(bool);
void OnMenuLoad(bool);
void OnMenuNewGame(bool);
void OnMenuQuit(bool);
void OnMenuRestartInTown(bool);
void OnMenuOptions(bool);
void OnMenuMusic(bool activate);
void OnMenuSound(bool activate);
void OnMenuGamma(bool activate);
void OnMenuColourCycling(bool);
void OnMenuBack(bool);

// clang-format off
GameMenuEntry singlePlayerMenu[] = {
    {"Save Game", OnMenuSave},
    {"Options", OnMenuOptions},
    {"New Game", OnMenuNewGame},
    {"Load Game", OnMenuLoad},
    {"Quit Kavroth", OnMenuQuit},
};

GameMenuEntry multiplayerMenu[] = {
    {"Options", OnMenuOptions},
    {"New Game", OnMenuNewGame},
    {"Restart In Town", OnMenuRestartInTown},
    {"Quit Kavroth", OnMenuQuit},
};

// The empty texts, and the step counts of the volume entries, are filled in by ShowOptions, which
// has to run before this table is shown.
GameMenuEntry optionsMenu[] = {
    {"", OnMenuMusic},
    {"", OnMenuSound},
    {"Gamma", OnMenuGamma, true, GammaSteps},
    {"", OnMenuColourCycling},
    {"Previous Menu", OnMenuBack},
};
// clang-format on

GameMenuEntry &saveEntry = singlePlayerMenu[0];
// These references find their entries by position, so a row moved in a table needs its index
// changed here too.
GameMenuEntry &loadEntry = singlePlayerMenu[3];
GameMenuEntry &restartEntry = multiplayerMenu[2];
GameMenuEntry &musicEntry = optionsMenu[0];
GameMenuEntry &soundEntry = optionsMenu[1];
GameMenuEntry &gammaEntry = optionsMenu[2];
GameMenuEntry &colourCyclingEntry = optionsMenu[3];

bool IsHeroDying()
{
    return MyPlayer().mode == PlayerMode::Death || myPlayerDead;
}

void EnableSinglePlayerMenuEntries()
{
    saveEntry.enabled = !IsHeroDying();
    loadEntry.enabled = savedGameExists;
}

void EnableMultiplayerMenuEntries()
{
    restartEntry.enabled = myPlayerDead;
}

// The frame is drawn at once because callers go on to slow work or a fade; outside the game loop
// only the redraw is requested.
void ShowWholeFrame()
{
    fullRedraw = true;
    if (gameLoopRunning)
        DrawAndPresentFrame();
}

void AnnounceLongJob(ScreenMessage message)
{
    SetCursorGraphic(CursorId::None);
    CloseGameMenu();
    QueueScreenMessage(message);
    ShowWholeFrame();
}

void FinishLongJob()
{
    fullRedraw = true;
    SetCursorGraphic(CursorId::Hand);
    PumpLoadingMessages();
}

void OnMenuSave(bool)
{
    // A saved game knows nothing of an item or a spell on the cursor.
    if (cursorId != CursorId::Hand)
        return;
    // The table's callback disables this entry for a dying hero only before a frame, so the state
    // is checked again when saving starts.
    if (IsHeroDying())
        return CloseGameMenu();
    // Lives until the function returns, so it also covers FinishLongJob.
    const InputDisabledScope noInput;
    AnnounceLongJob(ScreenMessage::Saving);
    SaveCurrentGame();
    ClearScreenMessages();
    FinishLongJob();
}

void OnMenuLoad(bool)
{
    const InputDisabledScope noInput;
    AnnounceLongJob(ScreenMessage::Loading);
    LoadSavedGame(false);
    ClearScreenMessages();
    FadeScreenOut();
    // A dead hero may load, so the flag can still be set here; left alone it would keep Save Game
    // disabled in the loaded game.
    myPlayerDead = false;
    ShowWholeFrame();
    FadeScreenIn();
    FinishLongJob();
}

// Ends the running game by clearing gameLoopRunning. It leaves runGameAgain alone, and that flag
// is the only thing OnMenuQuit adds.
void OnMenuNewGame(bool)
{
    for (Player &player : players) {
        player.mode = PlayerMode::Quit;
        player.invincible = true;
    }
    myPlayerDead = false;
    fullRedraw = true;
    PresentGameScreen();
    gameLoopRunning = false;
    CloseGameMenu();
}

void OnMenuQuit(bool activate)
{
    OnMenuNewGame(activate);
    runGameAgain = false;
}

void OnMenuRestartInTown(bool)
{
    SendCommand(CommandId::CmdRestartInTown);
}

void ShowVolume(GameMenuEntry &entry, int volume, const char *text, const char *disabledText)
{
    entry.text = audioOpened ? text : disabledText;
    entry.enabled = audioOpened;
    // Zero steps make isSlider() false, so without audio the entry is a plain one that carries
    // only the disabled text.
    entry.steps = audioOpened ? VolumeSteps : 0;
    entry.setValue(SilentVolume, FullVolume, volume);
}

// The slider grows to the right with brightness, and the setting falls with it.
int MirrorGamma(int value)
{
    // The function is its own inverse, so it serves both to place the slider and to read it. If
    // the two ends were 30 and 100, a setting of 40 would show as 90, and a slider at 90 would
    // give 40 again.
    return BrightestGamma + NeutralGamma - value;
}

// The entries hold copies of the settings, so each handler that changes a setting calls this
// afterwards to refresh texts and sliders.
void ShowOptions()
{
    ShowVolume(musicEntry, musicVolume, "Music", "Music Disabled");
    ShowVolume(soundEntry, soundVolume, "Sound", "Sound Disabled");
    gammaEntry.setValue(BrightestGamma, NeutralGamma, MirrorGamma(gammaPercent));
    colourCyclingEntry.text = colourCyclingOn ? "Color Cycling On" : "Color Cycling Off";
}

void WriteDisplaySettings()
{
    WriteIniInt(GameSection, "Gamma Correction", gammaPercent);
    WriteIniInt(GameSection, "Color Cycling", colourCyclingOn ? 1 : 0);
}

void OnMenuOptions(bool)
{
    WriteDisplaySettings();
    ShowOptions();
    // This table gets no callback to refresh it before a frame, so ShowOptions has to come first.
    UseGameMenuTable(optionsMenu);
}

// Choosing a volume entry switches between silence and full volume.
int ChosenVolume(const GameMenuEntry &entry, bool activate, bool on)
{
    if (activate)
        return on ? SilentVolume : FullVolume;
    // Only the slider moved. Dragging it to the silent end also switches the entry off, because
    // the callers compare the result with SilentVolume.
    return entry.value(SilentVolume, FullVolume);
}

void OnMenuMusic(bool activate)
{
    // Remembered before the change, since the track starts or stops only on a switch between
    // silent and audible. Dragging between two audible volumes does not restart it.
    const bool wasOn = musicOn;
    SetMusicVolume(ChosenVolume(musicEntry, activate, wasOn));
    musicOn = musicVolume != SilentVolume;
    if (wasOn && !musicOn)
        StopMusic();
    if (musicOn && !wasOn)
        StartMusic(static_cast<MusicTrack>(levelType));
    ShowOptions();
}

void OnMenuSound(bool activate)
{
    soundVolume = ChosenVolume(soundEntry, activate, soundOn);
    soundOn = soundVolume != SilentVolume;
    if (!soundOn)
        HaltAllChannels();
    PlaySoundEffect(Sfx::MenuMove); // a sample of the new volume
    ShowOptions();
}

void OnMenuGamma(bool activate)
{
    // Choosing the entry jumps to one of the two ends: neutral becomes brightest, and every other
    // setting becomes neutral.
    if (activate)
        gammaPercent = gammaPercent == NeutralGamma ? BrightestGamma : NeutralGamma;
    else
        gammaPercent = MirrorGamma(gammaEntry.value(BrightestGamma, NeutralGamma));
    ApplyGamma();
    WriteDisplaySettings();
    ShowOptions();
}

void OnMenuColourCycling(bool)
{
    colourCyclingOn = !colourCyclingOn;
    WriteDisplaySettings();
    ShowOptions();
}

void OnMenuBack(bool)
{
    OpenGameMenu();
}

} // namespace

void OpenGameMenu()
{
    if (IsSinglePlayer())
        UseGameMenuTable(singlePlayerMenu, EnableSinglePlayerMenuEntries);
    else
        UseGameMenuTable(multiplayerMenu, EnableMultiplayerMenuEntries);
    HandleEscapeKey();
}

} // namespace vrk
